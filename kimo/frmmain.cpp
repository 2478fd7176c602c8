#include "kimo/frmmain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QStandardPaths>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/textfile.h"
#include "common/texts.h"
#include "common/widgets/messagebox.h"
#include "kimo/frmexample.h"

namespace kimo {
namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Room around the Korean caption, whatever the style's own margins.
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(text) + 36);
  button->setMinimumHeight(button->fontMetrics().height() + 14);
  return button;
}

}  // namespace

frmmain::frmmain(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmmain"));
  setWindowTitle(tr("오르반 탄드릴 Smart Converter v0.5"));

  Label1_ = makeLabel(this, "Label1",
                      tr("1단계 : 텍스트 문서를 아래 칸에 복사-붙여넣기 하세요. 양이 너무 많아 짤릴 경우엔 "
                                     "분할해서 삽입해 주세요."));
  Label1_->setWordWrap(true);
  Label2_ = makeLabel(this, "Label2", tr("2단계 : 변환 방법을 선택해 주세요."));
  Label3_ = makeLabel(this, "Label3",
                      tr("3단계 : 변환을 시작하세요!             4단계 : 단어장으로 저장하세요."));
  // What the save really does with the text (CP949, else UTF-8).
  Label5_ = makeLabel(this, "Label5", tr("ANSI(CP949)로 저장, CP949에 없는 글자가 있으면 UTF-8로 저장"));
  Label5_->setToolTip(tr("단어장은 ANSI(CP949)로 저장됩니다. CP949로 쓸 수 없는 글자(é, ü, 이모지 등)가 "
                                     "있으면 글자를 잃지 않도록 파일 전체를 UTF-8로 저장합니다."));
  Label6_ = makeLabel(this, "Label6", tr("구분자"));

  // A plain-text editor: it stays quick with a megabyte of list.
  rtf_ = new QPlainTextEdit(this);
  rtf_->setObjectName(QStringLiteral("rtf"));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setStyleHint(QFont::SansSerif);
  rtf_->setFont(tahoma);
  rtf_->setLineWrapMode(QPlainTextEdit::NoWrap);

  opt_[0] = new QRadioButton(tr("단어 abc"), this);
  opt_[0]->setObjectName(QStringLiteral("opt(0)"));
  opt_[1] = new QRadioButton(tr("단어,abc"), this);
  opt_[1]->setObjectName(QStringLiteral("opt(1)"));
  opt_[0]->setChecked(true);
  auto *group = new QButtonGroup(this);
  group->addButton(opt_[0]);
  group->addButton(opt_[1]);

  tsep_ = new QLineEdit(QStringLiteral(","), this);
  tsep_->setObjectName(QStringLiteral("tsep"));
  tsep_->setMaximumWidth(tsep_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMM")) + 12);

  Check1_ = new QCheckBox(tr("행 단위 구분"), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  Check1_->setChecked(true);
  Frame2_ = new QGroupBox(tr("추가 옵션"), this);
  Frame2_->setObjectName(QStringLiteral("Frame2"));

  for (int k : {0, 1, 3}) {
    cmd_[k] = makeButton(this, QStringLiteral("cmd(%1)").arg(k), tr("예제"));
    connect(cmd_[k], &QPushButton::clicked, this, [this, k] { showExample(k); });
  }
  Command1_ = makeButton(this, QStringLiteral("Command1"), tr("변환 시작(&C)"));
  Command2_ = makeButton(this, QStringLiteral("Command2"), tr("단어장으로 저장"));

  // Layout: the guide, the text, the choices, then the two actions.
  auto *choices = new QGridLayout;
  choices->addWidget(opt_[0], 0, 0);
  choices->addWidget(cmd_[0], 0, 1);
  choices->addWidget(opt_[1], 1, 0);
  choices->addWidget(cmd_[1], 1, 1);
  auto *sepRow = new QHBoxLayout;
  sepRow->addWidget(Label6_);
  sepRow->addWidget(tsep_);
  sepRow->addStretch();
  choices->addLayout(sepRow, 1, 2);
  choices->setColumnStretch(3, 1);

  auto *frameLayout = new QHBoxLayout(Frame2_);
  frameLayout->addWidget(Check1_);
  frameLayout->addWidget(cmd_[3]);
  frameLayout->addStretch();

  auto *options = new QHBoxLayout;
  options->addLayout(choices, 1);
  options->addWidget(Frame2_);

  auto *actions = new QHBoxLayout;
  actions->addWidget(Command1_);
  actions->addWidget(Command2_);
  actions->addStretch();

  auto *under = new QHBoxLayout;
  under->addWidget(Label2_);
  under->addStretch();
  under->addWidget(Label5_);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Label1_);
  layout->addWidget(rtf_, 1);
  layout->addLayout(under);
  layout->addLayout(options);
  layout->addWidget(Label3_);
  layout->addLayout(actions);

  // Tab walks the window as it reads.
  const QList<QWidget *> order = {rtf_,    opt_[0], cmd_[0], opt_[1],   cmd_[1],  tsep_,
                                  Check1_, cmd_[3], Command1_, Command2_};
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  example_ = new frmexample(this);

  chooseSave_ = [](QWidget *parent, const QString &folder, std::function<void(const QString &)> chosen) {
    ui::chooseSaveFile(parent, tr("단어장 저장"), tr("단어장 파일(*.ots)|*.ots"),
                       std::move(chosen), folder);
  };

  connect(opt_[0], &QRadioButton::toggled, this, &frmmain::syncChoices);
  connect(opt_[1], &QRadioButton::toggled, this, &frmmain::syncChoices);
  connect(tsep_, &QLineEdit::textChanged, this, &frmmain::syncChoices);
  connect(Check1_, &QCheckBox::toggled, this, &frmmain::syncChoices);
  connect(Command1_, &QPushButton::clicked, this, &frmmain::convert);
  connect(Command2_, &QPushButton::clicked, this, &frmmain::save);
  syncChoices();
  rtf_->setFocus();

  resize(qMax(640, Label1_->sizeHint().width() / 2 + 40), 560);
}

void frmmain::syncChoices() {
  using Choice = SmartConverter::Choice;
  logic_.setChoice(opt_[0]->isChecked() ? Choice::Space : opt_[1]->isChecked() ? Choice::Character : Choice::None);
  logic_.setCustomSeparator(tsep_->text());
  logic_.setLineMode(Check1_->isChecked());
}

void frmmain::convert() {
  if (logic_.choice() != SmartConverter::Choice::None) {
    const QString converted = logic_.convert(workTextFromEditor(rtf_->toPlainText()));
    rtf_->setPlainText(editorTextFromWork(converted));
  }
  ui::message(this, SmartConverter::warningText(), titles::warning(), ui::Icon::Information);
}

void frmmain::save() {
  // The first save starts in the word-book folder, a later one where the last went.
  const QString folder = !lastFolder_.isEmpty()
                             ? lastFolder_
                             : wordBookFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  chooseSave_(this, folder, [this](const QString &path) {
    if (path.isEmpty()) return;
    lastFolder_ = QFileInfo(path).absolutePath();
    QString reason;
    // The text stays in the editor whatever happens, so nothing is lost.
    if (!logic_.save(path, workTextFromEditor(rtf_->toPlainText()), QDate::currentDate(), &reason))
      ui::message(this, textfile::describeFailure(true, path, reason), titles::error(), ui::Icon::Error);
  });
}

void frmmain::showExample(int k) {
  example_->showExample(k);
  example_->show();
  example_->raise();
}

void frmmain::closeEvent(QCloseEvent *event) {
  example_->close();
  QWidget::closeEvent(event);
}

}  // namespace kimo
