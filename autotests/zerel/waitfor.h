#pragma once
// Lets a test run the event loop until a condition holds (tests only).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template <class Predicate>
bool waitFor(Predicate done, int milliseconds = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}
