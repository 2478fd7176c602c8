// kimo's command line, as a process: --help, --version and --convert between
// every format, from fixtures written here.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "autotests/formats/ankifixture.h"
#include "autotests/support/testsupport.h"
#include "common/formats/formats.h"

namespace {

using Ran = testsupport::CommandRun;

Ran kimo(const QStringList &arguments) { return testsupport::runWithoutDisplay(QStringLiteral("kimo"), arguments); }

TEST(kimoCommandLine, AnswersHelpAndVersionWithoutAWindow) {
  const Ran help = kimo({QStringLiteral("--help")});
  EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
  EXPECT_TRUE(help.out.contains(QStringLiteral("--convert"))) << help.out.toStdString();
  const Ran version = kimo({QStringLiteral("--version")});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.trimmed(), QStringLiteral("kimo 5.1"));
  const Ran wrong = kimo({QStringLiteral("--convert"), QStringLiteral("only-one.csv")});
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_TRUE(wrong.err.contains(QStringLiteral("두 파일이 필요합니다")));
}

TEST(kimoCommandLine, ConvertsBetweenEveryFormat) {
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("과일.apkg"));
  testsupport::writeBytes(source, ankifixture::modernPackage({{QStringLiteral("<b>apple</b>"), QStringLiteral("사과")},
                                                               {QStringLiteral("pear"), QStringLiteral("배, 서양배")}}));
  const QList<WordBookEntry> expected = {{"apple", "사과"}, {"pear", "배, 서양배"}};
  // Each step reads what the one before wrote.
  QString from = source;
  for (const char *name : {"a.csv", "b.kvtml", "c.tsv", "d.ots", "e.txt", "f.csv"}) {
    const QString to = dir.filePath(QString::fromLatin1(name));
    const Ran run = kimo({QStringLiteral("--convert"), from, to});
    ASSERT_EQ(run.exitCode, 0) << name << ": " << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("항목 2개를 옮겼습니다"))) << run.out.toStdString();
    formats::Book book;
    QString error;
    ASSERT_TRUE(formats::readBook(to, &book, &error)) << name << ": " << error.toStdString();
    EXPECT_EQ(book.entries, expected) << name;
    from = to;
  }
}

TEST(kimoCommandLine, FailsClearlyAndWritesNothing) {
  QTemporaryDir dir;
  const QString broken = dir.filePath(QStringLiteral("broken.csv"));
  testsupport::writeBytes(broken, "a,\"never closed\n");
  const QString book = dir.filePath(QStringLiteral("book.csv"));
  testsupport::writeBytes(book, "a,b\n");
  const struct {
    QStringList arguments;
    int exitCode;
    const char *message;
  } cases[] = {
      {{QStringLiteral("--convert"), broken, dir.filePath(QStringLiteral("out.ots"))}, 1, "따옴표가 닫히지 않았습니다"},
      {{QStringLiteral("--convert"), dir.filePath(QStringLiteral("none.kvtml")), dir.filePath(QStringLiteral("out.ots"))}, 1, "변환하지 못했습니다"},
      {{QStringLiteral("--convert"), book, dir.filePath(QStringLiteral("out.apkg"))}, 2, ".tsv"},
      {{QStringLiteral("--convert"), book, dir.filePath(QStringLiteral("out.doc"))}, 2, "확장자를 알 수 없습니다"},
      {{QStringLiteral("--convert"), book, dir.filePath(QStringLiteral("no/such/folder/out.ots"))}, 1, "변환하지 못했습니다"},
  };
  for (const auto &c : cases) {
    const Ran run = kimo(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
}

}  // namespace
