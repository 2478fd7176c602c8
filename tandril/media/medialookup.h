#pragma once
// Finding the media of an entry by name: the word book's folder (or web
// address) + the word + an extension. Pictures: the last one that loads
// wins. Pages: the first found wins. Sounds and videos: the first found
// wins and overrides a page.
//
// Loading a picture is the display's business; the lookup only asks it to
// load a file and keeps what it answers (a null QVariant for a failure).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace net {
class HttpClient;
}

namespace media {

enum MediaKind { NoMedia = 0, PageMedia = 1, PlayerMedia = 2 };

extern const QStringList kPictureExtensions;  // ".bmp", ".jpg", ".gif", ".png", ".webp"
extern const QStringList kPageExtensions;     // ".html", ".htm", ".txt"
extern const QStringList kPlayerExtensions;   // ".mp3", ".wav", ".avi", ".mpg", ".asf"

struct MediaResult {
  QVariant picture;     // what the loader answered for the winning picture
  QString picturePath;  // the file it came from
  int kind = NoMedia;   // media kind
  QString address;      // media address: the page, sound or video
};

using PictureLoader = std::function<QVariant(const QString &path)>;

struct LocalFiles {
  std::function<bool(const QString &path)> exists;
  PictureLoader loadPicture;
};
// The file system, with the given picture loader.
LocalFiles realFiles(PictureLoader loadPicture);

// At most one load per picture extension and eight existence tests.
MediaResult lookupLocal(const QString &word, const QString &folder, const LocalFiles &files);

// The web address before the extension: the word as one path segment.
QString webBase(const QString &folder, const QString &word);

// What the web lookup needs from the HTTP client; a request id lets it
// cancel what it no longer needs.
struct WebAccess {
  std::function<quint64(const QString &address, std::function<void(qint64 length)> done)> probe;
  std::function<quint64(const QString &address, std::function<void(const QString &path)> done)> download;
  std::function<void(quint64 id)> cancel;
  PictureLoader loadPicture;
};
WebAccess webAccess(net::HttpClient *client, PictureLoader loadPicture);

// The web lookup: every download and probe runs at once, and the result is
// settled in the order the groups and extensions are tried, so the answer
// is the same as that of one request after another. A group stops its
// remaining requests once its outcome is known. A downloaded picture is
// removed from the cache as soon as it has been loaded.
class WebLookup : public QObject {
  Q_OBJECT
 public:
  explicit WebLookup(WebAccess access, QObject *parent = nullptr);
  ~WebLookup() override;

  // Starts a lookup, dropping one still running; done runs once, later.
  void start(const QString &word, const QString &folder, std::function<void(const MediaResult &)> done);
  void cancel();
  bool running() const { return running_; }

 private:
  struct Slot {
    enum State { Pending, Found, Missing };
    State state = Pending;
    quint64 id = 0;
    QVariant picture;
    QString path;
  };
  void settle();
  // Index of the winner, -1 for none, -2 while undecided; cancels the rest once decided.
  int decide(QList<Slot> &group, bool lastWins);

  WebAccess access_;
  QList<Slot> pictures_, pages_, players_;
  std::function<void(const MediaResult &)> done_;
  quint64 generation_ = 0;
  bool running_ = false;
  bool starting_ = false;
};

}  // namespace media
