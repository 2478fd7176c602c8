#include "tandril/media/medialookup.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "common/wordbook.h"
#include "tandril/net/httpclient.h"

namespace media {

// PNG and WebP come after the three older formats, so they win when a word has several.
const QStringList kPictureExtensions = {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".gif"),
                                        QStringLiteral(".png"), QStringLiteral(".webp")};
const QStringList kPageExtensions = {QStringLiteral(".html"), QStringLiteral(".htm"), QStringLiteral(".txt")};
const QStringList kPlayerExtensions = {QStringLiteral(".mp3"), QStringLiteral(".wav"), QStringLiteral(".avi"),
                                       QStringLiteral(".mpg"), QStringLiteral(".asf")};

LocalFiles realFiles(PictureLoader loadPicture) {
  return {[](const QString &path) { return QFileInfo(path).isFile(); }, std::move(loadPicture)};
}

MediaResult lookupLocal(const QString &word, const QString &folder, const LocalFiles &files) {
  MediaResult result;
  if (!isSafeMediaWord(word)) return result;
  const QString base = folder + word;
  // The last picture that loads wins: trying them from the last one, the
  // first that loads is the winner and the others need no load at all.
  if (files.loadPicture) {
    for (qsizetype i = kPictureExtensions.size() - 1; i >= 0; --i) {
      const QString path = base + kPictureExtensions[i];
      QVariant picture = files.loadPicture(path);
      if (picture.isValid()) {
        result.picture = std::move(picture);
        result.picturePath = path;
        break;
      }
    }
  }
  if (!files.exists) return result;
  for (const QString &ext : kPageExtensions) {
    if (files.exists(base + ext)) {
      result.kind = PageMedia;
      result.address = base + ext;
      break;
    }
  }
  for (const QString &ext : kPlayerExtensions) {
    if (files.exists(base + ext)) {
      result.kind = PlayerMedia;
      result.address = base + ext;
      break;
    }
  }
  return result;
}

QString webBase(const QString &folder, const QString &word) {
  return folder + QString::fromLatin1(QUrl::toPercentEncoding(word));
}

WebAccess webAccess(net::HttpClient *client, PictureLoader loadPicture) {
  WebAccess access;
  access.loadPicture = std::move(loadPicture);
  if (!client) return access;
  access.probe = [client](const QString &address, std::function<void(qint64)> done) {
    return client->probeAddress(address, std::move(done));
  };
  access.download = [client](const QString &address, std::function<void(const QString &)> done) {
    return client->downloadToCache(address, std::move(done));
  };
  access.cancel = [client](quint64 id) { client->cancel(id); };
  return access;
}

WebLookup::WebLookup(WebAccess access, QObject *parent) : QObject(parent), access_(std::move(access)) {}

WebLookup::~WebLookup() { cancel(); }

void WebLookup::cancel() {
  ++generation_;
  running_ = false;
  done_ = nullptr;
  for (QList<Slot> *group : {&pictures_, &pages_, &players_})
    for (Slot &slot : *group)
      if (slot.state == Slot::Pending && slot.id && access_.cancel) access_.cancel(slot.id);
  pictures_.clear();
  pages_.clear();
  players_.clear();
}

void WebLookup::start(const QString &word, const QString &folder, std::function<void(const MediaResult &)> done) {
  cancel();
  const quint64 generation = generation_;
  running_ = true;
  done_ = std::move(done);
  const QString base = webBase(folder, word);
  pictures_.resize(kPictureExtensions.size());
  pages_.resize(kPageExtensions.size());
  players_.resize(kPlayerExtensions.size());

  starting_ = true;
  for (qsizetype i = 0; i < pictures_.size(); ++i) {
    if (!access_.download) {
      pictures_[i].state = Slot::Missing;
      continue;
    }
    const quint64 id = access_.download(base + kPictureExtensions[i], [this, generation, i](const QString &path) {
      if (generation != generation_ || pictures_[i].state != Slot::Pending) return;
      Slot &slot = pictures_[i];
      if (!path.isEmpty()) {
        if (access_.loadPicture) slot.picture = access_.loadPicture(path);
        // The picture is in memory now; the cache keeps nothing behind.
        QFile::remove(path);
      }
      slot.path = path;
      slot.state = slot.picture.isValid() ? Slot::Found : Slot::Missing;
      settle();
    });
    if (generation != generation_) return;
    if (pictures_[i].state == Slot::Pending) pictures_[i].id = id;
  }
  auto probeGroup = [&](QList<Slot> &group, const QStringList &extensions) {
    for (qsizetype i = 0; i < group.size(); ++i) {
      if (!access_.probe) {
        group[i].state = Slot::Missing;
        continue;
      }
      const QString address = base + extensions[i];
      const quint64 id = access_.probe(address, [this, generation, &group, i, address](qint64 length) {
        if (generation != generation_ || group[i].state != Slot::Pending) return;
        group[i].state = length > 0 ? Slot::Found : Slot::Missing;
        group[i].path = address;
        settle();
      });
      if (generation != generation_) return false;
      if (group[i].state == Slot::Pending) group[i].id = id;
    }
    return true;
  };
  if (!probeGroup(pages_, kPageExtensions) || !probeGroup(players_, kPlayerExtensions)) return;
  starting_ = false;
  settle();
}

int WebLookup::decide(QList<Slot> &group, bool lastWins) {
  int winner = -1;
  const qsizetype n = group.size();
  for (qsizetype k = 0; k < n; ++k) {
    const qsizetype i = lastWins ? n - 1 - k : k;
    if (group[i].state == Slot::Pending) return -2;
    if (group[i].state == Slot::Found) {
      winner = int(i);
      break;
    }
  }
  // The outcome is known: what is still running cannot change it.
  for (Slot &slot : group) {
    if (slot.state != Slot::Pending) continue;
    slot.state = Slot::Missing;
    if (slot.id && access_.cancel) access_.cancel(slot.id);
  }
  return winner;
}

void WebLookup::settle() {
  if (starting_ || !running_) return;
  const int picture = decide(pictures_, true);
  const int page = decide(pages_, false);
  const int player = decide(players_, false);
  if (picture == -2 || page == -2 || player == -2) return;

  MediaResult result;
  if (picture >= 0) {
    result.picture = pictures_[picture].picture;
    result.picturePath = pictures_[picture].path;
  }
  if (page >= 0) {
    result.kind = PageMedia;
    result.address = pages_[page].path;
  }
  if (player >= 0) {
    result.kind = PlayerMedia;
    result.address = players_[player].path;
  }
  auto done = std::move(done_);
  cancel();
  if (done) done(result);
}

}  // namespace media
