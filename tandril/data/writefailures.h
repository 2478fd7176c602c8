#pragma once
// Failed saves of the program's own files, told to the learner once.
//
// The settings are saved at every open and every test start, so a full disk
// would otherwise raise the same box again and again; a file is told about
// the first time a save of it fails, and again only after one succeeded.

#include <QObject>
#include <QSet>
#include <QString>

class WriteFailures : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The outcome of one save of path; returns ok.
  bool note(bool ok, const QString &path, const QString &reason);

 Q_SIGNALS:
  // The message for a box: the file and the reason.
  void failed(const QString &message);

 private:
  QSet<QString> told_;
};
