#include "tandril/shell/panels/setuppanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/formats/formats.h"
#include "common/texts.h"
#include "common/widgets/messagebox.h"
#include "common/widgets/userbt.h"
#include "tandril/shell/listmodels.h"
#include "tandril/shell/noticequeue.h"
#include "tandril/shell/panels/panelkit.h"
#include "tandril/shell/shellwidgets.h"

namespace shell {

using namespace kit;

namespace {
// Made at each use, so it reads in the language of the moment.
QString openFilter() {
  return QCoreApplication::translate("shell::SetupPanel", "오르반 탄드릴 단어장 파일(*.ots;*.txt)") +
         QStringLiteral("|*.ots;*.txt|") + formats::otherFormatsFilterEntry() + u'|' +
         QCoreApplication::translate("shell::SetupPanel", "모든 파일(*.*)") + QStringLiteral("|*.*");
}

using Box = OptionsPanel::Box;
// The boxes of chkall(0..5) and chksubject(0..1), in control order.
constexpr Box kCommonBoxes[6] = {Box::Reverse,       Box::UseTimeLimit,  Box::Randomize,
                                 Box::UseMultimedia, Box::Pronunciation, Box::IgnoreSpace};
constexpr Box kSubjectBoxes[2] = {Box::ShowList, Box::Sorting};
}  // namespace

SetupPanel::SetupPanel(ShellLogic *logic, NoticeQueue *notices, QWidget *parent)
    : QWidget(parent), logic_(logic), notices_(notices) {
  flistModel_ = new FlistModel(logic_, this);
  auto *outer = new QHBoxLayout(this);
  outer->setContentsMargins(kPanelMargins);
  outer->setSpacing(12);

  auto *left = new QVBoxLayout;
  left->setSpacing(6);
  lvflist_ = new FileDropList(this);
  lvflist_->setObjectName(QStringLiteral("lvflist"));
  setUpListView(lvflist_);
  lvflist_->setModel(flistModel_);
  lvflist_->header()->setStretchLastSection(false);
  lvflist_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  lvflist_->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  lvflist_->header()->resizeSection(1, 70);
  lvflist_->header()->setSectionResizeMode(FlistModel::kDueColumn, QHeaderView::Fixed);
  lvflist_->header()->resizeSection(FlistModel::kDueColumn, 64);
  lvflist_->setMinimumHeight(150);
  connect(lvflist_, &FileDropList::filesDropped, logic_, &ShellLogic::dropFiles);
  connect(lvflist_, &FileDropList::rightPressed, this, [this](int row) {
    const QString info = logic_->infoOf(row);
    if (!info.isEmpty()) notices_->show(info, tr("단어장 정보"), ShellLogic::MessageIcon::Information);
  });

  picinfo_dragndrop_ = new HintLabel(tr("이곳에 파일을 드래그&드롭하여 여러개를 동시에 열 수 있습니다."),
                                     lvflist_->viewport());
  picinfo_dragndrop_->setObjectName(QStringLiteral("picinfo_dragndrop"));
  picinfo_dragndrop_->setAttribute(Qt::WA_TransparentForMouseEvents);
  picinfo_dragndrop_->setAlignment(Qt::AlignCenter);
  picinfo_dragndrop_->setWordWrap(true);
  textLook(picinfo_dragndrop_, artwork::colour::kSubtleText);
  lvflist_->viewport()->installEventFilter(this);
  left->addWidget(lvflist_, 1);

  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(4);
  std::array<userctl *, 4> buttonsOf{};
  static const char *const kCaptions[4] = {QT_TR_NOOP("파일열기"), QT_TR_NOOP("선택제거"), QT_TR_NOOP("인터넷에서 열기"),
                                           QT_TR_NOOP("브리샤 네트워크")};
  for (int i = 0; i < 4; ++i) {
    buttonsOf[i] = new userctl(tr(kCaptions[i]), this);
    buttonsOf[i]->setObjectName(QStringLiteral("userctl%1").arg(i + 1));
    buttonsOf[i]->setMinimumHeight(26);
    buttons->addWidget(buttonsOf[i], 1);
  }
  connect(buttonsOf[0], &userctl::clicked, this, &SetupPanel::openFileDialog);
  connect(buttonsOf[1], &userctl::clicked, logic_, &ShellLogic::removeChecked);
  connect(buttonsOf[2], &userctl::clicked, this, &SetupPanel::openAddressBox);
  connect(buttonsOf[3], &userctl::clicked, logic_, &ShellLogic::showNetwork);
  left->addLayout(buttons);

  auto *common = new QGroupBox(tr("테스트 공통 설정"), this);
  common->setObjectName(QStringLiteral("fracommon"));
  auto *grid = new QGridLayout(common);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->setContentsMargins(10, 8, 10, 8);
  static const char *const kCommon[6] = {QT_TR_NOOP("단어-뜻 거꾸로"),  QT_TR_NOOP("타이머 사용"),
                                         QT_TR_NOOP("단어 무작위 배열"), QT_TR_NOOP("멀티미디어 확장"),
                                         QT_TR_NOOP("발음 들려주기"),   QT_TR_NOOP("공백 무시")};
  for (int i = 0; i < 6; ++i) chkall_[i] = checkBox(tr(kCommon[i]), indexed("chkall", i), common);
  txttlimit_ = new QLineEdit(common);
  txttlimit_->setObjectName(QStringLiteral("txttlimit"));
  txttlimit_->setFixedWidth(44);
  txttlimit_->setAlignment(Qt::AlignRight);
  auto *timer = new QHBoxLayout;
  timer->setSpacing(4);
  timer->addWidget(chkall_[1]);
  timer->addWidget(txttlimit_);
  timer->addWidget(new QLabel(tr("분"), common));
  timer->addStretch();
  grid->addWidget(chkall_[0], 0, 0);
  grid->addWidget(chkall_[2], 0, 1);
  grid->addLayout(timer, 1, 0);
  grid->addWidget(chkall_[3], 1, 1);
  grid->addWidget(chkall_[5], 2, 0);
  // Beside "공백 무시", in a cell of its own, so no other box moves.
  chkreview_ = checkBox(tr("복습할 단어만"), QStringLiteral("chkreview"), common);
  chkreview_->setToolTip(tr("학습 기록에 따라 오늘 복습할 단어와 하루 몫의 새 단어만 공부합니다."));
  grid->addWidget(chkreview_, 2, 1);
  grid->addWidget(chkall_[4], 3, 0, 1, 2);

  auto *fonts = new QHBoxLayout;
  fonts->setSpacing(6);
  auto *fontCaption = new ClickLabel(tr("주 글꼴 :"), common);
  fontCaption->setObjectName(QStringLiteral("Label2"));
  fontCaption->setMovesWindow(true);
  cbofont_ = new QComboBox(common);
  cbofont_->setObjectName(QStringLiteral("cbofont"));
  cbofont_->setEditable(true);
  cbofont_->setInsertPolicy(QComboBox::NoInsert);
  cbofont_->setMinimumWidth(150);
  cbofont_->installEventFilter(this);
  auto *sizeCaption = new QLabel(tr("주 글자크기 :"), common);
  sizeCaption->setObjectName(QStringLiteral("Label3"));
  txtsize_ = new QLineEdit(common);
  txtsize_->setObjectName(QStringLiteral("txtsize"));
  txtsize_->setFixedWidth(44);
  txtsize_->setAlignment(Qt::AlignRight);
  fonts->addWidget(fontCaption);
  fonts->addWidget(cbofont_, 1);
  fonts->addSpacing(8);
  fonts->addWidget(sizeCaption);
  fonts->addWidget(txtsize_);
  grid->addLayout(fonts, 4, 0, 1, 2);
  left->addWidget(common);
  outer->addLayout(left, 1);
  // The speech engine is asked only when the box's tooltip is wanted, so
  // that neither the start nor the panel waits for it (flite takes ~11 ms).
  chkall_[4]->installEventFilter(this);

  auto *right = new QVBoxLayout;
  right->setSpacing(8);
  auto *subject = new QGroupBox(tr("주관식테스트 설정"), this);
  subject->setObjectName(QStringLiteral("frasubject"));
  auto *sv = new QVBoxLayout(subject);
  sv->setContentsMargins(10, 6, 10, 6);
  sv->setSpacing(4);
  chksubject_[0] = checkBox(tr("단어목록 보여주기"), indexed("chksubject", 0), subject);
  chksubject_[1] = checkBox(tr("단어목록 내림차순 배열"), indexed("chksubject", 1), subject);
  chksubject_[1]->setEnabled(false);
  sv->addWidget(chksubject_[0]);
  sv->addWidget(chksubject_[1]);
  right->addWidget(subject);

  auto *objective = new QGroupBox(tr("객관식(지정객관식)테스트 설정"), this);
  objective->setObjectName(QStringLiteral("fraobjective"));
  auto *ov = new QVBoxLayout(objective);
  ov->setContentsMargins(10, 6, 10, 6);
  ov->setSpacing(4);
  chkobjective0_ = checkBox(tr("이전 답 보여주기"), indexed("chkobjective", 0), objective);
  ov->addWidget(chkobjective0_);
  auto *choices = new QHBoxLayout;
  choices->setSpacing(6);
  choices->addWidget(new QLabel(tr("보기 갯수 :"), objective));
  cboobjective0_ = new QComboBox(objective);
  cboobjective0_->setObjectName(indexed("cboobjective", 0));
  cboobjective0_->addItems(OptionsPanel::choiceItems());
  cboobjective0_->setCurrentIndex(-1);
  cboobjective0_->setFixedWidth(56);
  choices->addWidget(cboobjective0_);
  choices->addWidget(new QLabel(tr("개"), objective));
  choices->addStretch();
  ov->addLayout(choices);
  right->addWidget(objective);

  right->addWidget(heading(tr("학습 시작"), this));
  auto *study = new QGridLayout;
  study->setSpacing(6);
  struct StudyButton {
    int index;
    const char *caption;
    artwork::Picture picture;
    int row, column;
  };
  static const StudyButton kStudy[] = {
      {0, QT_TR_NOOP("주관식테스트"), artwork::Picture::Subjective, 0, 0},
      {1, QT_TR_NOOP("객관식테스트"), artwork::Picture::Objective, 0, 1},
      {2, QT_TR_NOOP("동의어테스트"), artwork::Picture::Synonym, 1, 0},
      {4, QT_TR_NOOP("지정객관식"), artwork::Picture::Question, 1, 1},
      {5, QT_TR_NOOP("암기카드"), artwork::Picture::Cards, 2, 0},
  };
  for (const StudyButton &b : kStudy) {
    userbt *button = imageButton(tr(b.caption), b.picture, indexed("userbt1", b.index), this);
    button->setMinimumHeight(38);
    const int index = b.index;
    connect(button, &userbt::clicked, this, [this, index] { Q_EMIT studyWanted(index); });
    study->addWidget(button, b.row, b.column);
      }
  right->addLayout(study);
  right->addStretch();
  userbt *cmdclear = imageButton(tr("기본설정 복구"), artwork::Picture::Reset, QStringLiteral("cmdclear"), this);
  connect(cmdclear, &userbt::clicked, logic_, &ShellLogic::resetOptions);
  userbt *cmddetailset = imageButton(tr("상세설정(고급사용자용)"), artwork::Picture::Details,
                              QStringLiteral("cmddetailset"), this);
  connect(cmddetailset, &userbt::clicked, this, &SetupPanel::openDetailFile);
  right->addWidget(cmdclear);
  right->addWidget(cmddetailset);
  auto *rightBox = new QWidget(this);
  right->setContentsMargins(0, 0, 0, 0);
  rightBox->setLayout(right);
  rightBox->setFixedWidth(262);
  outer->addWidget(rightBox);

  connectOptions();
  renderOptions();
  renderWorkspace();
  renderReview();
}

bool SetupPanel::studyKindOfButton(int index, StudyKind *kind) {
  switch (index) {
    case 0: *kind = StudyKind::Subjective; return true;
    case 1: *kind = StudyKind::Objective; return true;
    case 2: *kind = StudyKind::Synonym; return true;
    case 4: *kind = StudyKind::Question; return true;
    case 5: *kind = StudyKind::Cards; return true;
    default: return false;
  }
}

void SetupPanel::connectOptions() {
  const auto connectBox = [this](QCheckBox *control, Box box) {
    connect(control, &QCheckBox::toggled, this, [this, box](bool on) { logic_->setOptionChecked(box, on); });
  };
  for (int i = 0; i < 6; ++i) connectBox(chkall_[i], kCommonBoxes[i]);
  for (int i = 0; i < 2; ++i) connectBox(chksubject_[i], kSubjectBoxes[i]);
  connectBox(chkobjective0_, Box::Feedback);
  connect(txttlimit_, &QLineEdit::textChanged, logic_, &ShellLogic::setTimeLimitText);
  connect(txtsize_, &QLineEdit::textChanged, logic_, &ShellLogic::setFontSizeText);
  connect(cbofont_, &QComboBox::currentTextChanged, logic_, &ShellLogic::setFontName);
  connect(cboobjective0_, &QComboBox::currentIndexChanged, logic_, &ShellLogic::chooseChoiceItem);
  connect(chkreview_, &QCheckBox::toggled, logic_, &ShellLogic::setReviewOnly);
  connect(logic_, &ShellLogic::reviewChanged, this, &SetupPanel::renderReview);
}

void SetupPanel::renderReview() {
  {
    const QSignalBlocker block(chkreview_);
    chkreview_->setChecked(logic_->reviewOnly());
  }
  chkreview_->setEnabled(logic_->history() != nullptr);
  lvflist_->setColumnHidden(FlistModel::kDueColumn, !logic_->reviewOnly());
}

void SetupPanel::renderOptions() {
  const OptionsPanel &panel = logic_->settings().panel;
  // Only what differs is set, so that a box being typed in keeps its cursor.
  auto quietly = [](QWidget *w, auto &&set) {
    const QSignalBlocker block(w);
    set();
  };
  for (int i = 0; i < 6; ++i) quietly(chkall_[i], [&] { chkall_[i]->setChecked(panel.checked(kCommonBoxes[i])); });
  for (int i = 0; i < 2; ++i)
    quietly(chksubject_[i], [&] { chksubject_[i]->setChecked(panel.checked(kSubjectBoxes[i])); });
  chksubject_[1]->setEnabled(panel.chksubject1Enabled);
  quietly(chkobjective0_, [&] { chkobjective0_->setChecked(panel.checked(Box::Feedback)); });
  quietly(txttlimit_, [&] {
    if (txttlimit_->text() != panel.txttlimit) txttlimit_->setText(panel.txttlimit);
  });
  quietly(txtsize_, [&] {
    if (txtsize_->text() != panel.txtsize) txtsize_->setText(panel.txtsize);
  });
  quietly(cboobjective0_, [&] { cboobjective0_->setCurrentIndex(panel.cboobjective); });
  quietly(cbofont_, [&] {
    if (cbofont_->currentText() == panel.cbofont) return;
    if (cbofont_->count() <= 1) {
      cbofont_->clear();
      cbofont_->addItem(panel.cbofont);
    }
    cbofont_->setCurrentText(panel.cbofont);
  });
}

void SetupPanel::renderWorkspace() { picinfo_dragndrop_->setVisible(logic_->workspace().dragDropHintVisible()); }

void SetupPanel::openFileDialog() {
  ui::chooseOpenFile(
      window(), tr("단어장 열기"), openFilter(), [this](const QString &path) { logic_->openFromDialog(path); },
      logic_->browser().root());
}

void SetupPanel::openAddressBox() {
  ui::askText(window(), tr("단어장 주소를 입력하세요. (http://???.com/xx.txt)"),
              tr("인터넷에서 열기"), QString(), [this](bool ok, const QString &text) {
                if (ok) logic_->openByAddress(text);
              });
}

void SetupPanel::openDetailFile() {
  const QString file = logic_->settings().paths().detailFile;
  notices_->show(tr("설정을 수정, 저장한 뒤 오르반 탄드릴를 재시작 해 주어야 적용이 됩니다."),
                 titles::notice(), ShellLogic::MessageIcon::Information,
                 [this, file] { Q_EMIT detailFileWanted(file); });
}

void SetupPanel::checkSpeech() {
  if (!speechCheck_ || speechChecked_) return;
  speechChecked_ = true;
  if (!speechCheck_())
    chkall_[4]->setToolTip(tr("이 컴퓨터에서 쓸 수 있는 음성 엔진을 찾지 못해 발음을 들려줄 수 없습니다.\n"
                              "speech-dispatcher나 flite를 설치하면 들을 수 있습니다."));
}

bool SetupPanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == chkall_[4] && event->type() == QEvent::ToolTip) {
    checkSpeech();  // the tooltip then shows what it found
  } else if (watched == cbofont_ && event->type() == QEvent::FocusIn && cbofont_->count() <= 1) {
    // The screen fonts are listed the first time the box is used.
    const QSignalBlocker block(cbofont_);
    const QString current = cbofont_->currentText();
    cbofont_->clear();
    cbofont_->addItems(QFontDatabase::families());
    cbofont_->setCurrentText(current);
  } else if (watched == lvflist_->viewport() && event->type() == QEvent::Resize) {
    const QSize area = lvflist_->viewport()->size();
    const int w = std::min(area.width() - 24, 320);
    const int h = picinfo_dragndrop_->heightForWidth(w);
    picinfo_dragndrop_->setGeometry((area.width() - w) / 2, (area.height() - h) / 2, w, h);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace shell
