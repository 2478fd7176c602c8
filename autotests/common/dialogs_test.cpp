// The suite's dialogs speak Korean whatever the system's locale, and a save
// dialog gives a bare name its filter's extension.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/widgets/messagebox.h"

namespace {

TEST(SuiteDialogs, QtsOwnTextsAreKorean) {
  ui::installQtTranslations(*qApp);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("취소"));
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("예(&Y)"));
}

TEST(SuiteDialogs, SuffixOfTheChosenFilter) {
  const struct {
    const char *filter;
    const char *suffix;
  } cases[] = {
      {"단어장 파일 (*.ots *.txt)", "ots"},
      {"텍스트 파일 (*.txt)", "txt"},
      {"모든 파일 (*)", ""},
      {"모든 파일 (*.*)", ""},
  };
  for (const auto &c : cases) EXPECT_EQ(ui::suffixOfFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.suffix)) << c.filter;
}

TEST(SuiteDialogs, ABareNameGetsTheFilterExtensionAndTheFolderPickerHasOurTitle) {
  QTemporaryDir dir;
  QString chosen;
  ui::chooseSaveFile(nullptr, QStringLiteral("저장"), QStringLiteral("단어장 파일|*.ots|텍스트 파일|*.txt"),
                     [&](const QString &path) { chosen = path; }, dir.path());
  auto *dialog = qApp->findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
  if (!dialog) {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<QFileDialog *>(w)) dialog = d;
  }
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("ots"));
  // The filter box shows each name once, without Qt's pattern group after it.
  const auto *filters = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
  ASSERT_NE(filters, nullptr);
  EXPECT_EQ(filters->itemText(0), QStringLiteral("단어장 파일"));
  dialog->selectNameFilter(dialog->nameFilters().value(1));
  Q_EMIT dialog->filterSelected(dialog->nameFilters().value(1));
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
  dialog->selectFile(QStringLiteral("내 단어장"));
  static_cast<QDialog *>(dialog)->accept();  // as the dialog's own button does
  EXPECT_EQ(chosen, dir.filePath(QStringLiteral("내 단어장.txt")));

  ui::chooseFolder(nullptr, QString(), [](const QString &) {}, dir.path());
  QFileDialog *picker = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *d = qobject_cast<QFileDialog *>(w); d && d->fileMode() == QFileDialog::Directory) picker = d;
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->windowTitle(), QStringLiteral("폴더 선택"));
  picker->reject();
}

TEST(SuiteDialogs, TheOverwriteQuestionIsTheDialogsUnlessTheCallerAsksIt) {
  QWidget owner;
  for (const ui::Overwrite overwrite : {ui::Overwrite::DialogAsks, ui::Overwrite::CallerAsks}) {
    ui::chooseSaveFile(&owner, QStringLiteral("저장"), QStringLiteral("단어장 파일|*.ots"), {}, {}, {}, overwrite);
    auto *dialog = owner.findChild<QFileDialog *>(QStringLiteral("suiteFileDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), overwrite == ui::Overwrite::CallerAsks);
    delete dialog;
  }
}

}  // namespace
