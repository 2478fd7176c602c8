#include "tandril/shell/frmabout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/widgets/userbt.h"
#include "tandril/shell/artwork.h"
#include "tandril/shell/panels/panelkit.h"

const QString frmabout::kVersion = QStringLiteral("5.1 (51100)");

frmabout::frmabout(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmabout"));
  setWindowTitle(tr("탄드릴 정보"));
  setWindowIcon(artwork::programIcon());
  setAttribute(Qt::WA_DeleteOnClose);

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(22, 20, 22, 16);
  outer->setSpacing(14);
  auto *top = new QHBoxLayout;
  top->setSpacing(16);
  auto *mark = new QLabel(this);
  mark->setPixmap(artwork::programMark(72));
  mark->setAlignment(Qt::AlignTop);
  top->addWidget(mark);

  auto *texts = new QVBoxLayout;
  texts->setSpacing(4);
  auto *name = new QLabel(shell::kit::programName(), this);
  name->setObjectName(QStringLiteral("labname"));
  QFont big = name->font();
  big.setPointSizeF(17);
  big.setBold(true);
  name->setFont(big);
  QPalette teal = name->palette();
  teal.setColor(QPalette::WindowText, QColor(0x1f, 0x62, 0x73));
  name->setPalette(teal);
  auto *version = new QLabel(tr("버전 %1").arg(kVersion), this);
  version->setObjectName(QStringLiteral("labversion"));
  QPalette grey = version->palette();
  grey.setColor(QPalette::WindowText, artwork::colour::kSubtleText);
  version->setPalette(grey);
  auto *credits = new QLabel(this);
  credits->setObjectName(QStringLiteral("labcredits"));
  credits->setWordWrap(true);
  credits->setText(tr(
      "한국어로 공부하는 사람을 위한 단어장 학습 프로그램입니다.\n"
      "주관식·객관식·동의어·지정객관식 테스트, 암기카드, 단어장 보기와\n"
      "클립 보드, 노트 관리자, 스마트컨버터, 병합/분할 마법사를 함께 드립니다.\n\n"
      "만든 이: 오르반 탄드릴 개발팀\n"
      "Qt 6 (LGPL 3) 위에서 만들었고, 화면 글꼴로 Noto Sans CJK\n"
      "(SIL Open Font License 1.1)를 씁니다."));
  texts->addWidget(name);
  texts->addWidget(version);
  texts->addSpacing(8);
  texts->addWidget(credits);
  top->addLayout(texts, 1);
  outer->addLayout(top);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  auto *ok = new userbt(tr("확인"), this);
  ok->setObjectName(QStringLiteral("cmdok"));
  ok->setMinimumSize(96, 32);
  connect(ok, &userbt::clicked, this, &QWidget::close);
  buttons->addWidget(ok);
  outer->addLayout(buttons);
  setFixedSize(sizeHint());
}

QWidget *frmabout::create(const StudyContext &) { return new frmabout; }
