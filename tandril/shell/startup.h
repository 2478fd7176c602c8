#pragma once
// The program's start: the single-instance check and the detail file's
// damage check come before the main window; either may end the program
// after its message.

#include <QObject>

#include <memory>

class ShellLogic;
class frmmain;

class TandrilStart : public QObject {
  Q_OBJECT
 public:
  // The messages of the start, in the language of the moment.
  static QString alreadyRunning();  // "이미 실행중입니다."
  static QString detailDamaged();
  static QString detailRepaired();

  TandrilStart(const QString &documents, const QString &programFolder, QObject *parent = nullptr);
  ~TandrilStart() override;

  // The main window, not yet shown, when the program goes on; null when a
  // message is shown and ended() follows once it is answered.
  frmmain *begin();
  ShellLogic *logic() const { return logic_.get(); }

 Q_SIGNALS:
  void ended(int exitCode);

 private:
  std::unique_ptr<ShellLogic> logic_;
  std::unique_ptr<frmmain> window_;
};
