#pragma once
// frmabout: the program's name, version and credits.

#include <QWidget>

#include "tandril/host/studyhost.h"

class frmabout : public QWidget {
  Q_OBJECT
 public:
  static const QString kVersion;  // as shown, e.g. "5.1 (51100)"

  explicit frmabout(QWidget *parent = nullptr);
  // The factory the main window opens it with.
  static QWidget *create(const StudyContext &context);
};
