#include "kimo/commandline.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "common/formats/formats.h"

namespace kimo {

namespace {

// The extensions OUT may have, and so the formats a conversion writes.
bool knownExtension(const QString &path) {
  static const QStringList known = {QStringLiteral("ots"), QStringLiteral("txt"), QStringLiteral("csv"),
                                    QStringLiteral("tsv"), QStringLiteral("kvtml"), QStringLiteral("apkg"),
                                    QStringLiteral("colpkg")};
  return known.contains(QFileInfo(path).suffix().toLower());
}

CommandOutcome failed(int code, const QString &message) {
  CommandOutcome outcome;
  outcome.handled = true;
  outcome.exitCode = code;
  outcome.error = message;
  return outcome;
}

}  // namespace

CommandOutcome convertBook(const QString &in, const QString &out) {
  if (!knownExtension(out))
    return failed(2, QCoreApplication::translate("kimo", "저장할 파일의 확장자를 알 수 없습니다: %1\n"
                                    ".ots, .txt, .csv, .tsv, .kvtml 가운데 하나를 쓰십시오.")
                         .arg(out));
  const formats::Format to = formats::formatOf(out);
  if (!formats::canWrite(to))
    return failed(2, QCoreApplication::translate("kimo", "Anki 꾸러미로는 저장할 수 없습니다: %1\n"
                                    "Anki에서 가져오려면 TSV 파일(.tsv)로 저장하십시오.")
                         .arg(out));
  formats::Book book;
  QString reason;
  if (!formats::readBook(in, &book, &reason))
    return failed(1, QCoreApplication::translate("kimo", "변환하지 못했습니다. ") + textfile::describeFailure(false, in, reason));
  if (!formats::writeBook(out, book, &reason))
    return failed(1, QCoreApplication::translate("kimo", "변환하지 못했습니다. ") + textfile::describeFailure(true, out, reason));
  CommandOutcome outcome;
  outcome.handled = true;
  outcome.output = QCoreApplication::translate("kimo", "%1 (%2) → %3 (%4): 항목 %5개를 옮겼습니다.")
                       .arg(in, formats::formatName(formats::formatOf(in)), out, formats::formatName(to))
                       .arg(book.entries.size());
  return outcome;
}

CommandOutcome runCommandLine(const QStringList &arguments, const QString &version) {
  // The window takes no arguments and has always ignored what it was given
  // (Qt's own "-platform" and the like included); only our options ask for
  // the command line.
  if (std::none_of(arguments.cbegin() + std::min<qsizetype>(1, arguments.size()), arguments.cend(),
                   [](const QString &a) { return commandline::isHelpOrVersion(a) || a == QLatin1String("--convert"); }))
    return {};
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("kimo", "오르반 탄드릴 Smart Converter: 자유로운 목록을 단어장으로 바꿉니다.\n"
                     "--convert로는 창 없이 단어장의 형식을 바꿉니다(CSV, TSV, KVTML, Anki 꾸러미, 탄드릴 단어장)."));
  const QCommandLineOption help = commandline::helpOption();
  const QCommandLineOption versionOption = commandline::versionOption();
  const QCommandLineOption convert(QStringLiteral("convert"),
                                   QCoreApplication::translate("kimo", "IN을 OUT으로 변환합니다. OUT의 확장자가 형식을 정합니다(.ots와 .txt는 "
                                                  "탄드릴 단어장, .csv, .tsv, .kvtml)."));
  parser.addOption(help);
  parser.addOption(versionOption);
  parser.addOption(convert);
  parser.addPositionalArgument(QStringLiteral("IN"), QCoreApplication::translate("kimo", "읽을 단어장 (--convert와 함께)"));
  parser.addPositionalArgument(QStringLiteral("OUT"), QCoreApplication::translate("kimo", "쓸 단어장 (--convert와 함께)"));
  if (!parser.parse(arguments)) return failed(2, parser.errorText() + u'\n' + parser.helpText());
  CommandOutcome outcome;
  outcome.handled = true;
  if (parser.isSet(help)) {
    outcome.output = parser.helpText();
    return outcome;
  }
  if (parser.isSet(versionOption)) {
    outcome.output = commandline::versionText(QStringLiteral("kimo"), version);
    return outcome;
  }
  if (!parser.isSet(convert))
    return failed(2, QCoreApplication::translate("kimo", "알 수 없는 인수입니다: %1\n").arg(parser.positionalArguments().join(u' ')) +
                         parser.helpText());
  const QStringList files = parser.positionalArguments();
  if (files.size() != 2) return failed(2, QCoreApplication::translate("kimo", "--convert에는 IN과 OUT 두 파일이 필요합니다.\n") + parser.helpText());
  return convertBook(files[0], files[1]);
}

}  // namespace kimo
