#include "common/widgets/messagebox.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "common/language.h"

namespace ui {
namespace {

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox *makeBox(QWidget *parent, const QString &text, const QString &title, Icon icon) {
  auto *box = new QMessageBox(qtIcon(icon), title, text, QMessageBox::NoButton, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setObjectName(QStringLiteral("suiteMessageBox"));
  if (parent) box->setWindowModality(Qt::WindowModal);
  return box;
}

}  // namespace

void message(QWidget *parent, const QString &text, const QString &title, Icon icon, std::function<void()> then) {
  QMessageBox *box = makeBox(parent, text, title, icon);
  box->addButton(QMessageBox::Ok)->setText(QCoreApplication::translate("ui", "확인"));
  QObject::connect(box, &QMessageBox::finished, box, [then = std::move(then)](int) {
    if (then) then();
  });
  box->open();
}

void ask(QWidget *parent, const QString &text, const QString &title, Icon icon, std::function<void(bool)> answer) {
  QMessageBox *box = makeBox(parent, text, title, icon);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->button(QMessageBox::Yes)->setText(QCoreApplication::translate("ui", "예(&Y)"));
  box->button(QMessageBox::No)->setText(QCoreApplication::translate("ui", "아니요(&N)"));
  QObject::connect(box, &QMessageBox::finished, box, [box, answer = std::move(answer)](int) {
    const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
    if (answer) answer(yes);
  });
  box->open();
}

void askText(QWidget *parent, const QString &prompt, const QString &title, const QString &proposed,
             std::function<void(bool, const QString &)> answer) {
  auto *dialog = new QInputDialog(parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setObjectName(QStringLiteral("suiteInputBox"));
  dialog->setWindowTitle(title);
  dialog->setLabelText(prompt);
  dialog->setTextValue(proposed);
  dialog->setOkButtonText(QCoreApplication::translate("ui", "확인"));
  dialog->setCancelButtonText(QCoreApplication::translate("ui", "취소"));
  if (parent) dialog->setWindowModality(Qt::WindowModal);
  QObject::connect(dialog, &QInputDialog::finished, dialog, [dialog, answer = std::move(answer)](int result) {
    if (!answer) return;
    if (result == QDialog::Accepted)
      answer(true, dialog->textValue());
    else
      answer(false, QString());
  });
  dialog->open();
}

QString qtFilter(const QString &pipeFilter) {
  const QStringList parts = pipeFilter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString &p : patterns)
      if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    filters << parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {

QFileDialog *makeDialog(QWidget *parent, const QString &title, const QString &pipeFilter, const QString &directory) {
  auto *dialog = new QFileDialog(parent, title, directory, qtFilter(pipeFilter));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setObjectName(QStringLiteral("suiteFileDialog"));
  // Our labels carry their patterns already ("단어장 파일(*.ots)"); Qt's
  // pattern group after them is for matching, not for showing twice.
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  if (parent) dialog->setWindowModality(Qt::WindowModal);
  return dialog;
}

void connectChoice(QFileDialog *dialog, std::function<void(const QString &)> chosen, std::function<void()> cancelled) {
  QObject::connect(dialog, &QFileDialog::finished, dialog,
                   [dialog, chosen = std::move(chosen), cancelled = std::move(cancelled)](int result) {
                     const QStringList files = dialog->selectedFiles();
                     if (result == QDialog::Accepted && !files.isEmpty() && !files.first().isEmpty()) {
                       if (chosen) chosen(files.first());
                     } else if (cancelled) {
                       cancelled();
                     }
                   });
  dialog->open();
}

}  // namespace

void chooseOpenFile(QWidget *parent, const QString &title, const QString &pipeFilter,
                    std::function<void(const QString &)> chosen, const QString &directory,
                    std::function<void()> cancelled) {
  QFileDialog *dialog = makeDialog(parent, title, pipeFilter, directory);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  connectChoice(dialog, std::move(chosen), std::move(cancelled));
}

QString suffixOfFilter(const QString &qtFilterEntry) {
  // "단어장 파일 (*.ots *.txt)" gives "ots"; "*" and "*.*" give none.
  static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch m = firstPattern.match(qtFilterEntry);
  return m.hasMatch() ? m.captured(1) : QString();
}

void chooseSaveFile(QWidget *parent, const QString &title, const QString &pipeFilter,
                    std::function<void(const QString &)> chosen, const QString &directory,
                    std::function<void()> cancelled, Overwrite overwrite) {
  QFileDialog *dialog = makeDialog(parent, title, pipeFilter, directory);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  if (overwrite == Overwrite::CallerAsks) dialog->setOption(QFileDialog::DontConfirmOverwrite);
  // A name typed without an extension gets the chosen filter's. With the
  // patterns hidden, Qt may name a filter by its shown name alone.
  auto suffixOfChosen = [dialog](const QString &filter) {
    for (const QString &entry : dialog->nameFilters())
      if (entry == filter || entry.startsWith(filter + QStringLiteral(" ("))) return suffixOfFilter(entry);
    return suffixOfFilter(filter);
  };
  dialog->setDefaultSuffix(suffixOfChosen(dialog->selectedNameFilter()));
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                   [dialog, suffixOfChosen](const QString &filter) { dialog->setDefaultSuffix(suffixOfChosen(filter)); });
  connectChoice(dialog, std::move(chosen), std::move(cancelled));
}

void chooseFolder(QWidget *parent, const QString &title, std::function<void(const QString &)> chosen,
                  const QString &directory) {
  // Without a title of ours Qt would call it "Find Directory".
  auto *dialog = new QFileDialog(parent, title.isEmpty() ? QCoreApplication::translate("ui", "폴더 선택") : title, directory);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setObjectName(QStringLiteral("suiteFileDialog"));
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  if (parent) dialog->setWindowModality(Qt::WindowModal);
  connectChoice(dialog, std::move(chosen), {});
}

void installQtTranslations(QCoreApplication &app) { language::installQtKorean(app); }

}  // namespace ui
