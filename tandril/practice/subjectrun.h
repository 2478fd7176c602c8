#pragma once
// The subjective test: the learner types the word for the meaning shown.
//
// Besides the test run it keeps the word list (the words still to be answered
// right, dark grey while waiting, light grey once answered wrong) and the two
// answer lists (right answers, and wrong answers with the correct word). The
// window shows them through models that follow the signals below.

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include "tandril/practice/testrun.h"

struct SubjectiveVerdict {
  bool right = false;
  QString cleaned;  // the typed text, spaces removed when they are ignored
};

// Case, outer spaces and (when ignored) inner spaces do not count; only the
// space character is affected, a tab is a character like any other.
SubjectiveVerdict checkSubjectiveAnswer(const QString &word, const QString &typed, bool ignoreSpace);

struct WordListItem {
  QString text;        // the row's word
  QString key;         // text, trimmed and upper-cased, for matching and sorting
  bool answeredWrong;  // light grey once answered wrong
};

// The word list as an item model: the display text is the word, and
// AnsweredWrongRole tells a light grey item from a waiting dark grey one.
class WordList : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role { AnsweredWrongRole = Qt::UserRole + 1 };
  using QAbstractListModel::QAbstractListModel;

  const QList<WordListItem> &items() const { return items_; }
  void reset(QList<WordListItem> items);
  void removeAt(int i);
  void setAnsweredWrong(int i);
  // The first item with this key, skipping light grey ones when asked; -1 if none.
  int find(const QString &key, bool waitingOnly) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

 private:
  QList<WordListItem> items_;
};

class SubjectRun : public TestRun {
  Q_OBJECT
 public:
  enum class ListView { Flowing, OneColumn };  // optlst 0 "가로배열", 1 "세로배열"

  explicit SubjectRun(TestServices services, QObject *parent = nullptr);

  const QList<WordListItem> &wordList() const { return wordList_.items(); }
  WordList *wordListModel() { return &wordList_; }
  ListView listView() const { return listView_; }
  // The click on optlst(index); the items keep their order and colours.
  void switchView(int index);

  const QStringList &rightAnswers() const { return rightAnswers_; }  // lst(0)
  const QStringList &wrongAnswers() const { return wrongAnswers_; }  // lst(1)

  // Refills the word list with the rows not yet answered right, all waiting.
  void LoadList();

 Q_SIGNALS:
  void listViewChanged();
  void rightAnswerAdded(const QString &text);
  void wrongAnswerAdded(const QString &text);
  void answerListsCleared();

 protected:
  QString completionMessage() const override;
  bool judge(int p, const QString &answer) override;
  void afterVerdict(int p, bool right, const QString &answer) override;
  void onStartTest() override;
  void onWrongAgain() override;

 private:
  void clearAnswerLists();

  WordList wordList_;
  ListView listView_ = ListView::Flowing;
  QStringList rightAnswers_;
  QStringList wrongAnswers_;
  QString cleaned_;  // the last answer as the check cleaned it
};
