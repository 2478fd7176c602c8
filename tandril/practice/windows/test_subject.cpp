#include "tandril/practice/windows/test_subject.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/vbvalue.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/practice/testwindows.h"
#include "tandril/practice/windows/testwindowparts.h"
#include "tandril/views/clip/frmclip.h"

namespace {

const QColor kWaiting(64, 64, 64);
const QColor kAnsweredWrong(224, 224, 224);
constexpr int kAnswerRowHeight = 64;

// The word list with its two greys, and the one-column view's heading "목록".
class WordListColours : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex &index, int role) const override {
    if (role == Qt::ForegroundRole)
      return QIdentityProxyModel::data(index, WordList::AnsweredWrongRole).toBool() ? kAnsweredWrong : kWaiting;
    return QIdentityProxyModel::data(index, role);
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return test_subject::tr("목록");
    return QIdentityProxyModel::headerData(section, orientation, role);
  }
};

QColor answerColour(TestRun::AnswerColor c, const QPalette &palette) {
  switch (c) {
    case TestRun::AnswerColor::Blue: return QColor(0, 0, 255);
    case TestRun::AnswerColor::Red: return QColor(255, 0, 0);
    case TestRun::AnswerColor::Default: break;
  }
  return palette.color(QPalette::WindowText);
}

const OptionValues &optionValues(const StudyContext &context) {
  static const OptionValues none;
  return context.settings ? context.settings->values : none;
}

}  // namespace

test_subject::test_subject(const StudyContext &context, QWidget *parent)
    : QWidget(parent), context_(context), media_(makeStudyMedia(context, this)), run_([this] {
        TestServices s;
        s.speakWord = [this](int position, const QString &meaning) { media_->SpeakWord(position, meaning); };
        s.getMultimedia = [this](const TestRow &row) { media_->getMultimedia(row.word, row.folder); };
        s.clipEntry = [this](const QString &word, const QString &meaning) { frmclip::clip(context_, word, meaning); };
        s.recorder = context_.recorder;
        return s;
      }()) {
  setObjectName(QStringLiteral("test_subject"));
  setWindowTitle(tr("오르반 탄드릴 주관식 테스트"));
  setAttribute(Qt::WA_DeleteOnClose);

  tmr_ = makeTickTimer(this, &run_, [this] { render(); });

  split_ = new StudySplitView(this);
  auto *frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  frame->addWidget(split_);
  split_->setMedia(media_->pane());
  media_->onPageLoaded = [this] { txtanswer_->setFocus(); };

  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("pic_right"));
  content_->installEventFilter(this);
  buildQuestionArea();
  buildAnswerRow();
  buildPanels();
  split_->setContent(content_);

  picsv_ = new EndPanel(this, {0, 1, 2});
  connectEndPanel(picsv_, this, &run_, context_,
                  {[this] {
                     run_.wrongAgain();
                     render();
                     txtanswer_->setFocus();
                   },
                   [this] { return run_.asksBeforeMainWindow(); }});

  connect(&run_, &TestRun::verdict, dmotion_, &FeedbackMark::showVerdict);
  connect(&run_, &SubjectRun::listViewChanged, this, &test_subject::showListView);
  connect(&run_, &SubjectRun::rightAnswerAdded, lst_[0], [this](const QString &t) { lst_[0]->addItem(t); });
  connect(&run_, &SubjectRun::wrongAnswerAdded, lst_[1], [this](const QString &t) { lst_[1]->addItem(t); });
  connect(&run_, &SubjectRun::answerListsCleared, this, [this] {
    lst_[0]->clear();
    lst_[1]->clear();
  });

  const TestOptions options = TestOptions::from(optionValues(context_));
  cmdspeak_->setVisible(options.pronunciation);
  // With the word list shown the answer lists stay out of sight, and the other way round.
  picpanel_[0]->setVisible(options.showList);
  picpanel_[1]->setVisible(!options.showList);
  run_.open(studyTable(context_), options);
  applyFonts();

  resize(800, 620);
  if (options.useMultimedia) {
    if (const QScreen *screen = this->screen()) resize(screen->availableGeometry().width() - twips(1000), height());
    split_->setSplitterShown(true);
  }
  render();
  txtanswer_->setFocus();
}

test_subject::~test_subject() = default;

void test_subject::buildQuestionArea() {
  picq_ = new QWidget(content_);
  picq_->setObjectName(QStringLiteral("picq"));
  picq_->installEventFilter(this);
  labquestion_ = new QLabel(picq_);
  labquestion_->setObjectName(QStringLiteral("labquestion"));
  labquestion_->setWordWrap(true);
  labquestion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labquestion_->setTextFormat(Qt::PlainText);
  labanswer_ = new QLabel(picq_);
  labanswer_->setObjectName(QStringLiteral("labanswer"));
  labanswer_->setWordWrap(true);
  labanswer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labanswer_->setTextFormat(Qt::PlainText);
  dmotion_ = new FeedbackMark(picq_);
  cmdspeak_ = new QPushButton(tr("발음 다시 들려주기"), picq_);
  cmdspeak_->setObjectName(QStringLiteral("cmdspeak"));
  cmdspeak_->setFocusPolicy(Qt::NoFocus);
  connect(cmdspeak_, &QPushButton::clicked, this, [this] {
    if (run_.asking()) media_->SpeakWord(run_.position(), run_.row(run_.position()).meaning);
  });
}

