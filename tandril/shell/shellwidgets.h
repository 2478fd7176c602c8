#pragma once
// Small widgets of the main window: labels that act as buttons or drag
// areas, the menu picture, and the opened-files list that takes file drops.

#include <QLabel>
#include <QPoint>
#include <QTreeView>

namespace shell {

// A label that reports clicks and the pointer passing over it; with
// movesWindow it also moves its window while the left button drags it.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(const QString &text = {}, QWidget *parent = nullptr);
  void setMovesWindow(bool moves) { movesWindow_ = moves; }
  void setHoverColours(const QColor &normal, const QColor &hover);
  // Takes the focus by Tab and clicks on Enter or Space; the focus counts as
  // the pointer being over it (hovered() and left()).
  void setKeyboardUse(bool on);

 Q_SIGNALS:
  void clicked();
  void hovered();
  void left();

 protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;

 private:
  void paintHover(bool hover);
  bool movesWindow_ = false;
  bool keyboardFocus_ = false;  // the focus came by Tab (or a key was used since)
  bool dragging_ = false;
  bool pressed_ = false;
  QPoint grab_;
  QColor normal_, hover_;
};

// A label that shortens its text in the middle when it does not fit; text()
// keeps the whole text.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent *event) override;
};

// A note on a white card with a dashed outline: the drag-and-drop hint and
// the web panel's placeholder.
class HintLabel : public QLabel {
  Q_OBJECT
 public:
  explicit HintLabel(const QString &text, QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;
};

// picmenu: shows one image of the menu's image list.
class MenuPicture : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int image READ image)
 public:
  explicit MenuPicture(QWidget *parent = nullptr);
  int image() const { return image_; }
  void setImage(int image);
  // Where the menu entries lie, in this widget's coordinates.
  void setEntries(const QList<QRect> &entries);

 Q_SIGNALS:
  void hovered();

 protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;

 private:
  int image_ = 1;
  QList<QRect> entries_;
};

// Where a window opened beside the main window goes: to its right, else to
// its left, else over the main window's panels but never over the first
// keepClear pixels (the menu), all within the screen.
QPoint placeBeside(const QRect &main, const QSize &window, const QRect &screen, int keepClear);

// A list view for the opened files: accepts dropped files and reports a
// right-button press on a row.
class FileDropList : public QTreeView {
  Q_OBJECT
 public:
  explicit FileDropList(QWidget *parent = nullptr);

 Q_SIGNALS:
  void filesDropped(const QStringList &paths);
  void rightPressed(int row);

 protected:
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
};

// Local files among dropped data, in the order given; anything else is left out.
QStringList droppedFiles(const class QMimeData *data);

// A tree view set up as a plain list with columns.
void setUpListView(QTreeView *view);

}  // namespace shell
