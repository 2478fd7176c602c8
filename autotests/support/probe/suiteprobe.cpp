// A Qt generic plugin that lets a program test drive a real program from
// inside: QT_QPA_GENERIC_PLUGINS=suiteprobe loads it into the program's
// QApplication, and it plays the steps of the file SUITE_PROBE_SCRIPT once the
// first window is up, writing what the window shows to SUITE_PROBE_REPORT.
//
// One step a line, "verb [objectName] [rest]"; "\n" in a text is a line break:
//   set NAME TEXT     a line edit's or a plain-text editor's text
//   click NAME        a button, as a click does
//   select NAME ROW   selects one row of an item view
//   selectall NAME    selects every row of an item view
//   choose PATH       PATH typed into the open file dialog's name box, accepted
//   answer            reports the open message box, then presses its first button
//   show NAME         reports the widget: its text or items, its rows,
//                     [checked], [disabled], [focus]
//   title             reports the title of the first window
//   close             closes the first window
// A step whose widget does not come within five seconds is reported as
// "error: ..." and ends the program with exit code 3.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kRetryMs = 20;
constexpr int kPatienceMs = 5000;

QString escaped(QString text) { return text.replace(u'\n', QLatin1String("\\n")); }
QString unescaped(QString text) { return text.replace(QLatin1String("\\n"), QLatin1String("\n")); }

class Probe : public QObject {
 public:
  Probe() {
    QFile script(qEnvironmentVariable("SUITE_PROBE_SCRIPT"));
    if (script.open(QIODevice::ReadOnly | QIODevice::Text))
      for (const QString &line : QString::fromUtf8(script.readAll()).split(u'\n', Qt::SkipEmptyParts))
        steps_ << line;
    report_.setFileName(qEnvironmentVariable("SUITE_PROBE_REPORT"));
    if (!report_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered | QIODevice::Text)) return;
    QTimer::singleShot(0, this, [this] { next(); });
  }

 private:
  void write(const QString &line) { report_.write((line + u'\n').toUtf8()); }

  // The program's first window, once it is shown.
  QWidget *mainWindow() const {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && !qobject_cast<QDialog *>(w)) return w;
    return nullptr;
  }

  QWidget *visibleNamed(const QString &name) const {
    for (QWidget *w : QApplication::allWidgets())
      if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
  }

  template <typename T>
  T *visibleDialog() const {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<T *>(w); d && d->isVisible()) return d;
    return nullptr;
  }

  void next() {
    if (!mainWindow()) return retry(QStringLiteral("no window shown"));
    if (index_ >= steps_.size()) return;
    const QString step = steps_[index_];
    const QString verb = step.section(u' ', 0, 0);
    const QString name = step.section(u' ', 1, 1);
    const QString rest = step.section(u' ', 2);
    bool done = false;
    if (verb == QLatin1String("answer")) {
      if (auto *box = visibleDialog<QMessageBox>(); box && !box->buttons().isEmpty()) {
        write(QStringLiteral("message %1: %2").arg(box->windowTitle(), escaped(box->text())));
        box->buttons().first()->click();
        done = true;
      }
    } else if (verb == QLatin1String("choose")) {
      if (auto *dialog = visibleDialog<QFileDialog>()) {
        // Typed into the file name box and accepted as Enter there would.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (name) {
          name->setText(step.section(u' ', 1));
          static_cast<QDialog *>(dialog)->accept();  // QFileDialog hides accept(), QDialog does not
          done = true;
        }
      }
    } else if (verb == QLatin1String("title")) {
      write(QStringLiteral("title: ") + mainWindow()->windowTitle());
      done = true;
    } else if (verb == QLatin1String("close")) {
      mainWindow()->close();
      done = true;
    } else if (QWidget *w = visibleNamed(name)) {
      done = act(verb, w, rest);
    }
    if (!done) return retry(QStringLiteral("step %1 \"%2\" could not be done").arg(index_ + 1).arg(step));
    ++index_;
    waitedMs_ = 0;
    QTimer::singleShot(0, this, [this] { next(); });
  }

  bool act(const QString &verb, QWidget *w, const QString &rest) {
    if (verb == QLatin1String("set")) {
      if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        edit->setText(unescaped(rest));
        return true;
      }
      if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) {
        edit->setPlainText(unescaped(rest));
        return true;
      }
    } else if (verb == QLatin1String("click")) {
      if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isEnabled()) {
        button->click();
        return true;
      }
    } else if (verb == QLatin1String("select") || verb == QLatin1String("selectall")) {
      auto *view = qobject_cast<QAbstractItemView *>(w);
      if (!view || !view->model()) return false;
      if (verb == QLatin1String("selectall")) {
        view->selectAll();
        return true;
      }
      const QModelIndex row = view->model()->index(rest.toInt(), 0);
      view->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      return row.isValid();
    } else if (verb == QLatin1String("show")) {
      write(w->objectName() + QStringLiteral(": ") + describe(w));
      return true;
    }
    return false;
  }

  static QString describe(QWidget *w) {
    QStringList parts;
    auto text = [&parts](const QString &t) {
      if (!t.isEmpty()) parts << escaped(t);
    };
    if (auto *label = qobject_cast<QLabel *>(w)) text(label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
      text(button->text());
      if (button->isChecked()) parts << QStringLiteral("[checked]");
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w)) text(edit->text());
    if (auto *edit = qobject_cast<QPlainTextEdit *>(w)) text(edit->toPlainText());
    if (auto *list = qobject_cast<QListWidget *>(w)) {
      for (int i = 0; i < list->count(); ++i) text(list->item(i)->text());
    } else if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->model()) {
      parts << QStringLiteral("%1 rows").arg(view->model()->rowCount());
    }
    if (!w->isEnabled()) parts << QStringLiteral("[disabled]");
    if (w->hasFocus()) parts << QStringLiteral("[focus]");
    return parts.join(u' ');
  }

  void retry(const QString &why) {
    waitedMs_ += kRetryMs;
    if (waitedMs_ > kPatienceMs) {
      write(QStringLiteral("error: ") + why);
      QCoreApplication::exit(3);
      return;
    }
    QTimer::singleShot(kRetryMs, this, [this] { next(); });
  }

  QStringList steps_;
  qsizetype index_ = 0;
  int waitedMs_ = 0;
  QFile report_;
};

}  // namespace

class ProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "suiteprobe.json")

 public:
  QObject *create(const QString &key, const QString &) override {
    return key.compare(QLatin1String("suiteprobe"), Qt::CaseInsensitive) == 0 ? new Probe : nullptr;
  }
};

#include "suiteprobe.moc"
