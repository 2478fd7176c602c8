#include "kimo/frmexample.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kimo/converter.h"

namespace kimo {

frmexample::frmexample(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmexample"));
  setWindowTitle(tr("변환할 수 있는 파일의 예"));

  txt_ = new QPlainTextEdit(this);
  txt_->setObjectName(QStringLiteral("txt"));
  txt_->setLineWrapMode(QPlainTextEdit::NoWrap);

  Command1_ = new QPushButton(tr("닫기"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  connect(Command1_, &QPushButton::clicked, this, &QWidget::close);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1_);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txt_);
  layout->addLayout(buttons);

  // Wide enough for the longest heading line of the examples.
  const int textWidth = txt_->fontMetrics().horizontalAdvance(exampleText(1).section(u'\r', 0, 0));
  resize(qMax(460, textWidth + 60), 320);
}

void frmexample::showExample(int k) { txt_->setPlainText(editorTextFromWork(exampleText(k))); }

}  // namespace kimo
