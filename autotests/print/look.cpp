// Writes the word list and the test sheet of a sample book as PDF files, for
// a look by eye (not a test):
//
//   print_look <folder> [entries]
//   pdftoppm -r 80 -png <folder>/list.pdf <folder>/list
//
// Without a count the sample's own fifteen entries are printed; with one,
// that many made-up entries (long ones among them). TANDRIL_LANG=en prints
// the sheets' own texts in English when the catalogues are found where the
// programs look for them (beside the program or in translations/ there).

#include <QDate>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#include "common/language.h"
#include "common/print/sheetpainter.h"
#include "common/texts.h"

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  language::install(app, QStringLiteral("tandril"));
  if (argc < 2) {
    std::fprintf(stderr, "usage: print_look <folder> [entries]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  print::SheetSource source{QStringLiteral("중학 영단어 1000"), shortDate(QDate::currentDate()), {}};
  const char *sample[] = {"apple", "사과; 사과나무의 열매", "abandon", "버리다, 포기하다, 그만두다",
                          "accommodate", "수용하다, 숙박시키다, (요구 따위에) 응하다", "brief", "짧은, 간결한; 요약하다",
                          "candid", "솔직한, 숨김없는", "deliberate", "고의의, 계획적인; 신중한; 숙고하다",
                          "eloquent", "웅변의, 말을 잘하는, 설득력 있는", "fragile", "부서지기 쉬운, 연약한",
                          "gregarious", "사교적인, 무리를 짓는", "hypothesis", "가설, 가정",
                          "한국어 단어", "Korean word 뜻", "빼앗다", "take away; 똠방각하",
                          "pronunciation", "발음 [prəˌnʌnsiˈeɪʃən]",
                          "take something into account",
                          "~을 고려하다, 참작하다; 어떤 일을 결정하기 전에 그 사정이나 조건을 함께 생각하여 판단에 넣다. "
                          "예문: You should take his age into account.",
                          "unbelievablylongwordwithoutanyspacesatallthatmustwrapsomewhere", "긴 단어"};
  const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
  if (count <= 0) {
    for (size_t i = 0; i + 1 < std::size(sample); i += 2)
      source.entries.append({QString::fromUtf8(sample[i]), QString::fromUtf8(sample[i + 1])});
  } else {
    for (int i = 0; i < count; ++i) {
      const size_t k = (2 * size_t(i)) % std::size(sample);
      source.entries.append({QString::fromUtf8(sample[k]), QString::fromUtf8(sample[k + 1])});
    }
  }
  QString error;
  for (const auto &[name, sheet] : {std::pair{"list.pdf", print::Sheet::WordList},
                                    std::pair{"test.pdf", print::Sheet::TestSheet}}) {
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!print::writePdf(path, source, sheet, &error)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
      return 1;
    }
    std::printf("%s\n", qPrintable(path));
  }
  return 0;
}
