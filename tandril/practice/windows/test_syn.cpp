#include "tandril/practice/windows/test_syn.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "common/widgets/userbt.h"
#include "tandril/data/settings.h"
#include "tandril/data/workspace.h"
#include "tandril/practice/testwindows.h"
#include "tandril/practice/windows/testwindowparts.h"
#include "tandril/views/clip/frmclip.h"

namespace {
constexpr int kColumnWidth = 640;  // piccenter, txtnow and txtpast share it
constexpr int kGap = 10;

QPlainTextEdit *synonymBox(const QString &name, QWidget *parent) {
  auto *box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return box;
}
}  // namespace

test_syn::test_syn(const StudyContext &context, QWidget *parent)
    : QWidget(parent), context_(context), run_([this] {
        TestServices s;
        s.clipEntry = [this](const QString &word, const QString &meaning) { frmclip::clip(context_, word, meaning); };
        s.recorder = context_.recorder;
        return s;
      }()) {
  setObjectName(QStringLiteral("test_syn"));
  setWindowTitle(tr("오르반 탄드릴 동의어 테스트"));
  setAttribute(Qt::WA_DeleteOnClose);

  tmr_ = makeTickTimer(this, &run_, [this] { render(); });

  piccenter_ = new QWidget(this);
  piccenter_->setObjectName(QStringLiteral("piccenter"));
  labq_ = new QLabel(piccenter_);
  labq_->setObjectName(QStringLiteral("labq"));
  labq_->setAlignment(Qt::AlignCenter);
  labq_->setWordWrap(true);
  labq_->setTextFormat(Qt::PlainText);
  txtanswer_ = new QLineEdit(piccenter_);
  txtanswer_->setObjectName(QStringLiteral("txtanswer"));
  image1_ = new userbt(tr("다음 동의어"), piccenter_);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPicture(style()->standardIcon(QStyle::SP_MediaSkipForward).pixmap(16, 16));
  image1_->setFocusPolicy(Qt::NoFocus);
  labstatus_ = new QLabel(piccenter_);
  labstatus_->setObjectName(QStringLiteral("labstatus"));
  labstatus_->setWordWrap(true);
  labcount_ = new QLabel(piccenter_);
  labcount_->setObjectName(QStringLiteral("labcount"));
  auto *clip = new TestLinkLabel(tr("클립"), piccenter_);
  clip->setObjectName(QStringLiteral("labbt"));

  auto *grid = new QGridLayout(piccenter_);
  grid->setContentsMargins(0, 8, 0, 0);
  grid->addWidget(labq_, 0, 0, 1, 3);
  grid->addWidget(txtanswer_, 1, 0, 1, 2);
  grid->addWidget(image1_, 1, 2);
  grid->addWidget(labstatus_, 2, 0);
  grid->addWidget(labcount_, 2, 1, Qt::AlignRight);
  grid->addWidget(clip, 2, 2, Qt::AlignRight);
  grid->setColumnStretch(0, 1);

  txtnow_ = synonymBox(QStringLiteral("txtnow"), this);
  txtpast_ = synonymBox(QStringLiteral("txtpast"), this);

  connect(txtanswer_, &QLineEdit::returnPressed, this, [this] {
    run_.enter(txtanswer_->text());
    txtanswer_->clear();
    render();
  });
  connect(image1_, &QAbstractButton::clicked, this, [this] {
    run_.giveUp();
    render();
    txtanswer_->setFocus();
  });
  connect(clip, &TestLinkLabel::clicked, this, [this] { run_.clip(); });

  picsv_ = new EndPanel(this, {0, 2});
  connectEndPanel(picsv_, this, &run_, context_, {});

  const OptionValues none;
  const TestOptions options = TestOptions::from(context_.settings ? context_.settings->values : none);
  run_.open(studyTable(context_), options);
  applyFonts();
  resize(760, 660);
  render();
  txtanswer_->setFocus();
}

void test_syn::applyFonts() {
  const OptionValues none;
  const OptionValues &v = context_.settings ? context_.settings->values : none;
  const QString family = v.FontName.isEmpty() ? QStringLiteral("Arial") : v.FontName;
  const int size = v.FontSize;
  labq_->setFont(studyFont(family, size + 2));
  txtanswer_->setFont(studyFont(family, size + 2));
  txtnow_->setFont(studyFont(family, size + 3));
  txtpast_->setFont(studyFont(family, size + 3));
}

void test_syn::resizeEvent(QResizeEvent *) {
  const int width = std::min(kColumnWidth, std::max(0, this->width() - 2 * kGap));
  const int left = (this->width() - width) / 2;
  const int centerHeight = piccenter_->sizeHint().height();
  piccenter_->setGeometry(left, kGap, width, centerHeight);
  const int rest = std::max(0, height() - centerHeight - 4 * kGap);
  const int nowHeight = rest * 11 / 20;
  txtnow_->setGeometry(left, piccenter_->geometry().bottom() + 1 + kGap, width, nowHeight);
  txtpast_->setGeometry(left, txtnow_->geometry().bottom() + 1 + kGap, width, rest - nowHeight);
}

void test_syn::render() {
  labq_->setText(run_.labq());
  const QString now = displayLines(run_.txtnow());
  if (txtnow_->toPlainText() != now) txtnow_->setPlainText(now);
  const QString past = displayLines(run_.txtpast());
  if (txtpast_->toPlainText() != past) {
    txtpast_->setPlainText(past);
    // The caret stays at the end, so the last lines are in view.
    txtpast_->moveCursor(QTextCursor::End);
  }
  labstatus_->setText(run_.labstatus());
  labcount_->setText(run_.labcount());
  if (run_.ended()) {
    picsv_->setMessage(run_.endMessage());
    if (picsv_->isHidden()) picsv_->open();
  }
}

void test_syn::closeEvent(QCloseEvent *event) {
  tmr_->stop();
  closeTestWindow(context_, run_, nullptr);
  QWidget::closeEvent(event);
}

QWidget *makeSynonymTest(const StudyContext &context) { return new test_syn(context); }
