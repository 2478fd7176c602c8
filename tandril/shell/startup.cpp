#include "tandril/shell/startup.h"

#include <cstdio>

#include "common/texts.h"
#include "common/widgets/messagebox.h"
#include "tandril/shell/frmmain.h"
#include "tandril/shell/logic/shelllogic.h"

QString TandrilStart::alreadyRunning() { return tr("이미 실행중입니다."); }
QString TandrilStart::detailDamaged() {
  return tr("상세 설정파일이 손상되어 프로그램을 실행할 수 없습니다. 초기상태로 복구하시겠습니까?");
}
QString TandrilStart::detailRepaired() { return tr("복구되었습니다. 다시 실행해 주세요."); }

TandrilStart::TandrilStart(const QString &documents, const QString &programFolder, QObject *parent)
    : QObject(parent), logic_(std::make_unique<ShellLogic>(documents, programFolder)) {}

TandrilStart::~TandrilStart() = default;

frmmain *TandrilStart::begin() {
  // A lock that cannot be taken at all is told over the main window and
  // does not stop the program.
  if (logic_->acquireInstance() == ShellLogic::Instance::Running) {
    // Also told on the terminal, for a start from a shell.
    std::fprintf(stderr, "tandril: %s\n", alreadyRunning().toLocal8Bit().constData());
    ui::message(nullptr, alreadyRunning(), titles::error(), ui::Icon::Error, [this] { Q_EMIT ended(1); });
    return nullptr;
  }
  if (!logic_->loadDetail()) {
    ui::ask(nullptr, detailDamaged(), titles::error(), ui::Icon::Question, [this](bool yes) {
      if (!yes) {
        Q_EMIT ended(1);
        return;
      }
      QString error;
      if (!logic_->repairDetail(&error)) {
        ui::message(nullptr, error, titles::error(), ui::Icon::Error, [this] { Q_EMIT ended(1); });
        return;
      }
      ui::message(nullptr, detailRepaired(), titles::notice(), ui::Icon::Information,
                  [this] { Q_EMIT ended(1); });
    });
    return nullptr;
  }
  window_ = std::make_unique<frmmain>(logic_.get());
  return window_.get();
}
