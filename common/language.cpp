#include "common/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace language {
namespace {

// Loads name.qm from the first folder that has it; nullptr when none has.
QTranslator *loadCatalogue(QCoreApplication &app, const QString &name) {
  for (const QString &folder : catalogueFolders()) {
    auto *translator = new QTranslator(&app);
    if (translator->load(name, folder)) return translator;
    delete translator;
  }
  return nullptr;
}

}  // namespace

Language choose(const QString &forced, const QLocale &locale) {
  const QString wish = forced.trimmed().toLower();
  if (wish == QLatin1String("ko")) return Language::Korean;
  if (wish == QLatin1String("en")) return Language::English;
  return locale.language() == QLocale::Korean ? Language::Korean : Language::English;
}

Language wanted() {
  // uiLanguages() honours LANGUAGE and LC_MESSAGES, the variables that name
  // the language of messages, before the locale's own name.
  const QLocale system = QLocale::system();
  const QStringList ui = system.uiLanguages();
  return choose(qEnvironmentVariable("TANDRIL_LANG"), ui.isEmpty() ? system : QLocale(ui.first()));
}

QStringList catalogueFolders() {
  const QString programs = QCoreApplication::applicationDirPath();
  return {programs, programs + QStringLiteral("/translations"),
          QDir::cleanPath(programs + QStringLiteral("/../share/tandril/translations")),
          QStringLiteral(SUITE_BUILD_PLUGIN_DIR "/translations")};
}

void installQtKorean(QCoreApplication &app) {
  auto *qt = new QTranslator(&app);
  if (qt->load(QLocale(QLocale::Korean, QLocale::SouthKorea), QStringLiteral("qt"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
}

Language install(QCoreApplication &app, const QString &program) {
  if (wanted() == Language::English) {
    if (QTranslator *own = loadCatalogue(app, program + QStringLiteral("_en"))) {
      // Qt's own texts are English already: no catalogue for them.
      QCoreApplication::installTranslator(own);
      if (QTranslator *shared = loadCatalogue(app, QStringLiteral("common_en")))
        QCoreApplication::installTranslator(shared);
      return Language::English;
    }
  }
  installQtKorean(app);
  return Language::Korean;
}

}  // namespace language
