// A full word table of 10000 entries: opening the subjective test (copy,
// shuffle, sorted word list) and answering one question (verdict, word-list
// update, status), each for the run alone and through the window.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

#include "autotests/support/studyfixture.h"
#include "tandril/practice/subjectrun.h"
#include "tandril/practice/synonymrun.h"
#include "tandril/practice/testwindows.h"

namespace {

constexpr int kEntries = 10000;

WordTable fullTable() {
  WordTable t;
  for (int i = 1; i <= kEntries; ++i) {
    // Words in no particular order, so the sort has work to do.
    const int scrambled = (i * 7919) % 100003;
    t.entries.append({QString::number(i), QStringLiteral("word %1").arg(scrambled),
                      QStringLiteral("뜻 %1/synonym %1/another %1").arg(i), QStringLiteral("/books/")});
  }
  return t;
}

TestOptions listOptions() {
  TestOptions o;
  o.randomize = o.showList = o.sorting = o.ignoreSpace = true;
  return o;
}

void BM_OpenSubjectiveRun(benchmark::State &state) {
  WordTable table = fullTable();
  for (auto _ : state) {
    SubjectRun run({});
    run.open(&table, listOptions());
    benchmark::DoNotOptimize(run.wordList().size());
  }
}

// Alternates right and wrong answers; a wrong one scans the word list for the
// first waiting item of its word.
void BM_AnswerSubjectiveRun(benchmark::State &state) {
  WordTable table = fullTable();
  SubjectRun run({});
  run.open(&table, listOptions());
  bool right = false;
  for (auto _ : state) {
    if (!run.asking()) {
      state.PauseTiming();
      run.open(&table, listOptions());
      state.ResumeTiming();
    }
    right = !right;
    run.ConfirmQuestion(right ? run.row(run.position()).word : QStringLiteral("no such word"));
    benchmark::DoNotOptimize(run.labstatus().size());
  }
}

void BM_OpenSynonymRun(benchmark::State &state) {
  WordTable table = fullTable();
  for (auto _ : state) {
    SynonymRun run({});
    run.open(&table, listOptions());
    benchmark::DoNotOptimize(run.txtnow().size());
  }
}

StudyFixture &fixture() {
  static StudyFixture *f = [] {
    auto *made = new StudyFixture;
    made->workspace.table() = fullTable();
    OptionValues &v = made->settings.values;
    v.Randomize = v.ShowList = v.Sorting = v.IgnoreSpace = QStringLiteral("1");
    v.FontName = QStringLiteral("Arial");
    v.FontSize = QStringLiteral("12");
    return made;
  }();
  return *f;
}

// Making the window and painting its first frame.
void BM_OpenSubjectiveWindow(benchmark::State &state) {
  StudyContext context = fixture().context();
  for (auto _ : state) {
    QWidget *w = makeSubjectiveTest(context);
    w->show();
    w->grab();
    state.PauseTiming();
    delete w;
    state.ResumeTiming();
  }
}

// Typing an answer, Enter, and painting the next frame.
void BM_AnswerSubjectiveWindow(benchmark::State &state) {
  StudyContext context = fixture().context();
  QWidget *w = makeSubjectiveTest(context);
  w->show();
  w->grab();
  auto *box = w->findChild<QLineEdit *>(QStringLiteral("txtanswer"));
  int n = 0;
  for (auto _ : state) {
    box->setText((++n % 2) ? QStringLiteral("no such word") : QStringLiteral("word 1"));
    Q_EMIT box->returnPressed();
    w->grab();
  }
  delete w;
}

BENCHMARK(BM_OpenSubjectiveRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerSubjectiveRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSynonymRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSubjectiveWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerSubjectiveWindow)->Unit(benchmark::kMillisecond);

}  // namespace

