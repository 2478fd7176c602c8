// A full word table of 10000 entries: opening the subjective test (copy,
// shuffle, sorted word list) and answering one question (verdict, word-list
// update, status), each for the run alone and through the window.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <memory>

#include "autotests/support/studyfixture.h"
#include "tandril/practice/subjectrun.h"
#include "tandril/practice/synonymrun.h"
#include "tandril/practice/testwindows.h"

namespace {

constexpr int kEntries = 10000;

// Entry i's word: words in no particular order, so the sort has work to do.
QString wordOf(int i) { return QStringLiteral("word %1").arg((i * 7919) % 100003); }

WordTable fullTable() {
  WordTable t;
  for (int i = 1; i <= kEntries; ++i)
    t.entries.append({QString::number(i), wordOf(i), QStringLiteral("뜻 %1/synonym %1/another %1").arg(i),
                      QStringLiteral("/books/")});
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
    v.Randomize = v.ShowList = v.Sorting = v.IgnoreSpace = true;
    v.FontName = QStringLiteral("Arial");
    v.FontSize = 12;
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

// The word the window asks for: its question shows entry i's meaning "뜻 i/…".
QString askedWord(const QLabel *question) {
  static const QRegularExpression meaning(QStringLiteral("뜻 (\\d+)/"));
  const QRegularExpressionMatch m = meaning.match(question->text());
  return m.hasMatch() ? wordOf(m.captured(1).toInt()) : QString();
}

// Typing an answer, Enter, and painting the next frame; every answer right,
// or every answer wrong (which also scans the word list). The verdict shown
// is checked, so the figure is for the answers its name says.
void BM_AnswerSubjectiveWindow(benchmark::State &state, bool right) {
  StudyContext context = fixture().context();
  std::unique_ptr<QWidget> w;
  QLineEdit *box = nullptr;
  QLabel *question = nullptr, *verdict = nullptr;
  auto open = [&] {
    w.reset(makeSubjectiveTest(context));
    w->show();
    w->grab();
    box = w->findChild<QLineEdit *>(QStringLiteral("txtanswer"));
    question = w->findChild<QLabel *>(QStringLiteral("labquestion"));
    verdict = w->findChild<QLabel *>(QStringLiteral("labanswer"));
  };
  open();
  const QString expected = right ? QStringLiteral("정답(맞았음)") : QStringLiteral("정답(틀렸음)");
  for (auto _ : state) {
    QString word = askedWord(question);
    if (word.isEmpty()) {  // every question answered: a new run
      state.PauseTiming();
      open();
      word = askedWord(question);
      state.ResumeTiming();
    }
    box->setText(right ? word : QStringLiteral("no such word"));
    Q_EMIT box->returnPressed();
    w->grab();
    if (!verdict->text().contains(expected)) {
      state.SkipWithError("the window gave the other verdict");
      break;
    }
  }
}

BENCHMARK(BM_OpenSubjectiveRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswerSubjectiveRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSynonymRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSubjectiveWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerSubjectiveWindow, right, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerSubjectiveWindow, wrong, false)->Unit(benchmark::kMillisecond);

}  // namespace

