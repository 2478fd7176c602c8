// A read-only window probe for the end-to-end runs. Loaded into a program as
// a Qt generic plugin (QT_QPA_GENERIC_PLUGINS=e2eprobe), it answers on the
// local socket named by E2E_PROBE_SOCKET with a JSON description of every
// visible window: titles, X window ids, and each visible widget's object
// name, class, screen rectangle and text. The runs find what to click and
// what the program shows through it; every input still comes from outside,
// through the X server, as a person's would.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

namespace {

constexpr int kMaxText = 4096;  // a long editor text is cut; the runs read files for content
constexpr int kMaxRows = 64;    // rows of an item view told with their places

QJsonArray rectOf(const QWidget *w) {
  const QPoint at = w->mapToGlobal(QPoint(0, 0));
  return {at.x(), at.y(), w->width(), w->height()};
}

void addText(QJsonObject &o, const QWidget *w) {
  QString text;
  bool has = true;
  if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
    text = b->text();
    if (b->isCheckable()) o[QStringLiteral("checked")] = b->isChecked();
  } else if (auto *l = qobject_cast<const QLabel *>(w)) {
    text = l->text();
    const QPixmap pixmap = l->pixmap();
    if (!pixmap.isNull()) o[QStringLiteral("pixmap")] = QJsonArray{pixmap.width(), pixmap.height()};
  } else if (auto *e = qobject_cast<const QLineEdit *>(w)) {
    text = e->text();
  } else if (auto *p = qobject_cast<const QPlainTextEdit *>(w)) {
    text = p->toPlainText();
  } else if (auto *t = qobject_cast<const QTextEdit *>(w)) {
    text = t->toPlainText();
  } else if (auto *g = qobject_cast<const QGroupBox *>(w)) {
    text = g->title();
  } else if (auto *c = qobject_cast<const QComboBox *>(w)) {
    text = c->currentText();
  } else if (auto *bar = qobject_cast<const QProgressBar *>(w)) {
    o[QStringLiteral("value")] = bar->value();
    has = false;
  } else {
    has = false;
  }
  if (has) o[QStringLiteral("text")] = text.left(kMaxText);
}

void addRows(QJsonObject &o, const QAbstractItemView *view) {
  const QAbstractItemModel *model = view->model();
  if (!model) return;
  QJsonArray rows;
  const int count = model->rowCount(view->rootIndex());
  for (int r = 0; r < count && r < kMaxRows; ++r) {
    const QModelIndex index = model->index(r, 0, view->rootIndex());
    const QRect visual = view->visualRect(index);
    QJsonObject row;
    row[QStringLiteral("text")] = index.data().toString().left(kMaxText);
    QJsonArray cells;
    // The columns a learner sees: a hidden one is left out.
    const auto *tree = qobject_cast<const QTreeView *>(view);
    for (int c = 0; c < model->columnCount(view->rootIndex()); ++c)
      if (!tree || !tree->isColumnHidden(c))
        cells.append(model->index(r, c, view->rootIndex()).data().toString().left(kMaxText));
    row[QStringLiteral("cells")] = cells;
    if (visual.isValid()) {
      const QPoint at = view->viewport()->mapToGlobal(visual.topLeft());
      row[QStringLiteral("rect")] = QJsonArray{at.x(), at.y(), visual.width(), visual.height()};
    }
    row[QStringLiteral("selected")] =
        view->selectionModel() && view->selectionModel()->isRowSelected(r, view->rootIndex());
    rows.append(row);
  }
  o[QStringLiteral("rows")] = rows;
  o[QStringLiteral("rowCount")] = count;
}

QJsonObject describe(const QWidget *w) {
  QJsonObject o;
  o[QStringLiteral("name")] = w->objectName();
  o[QStringLiteral("class")] = QString::fromLatin1(w->metaObject()->className());
  o[QStringLiteral("rect")] = rectOf(w);
  o[QStringLiteral("enabled")] = w->isEnabled();
  if (w->hasFocus()) o[QStringLiteral("focus")] = true;
  addText(o, w);
  if (auto *view = qobject_cast<const QAbstractItemView *>(w)) addRows(o, view);
  QJsonArray children;
  for (const QObject *child : w->children()) {
    const auto *cw = qobject_cast<const QWidget *>(child);
    if (cw && !cw->isWindow() && cw->isVisible()) children.append(describe(cw));
  }
  if (!children.isEmpty()) o[QStringLiteral("children")] = children;
  return o;
}

QByteArray snapshot() {
  QJsonArray windows;
  for (const QWidget *w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    QJsonObject o = describe(w);
    o[QStringLiteral("title")] = w->windowTitle();
    o[QStringLiteral("xid")] = QString::number(quint64(w->internalWinId()));
    o[QStringLiteral("active")] = w->isActiveWindow();
    o[QStringLiteral("modal")] = w->isModal() || w->windowModality() != Qt::NonModal;
    windows.append(o);
  }
  QJsonObject all;
  all[QStringLiteral("windows")] = windows;
  all[QStringLiteral("pid")] = QCoreApplication::applicationPid();
  return QJsonDocument(all).toJson(QJsonDocument::Compact) + '\n';
}

class Probe : public QObject {
 public:
  explicit Probe(const QString &socketPath) {
    server_ = new QLocalServer(this);
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath)) qWarning("e2eprobe: cannot listen on %s", qPrintable(socketPath));
    connect(server_, &QLocalServer::newConnection, this, [this] {
      while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
          if (!socket->canReadLine()) return;
          socket->readLine();
          // Before the widgets exist there is nothing to tell yet.
          socket->write(qobject_cast<QApplication *>(QCoreApplication::instance()) ? snapshot() : QByteArray("{}\n"));
          socket->disconnectFromServer();
        });
      }
    });
  }

 private:
  QLocalServer *server_;
};

}  // namespace

class E2eProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
 public:
  QObject *create(const QString &key, const QString &) override {
    const QString path = qEnvironmentVariable("E2E_PROBE_SOCKET");
    if (key.compare(QLatin1String("e2eprobe"), Qt::CaseInsensitive) != 0 || path.isEmpty()) return nullptr;
    return new Probe(path);
  }
};

#include "probe.moc"