void test_subject::buildAnswerRow() {
  picdown_ = new QWidget(content_);
  picdown_->setObjectName(QStringLiteral("picdown"));
  txtanswer_ = new QLineEdit(picdown_);
  txtanswer_->setObjectName(QStringLiteral("txtanswer"));
  connect(txtanswer_, &QLineEdit::returnPressed, this, &test_subject::submit);
  labstatus_ = new QLabel(picdown_);
  labstatus_->setObjectName(QStringLiteral("labstatus"));
  labcount_ = new QLabel(picdown_);
  labcount_->setObjectName(QStringLiteral("labcount"));
  auto *pass = new TestLinkLabel(tr("건너뛰기 "), picdown_);
  pass->setObjectName(QStringLiteral("labbt0"));
  auto *clip = new TestLinkLabel(tr("클립"), picdown_);
  clip->setObjectName(QStringLiteral("labbt1"));
  connect(pass, &TestLinkLabel::clicked, this, [this] {
    run_.PassQuestion();
    render();
    txtanswer_->setFocus();
  });
  connect(clip, &TestLinkLabel::clicked, this, [this] { run_.clip(); });

  auto *grid = new QGridLayout(picdown_);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(4);
  grid->addWidget(txtanswer_, 0, 0, 1, 4);
  grid->addWidget(labstatus_, 1, 0);
  grid->addWidget(labcount_, 1, 1);
  grid->addWidget(pass, 1, 2);
  grid->addWidget(clip, 1, 3);
  grid->setColumnStretch(0, 1);
}

void test_subject::buildPanels() {
  for (int i = 0; i < 2; ++i) {
    picpanel_[i] = new QWidget(content_);
    picpanel_[i]->setObjectName(QStringLiteral("picpanel%1").arg(i));
  }

  optlst_[0] = new QRadioButton(tr("가로배열"), picpanel_[0]);
  optlst_[1] = new QRadioButton(tr("세로배열"), picpanel_[0]);
  for (int i = 0; i < 2; ++i) {
    optlst_[i]->setObjectName(QStringLiteral("optlst%1").arg(i));
    optlst_[i]->setFocusPolicy(Qt::NoFocus);
    connect(optlst_[i], &QRadioButton::clicked, this, [this, i] { run_.switchView(i); });
  }
  optlst_[0]->setChecked(true);

  auto *colours = new WordListColours(this);
  colours->setSourceModel(run_.wordListModel());
  lv_ = new QStackedWidget(picpanel_[0]);
  lv_->setObjectName(QStringLiteral("lv"));
  auto *flow = new QListView;
  flow->setObjectName(QStringLiteral("lvflow"));
  flow->setViewMode(QListView::ListMode);
  flow->setFlow(QListView::TopToBottom);
  flow->setWrapping(true);
  flow->setResizeMode(QListView::Adjust);
  flow->setLayoutMode(QListView::Batched);
  flow->setSpacing(2);
  flow->setModel(colours);
  auto *column = new QTreeView;
  column->setObjectName(QStringLiteral("lvcolumn"));
  column->setRootIsDecorated(false);
  column->setUniformRowHeights(true);
  column->setModel(colours);
  column->setSelectionModel(flow->selectionModel());
  lvflow_ = flow;
  lvcolumn_ = column;
  for (QAbstractItemView *view : {lvflow_, lvcolumn_}) {
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->installEventFilter(this);
    connect(view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { txtanswer_->setText(index.data().toString()); });
    connect(view, &QAbstractItemView::doubleClicked, this, &test_subject::submit);
    lv_->addWidget(view);
  }

  for (int i = 0; i < 2; ++i) {
    lst_[i] = new QListWidget(picpanel_[1]);
    lst_[i]->setObjectName(QStringLiteral("lst%1").arg(i));
    lst_[i]->setFocusPolicy(Qt::NoFocus);
    QPalette pal = lst_[i]->palette();
    pal.setColor(QPalette::Text, i == 0 ? QColor(0, 0, 255) : QColor(255, 0, 0));
    lst_[i]->setPalette(pal);
  }
}

