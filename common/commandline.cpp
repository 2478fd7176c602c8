#include "common/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "common/language.h"

#include <algorithm>

namespace commandline {

QCommandLineOption helpOption() {
  return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("commandline", "이 도움말을 보여 줍니다."));
}

QCommandLineOption versionOption() {
  return QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                            QCoreApplication::translate("commandline", "판 번호를 보여 줍니다."));
}

QString versionText(const QString &program, const QString &version) { return program + u' ' + version; }

bool isHelpOrVersion(const QString &argument) {
  static const QStringList ours = {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"),
                                   QStringLiteral("--version")};
  return ours.contains(argument);
}

Outcome helpOrVersion(const QStringList &arguments, const Program &program) {
  if (std::none_of(arguments.cbegin() + std::min<qsizetype>(1, arguments.size()), arguments.cend(), isHelpOrVersion))
    return {};
  QCommandLineParser parser;
  // A description (and argument) marked for the "commandline" context reads
  // in the program's language; any other stays as it is.
  parser.setApplicationDescription(QCoreApplication::translate("commandline", program.description.toUtf8().constData()));
  const QCommandLineOption help = helpOption();
  const QCommandLineOption version = versionOption();
  parser.addOption(help);
  parser.addOption(version);
  if (!program.argumentName.isEmpty()) {
    const QString name = QCoreApplication::translate("commandline", program.argumentName.toUtf8().constData());
    parser.addPositionalArgument(
        name, QCoreApplication::translate("commandline", program.argumentDescription.toUtf8().constData()),
        u'[' + name + u']');  // never required
  }
  Outcome outcome;
  outcome.handled = true;
  const bool parsed = parser.parse(arguments);
  if (!parsed || !parser.positionalArguments().isEmpty()) {
    outcome.exitCode = 2;
    outcome.error = (parsed ? QCoreApplication::translate("commandline", "알 수 없는 인수입니다: %1").arg(parser.positionalArguments().join(u' '))
                            : parser.errorText()) +
                    u'\n' + parser.helpText();
    return outcome;
  }
  outcome.output = parser.isSet(help) ? parser.helpText() : versionText(program.name, program.version);
  return outcome;
}

int answerBeforeWindows(int &argc, char **argv, const Program &program, Asking asking) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const bool asks = asking == Asking::WholeTail ? arguments.size() == 2 && isHelpOrVersion(arguments[1])
                                                : std::any_of(arguments.cbegin() + std::min<qsizetype>(1, arguments.size()),
                                                              arguments.cend(), isHelpOrVersion);
  if (!asks) return -1;
  // No display is needed to answer.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(program.name);
  language::install(core, program.name);
  const Outcome outcome = helpOrVersion(arguments, program);
  print(outcome);
  return outcome.exitCode;
}

void print(FILE *stream, const QString &text) {
  if (text.isEmpty()) return;
  const QByteArray bytes = (text.endsWith(u'\n') ? text : text + u'\n').toLocal8Bit();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
  std::fflush(stream);
}

void print(const Outcome &outcome) {
  print(stdout, outcome.output);
  print(stderr, outcome.error);
}

}  // namespace commandline
