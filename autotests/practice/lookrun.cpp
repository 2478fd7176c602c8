// Opens one study window over a sample word book, to be looked at by eye
// (under Xvfb with a screenshot). Not a test case.
//
//   practice_look subject|syn|clip [--multimedia] [--answers] [--end] [--ask] [--nolist]
//                   [--column] [--seconds N]
//
// --ask (with --end) presses "메인화면" on the end panel, which asks first.
//
// TANDRIL_LANG=en shows it in English, ko (or a Korean locale) in Korean.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "autotests/support/studyfixture.h"
#include "common/language.h"
#include "tandril/practice/testwindows.h"
#include "tandril/practice/windows/test_subject.h"
#include "tandril/practice/windows/test_syn.h"


int main(int argc, char **argv) {
  QApplication app(argc, argv);
  language::install(app, QStringLiteral("tandril"));
  const QStringList args = app.arguments();
  const QString kind = args.value(1, QStringLiteral("subject"));
  auto flag = [&](const char *name) { return args.contains(QLatin1String(name)); };
  const int seconds = args.indexOf(QStringLiteral("--seconds")) > 0
                          ? args.value(args.indexOf(QStringLiteral("--seconds")) + 1).toInt()
                          : 30;

  StudyFixture fixture;
  if (kind == QLatin1String("syn")) {
    fixture.load({{QStringLiteral("크다"), QStringLiteral("big/large/huge/enormous/vast")},
                  {QStringLiteral("아이스크림"), QStringLiteral("ice cream/sorbet/gelato")},
                  {QStringLiteral("빠르다"), QStringLiteral("fast/quick/rapid/swift")}});
  } else {
    fixture.load({{"apple", QStringLiteral("사과, 능금 (장미과의 낙엽 교목의 열매)")},
                  {"pear", QStringLiteral("배")},
                  {"ice cream", QStringLiteral("아이스크림")},
                  {"persimmon", QStringLiteral("감")},
                  {"watermelon", QStringLiteral("수박")},
                  {"strawberry", QStringLiteral("딸기")},
                  {"grape", QStringLiteral("포도")},
                  {"tangerine", QStringLiteral("귤")}});
  }
  fixture.settings.values.UseMultimedia = flag("--multimedia");
  fixture.settings.values.ShowList = !flag("--nolist");
  fixture.settings.values.pronunciation = true;
  fixture.settings.values.UseTimeLimit = true;

  QWidget *window = nullptr;
  auto type = [&](const QString &text) {
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("txtanswer"));
    box->setText(text);
    Q_EMIT box->returnPressed();
  };
  if (kind == QLatin1String("clip")) {
    fixture.context().open(StudyKind::ClipNote);
    fixture.clip->append("apple", QStringLiteral("사과"));
    fixture.clip->append("ice cream", QStringLiteral("아이스크림, 빙과"));
    fixture.clip->append(QStringLiteral("café"), QStringLiteral("카페"));
    window = fixture.clip;
  } else if (kind == QLatin1String("syn")) {
    window = makeSynonymTest(fixture.context());
    window->show();
    if (flag("--answers") || flag("--end")) {
      type("large");
      type("HUGE");
      type("");
      type("sorbet");
    }
    if (flag("--end")) {
      type("");
      type("");
    }
  } else {
    window = makeSubjectiveTest(fixture.context());
    window->show();
    if (flag("--column")) window->findChild<QRadioButton *>(QStringLiteral("optlst1"))->click();
    if (flag("--answers") || flag("--end")) {
      type("apple");
      type("aple");
      type("ice cream");
    }
    if (flag("--end"))
      for (int i = 0; i < 5; ++i) type("x");
    // "메인화면" after wrong answers asks first.
    if (flag("--ask"))
      QTimer::singleShot(300, window, [window] { window->findChild<QAbstractButton *>(QStringLiteral("cmdend2"))->click(); });
  }
  QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  return app.exec();
}
