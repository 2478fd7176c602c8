#include "tandril/practice/subjectrun.h"

#include <algorithm>

namespace {
QString matchKey(const QString &text) { return trimSpaces(text).toUpper(); }
}  // namespace

QString SubjectRun::completionMessage() const { return tr("주관식 테스트가 완료되었습니다."); }

SubjectiveVerdict checkSubjectiveAnswer(const QString &word, const QString &typed, bool ignoreSpace) {
  QString expected = matchKey(word);
  SubjectiveVerdict v;
  v.cleaned = typed;
  if (ignoreSpace) {
    v.cleaned.remove(u' ');
    expected.remove(u' ');
  }
  v.right = matchKey(v.cleaned) == expected;
  return v;
}

void WordList::reset(QList<WordListItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
}

void WordList::removeAt(int i) {
  if (i < 0 || i >= items_.size()) return;
  beginRemoveRows({}, i, i);
  items_.removeAt(i);
  endRemoveRows();
}

void WordList::setAnsweredWrong(int i) {
  if (i < 0 || i >= items_.size()) return;
  items_[i].answeredWrong = true;
  const QModelIndex at = index(i);
  Q_EMIT dataChanged(at, at, {AnsweredWrongRole, Qt::ForegroundRole});
}

int WordList::find(const QString &key, bool waitingOnly) const {
  for (qsizetype i = 0; i < items_.size(); ++i) {
    const WordListItem &item = items_[i];
    if (item.key == key && !(waitingOnly && item.answeredWrong)) return static_cast<int>(i);
  }
  return -1;
}

int WordList::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant WordList::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= items_.size()) return {};
  const WordListItem &item = items_[index.row()];
  if (role == Qt::DisplayRole) return item.text;
  if (role == AnsweredWrongRole) return item.answeredWrong;
  return {};
}

SubjectRun::SubjectRun(TestServices services, QObject *parent)
    : TestRun(history::StudyMode::Subjective, std::move(services), parent) {}

void SubjectRun::switchView(int index) {
  const ListView view = index == 1 ? ListView::OneColumn : ListView::Flowing;
  if (view == listView_) return;
  listView_ = view;
  Q_EMIT listViewChanged();
}

void SubjectRun::LoadList() {
  const bool viewChanged = listView_ != ListView::Flowing;
  listView_ = ListView::Flowing;
  QList<WordListItem> items;
  items.reserve(testCount_);
  for (int r = 1; r <= testCount_; ++r) {
    if (rowResult(r) == MarkRight) continue;
    const QString &word = row(r).word;
    items.append({word, matchKey(word), false});
  }
  if (options_.sorting) {
    std::stable_sort(items.begin(), items.end(),
                     [](const WordListItem &a, const WordListItem &b) { return b.key < a.key; });
  }
  wordList_.reset(std::move(items));
  if (viewChanged) Q_EMIT listViewChanged();
}

bool SubjectRun::judge(int p, const QString &answer) {
  SubjectiveVerdict v = checkSubjectiveAnswer(row(p).word, answer, options_.ignoreSpace);
  cleaned_ = std::move(v.cleaned);
  return v.right;
}

void SubjectRun::afterVerdict(int p, bool right, const QString &) {
  const QString &word = row(p).word;
  if (options_.showList) {
    const int i = wordList_.find(matchKey(word), !right);
    if (right)
      wordList_.removeAt(i);
    else
      wordList_.setAnsweredWrong(i);
  } else if (right) {
    rightAnswers_.append(trimSpaces(cleaned_));
    Q_EMIT rightAnswerAdded(rightAnswers_.last());
  } else {
    wrongAnswers_.append(trimSpaces(cleaned_) + QStringLiteral(" → ") + trimSpaces(word));
    Q_EMIT wrongAnswerAdded(wrongAnswers_.last());
  }
}

void SubjectRun::clearAnswerLists() {
  rightAnswers_.clear();
  wrongAnswers_.clear();
  Q_EMIT answerListsCleared();
}

void SubjectRun::onStartTest() {
  LoadList();
  clearAnswerLists();
  setLabanswer(QString());
}

void SubjectRun::onWrongAgain() { clearAnswerLists(); }