void test_subject::applyFonts() {
  const OptionValues &v = optionValues(context_);
  const QString family = v.FontName.isEmpty() ? QStringLiteral("Arial") : v.FontName;
  const int size = v.FontSize;
  labquestion_->setFont(studyFont(family, size));
  labanswer_->setFont(studyFont(family, size - 2));
  QFont answer = txtanswer_->font();
  answer.setFamily(family);
  answer.setPointSize(std::max(answer.pointSize(), 12));
  txtanswer_->setFont(answer);
  lvflow_->setFont(studyFont(family, size));
  lvcolumn_->setFont(studyFont(family, size));
  lst_[0]->setFont(studyFont(family, size - 1));
  lst_[1]->setFont(studyFont(family, size - 1));
  if (context_.settings) {
    const DetailValues &d = context_.settings->detail;
    const int smile = vbInt(d.SmileSize);
    dmotion_->configure(smile > 0 ? smile : 72, vbInt(d.SmileInterval));
  }
}

bool test_subject::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && (watched == content_ || watched == picq_)) {
    layoutContent();
  } else if (event->type() == QEvent::KeyPress && (watched == lvflow_ || watched == lvcolumn_)) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter in the word list answers with the selected word; with none selected it does nothing.
      const QModelIndexList selected = lvflow_->selectionModel()->selectedIndexes();
      if (!selected.isEmpty()) {
        txtanswer_->setText(selected.first().data().toString());
        submit();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void test_subject::layoutContent() {
  const int w = content_->width();
  const int h = content_->height();
  // The lists measure from the splitter's left edge, as the window's inner width does.
  const int inner = w + split_->splitterWidth();
  const int panelHeight = static_cast<int>(0.55 * h);
  const int questionHeight = std::max(0, h - panelHeight - kAnswerRowHeight - twips(100));
  picq_->setGeometry(0, 0, w, questionHeight);
  picdown_->setGeometry(0, questionHeight, w, kAnswerRowHeight);
  for (QWidget *panel : picpanel_) panel->setGeometry(0, h - panelHeight, w, panelHeight);

  // Question area: the question line, the previous answer under it, the mark at the right end.
  const int markLeft = w - twips(200) - dmotion_->width();
  dmotion_->move(markLeft, std::max(0, (questionHeight - dmotion_->height()) / 2));
  const int textWidth = std::max(40, markLeft - 24);
  const int speakHeight = cmdspeak_->isHidden() ? 0 : cmdspeak_->sizeHint().height() + 8;
  const int half = std::max(0, (questionHeight - 16) / 2);
  labquestion_->setGeometry(16, 10, textWidth, half);
  labanswer_->setGeometry(16, 10 + half, textWidth, std::max(0, questionHeight - half - 14 - speakHeight));
  cmdspeak_->setGeometry(16, questionHeight - speakHeight, cmdspeak_->sizeHint().width(), speakHeight - 6);

  // Word-list panel.
  const int optTop = 4;
  optlst_[0]->setGeometry(12, optTop, optlst_[0]->sizeHint().width(), optlst_[0]->sizeHint().height());
  optlst_[1]->setGeometry(optlst_[0]->geometry().right() + 16, optTop, optlst_[1]->sizeHint().width(),
                          optlst_[1]->sizeHint().height());
  const int listHeight = std::max(0, panelHeight - twips(500));
  lv_->setGeometry(12, panelHeight - listHeight - 4, std::max(0, inner - twips(400)), listHeight);
  if (auto *column = qobject_cast<QTreeView *>(lvcolumn_)) column->setColumnWidth(0, std::max(40, lv_->width() - twips(300)));

  // Answer-lists panel.
  const int answerWidth = std::max(0, inner / 2 - twips(350));
  const int answerHeight = std::max(0, panelHeight - twips(200));
  lst_[0]->setGeometry(12, 4, answerWidth, answerHeight);
  lst_[1]->setGeometry(lst_[0]->geometry().right() + 1 + twips(200), 4, answerWidth, answerHeight);
}

void test_subject::showListView() {
  const bool column = run_.listView() == SubjectRun::ListView::OneColumn;
  optlst_[column ? 1 : 0]->setChecked(true);
  lv_->setCurrentWidget(column ? lvcolumn_ : lvflow_);
}

void test_subject::submit() {
  run_.ConfirmQuestion(txtanswer_->text());
  txtanswer_->clear();
  render();
}

void test_subject::render() {
  labquestion_->setText(run_.labquestion());
  labanswer_->setText(displayLines(run_.labanswer()));
  QPalette pal = labanswer_->palette();
  pal.setColor(QPalette::WindowText, answerColour(run_.labanswerColor(), palette()));
  labanswer_->setPalette(pal);
  labstatus_->setText(run_.labstatus());
  labcount_->setText(run_.labcount());
  if (run_.ended()) {
    picsv_->setMessage(run_.endMessage());
    if (picsv_->isHidden()) picsv_->open();
  } else if (!picsv_->isHidden()) {
    picsv_->hide();
  }
}

void test_subject::closeEvent(QCloseEvent *event) {
  tmr_->stop();
  closeTestWindow(context_, run_, media_.get());
  QWidget::closeEvent(event);
}

QWidget *makeSubjectiveTest(const StudyContext &context) { return new test_subject(context); }
