#include "common/formats/ziparchive.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

#include "common/textfile.h"

namespace formats {

namespace {

// Record signatures and fixed sizes, from PKWARE's APPNOTE.
constexpr quint32 kLocalHeaderSig = 0x04034b50;
constexpr quint32 kCentralHeaderSig = 0x02014b50;
constexpr quint32 kEndSig = 0x06054b50;
constexpr quint32 kEnd64Sig = 0x06064b50;
constexpr quint32 kEnd64LocatorSig = 0x07064b50;
constexpr qsizetype kLocalHeaderSize = 30;
constexpr qsizetype kCentralHeaderSize = 46;
constexpr qsizetype kEndSize = 22;
constexpr qsizetype kEnd64Size = 56;
constexpr qsizetype kEnd64LocatorSize = 20;
// The end record is followed by a comment of at most 65535 bytes.
constexpr qsizetype kEndSearch = kEndSize + 0xFFFF;
constexpr quint16 kZip64ExtraId = 0x0001;

constexpr quint16 kFlagEncrypted = 0x0001;
constexpr quint16 kFlagDataDescriptor = 0x0008;
constexpr quint16 kFlagStrongEncryption = 0x0040;
constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflated = 8;

constexpr qsizetype kOutChunk = 64 * 1024;
// zlib counts its input in uInt; a member is fed to it in slices.
constexpr quint64 kInSlice = quint64(1) << 20;

quint16 u16(QByteArrayView d, quint64 at) { return qFromLittleEndian<quint16>(d.data() + at); }
quint32 u32(QByteArrayView d, quint64 at) { return qFromLittleEndian<quint32>(d.data() + at); }
quint64 u64(QByteArrayView d, quint64 at) { return qFromLittleEndian<quint64>(d.data() + at); }

// True when [at, at + size) lies within [0, limit), without overflow.
bool within(quint64 at, quint64 size, quint64 limit) { return at <= limit && size <= limit - at; }

QString damaged() { return QCoreApplication::translate("formats", "zip 압축 파일이 손상되었습니다."); }

// Replaces the 32-bit fields the entry marks as 0xFFFFFFFF with the values
// of its ZIP64 extra field, which holds them in this order.
bool applyZip64Extra(QByteArrayView extra, ZipArchive::Entry *entry) {
  const bool wantUncompressed = entry->uncompressedSize == 0xFFFFFFFFu;
  const bool wantCompressed = entry->compressedSize == 0xFFFFFFFFu;
  const bool wantOffset = entry->localHeaderOffset == 0xFFFFFFFFu;
  if (!wantUncompressed && !wantCompressed && !wantOffset) return true;
  qsizetype at = 0;
  while (at + 4 <= extra.size()) {
    const quint16 id = u16(extra, at);
    const quint16 size = u16(extra, at + 2);
    at += 4;
    if (at + size > extra.size()) return false;
    if (id == kZip64ExtraId) {
      const QByteArrayView field = extra.sliced(at, size);
      qsizetype pos = 0;
      auto take = [&](quint64 *value) {
        if (pos + 8 > field.size()) return false;
        *value = u64(field, pos);
        pos += 8;
        return true;
      };
      if (wantUncompressed && !take(&entry->uncompressedSize)) return false;
      if (wantCompressed && !take(&entry->compressedSize)) return false;
      if (wantOffset && !take(&entry->localHeaderOffset)) return false;
      return true;
    }
    at += size;
  }
  return false;
}

struct InflateEnd {
  void operator()(z_stream *z) const { inflateEnd(z); }
};

}  // namespace

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() = default;

bool ZipArchive::fail(Fault fault, const QString &why) {
  fault_ = fault;
  error_ = why;
  entries_.clear();
  return false;
}

bool ZipArchive::failExtract(const QString &why) {
  error_ = why;
  return false;
}

bool ZipArchive::open(QByteArrayView bytes) {
  data_ = bytes;
  return readDirectory();
}

bool ZipArchive::openFile(const QString &path, qint64 cap) {
  file_ = std::make_unique<QFile>(path);
  QString why;
  if (!textfile::openForReading(*file_, cap, &why)) return fail(Fault::Unreadable, why);
  const qint64 size = file_->size();
  if (size == 0) return open({});
  const uchar *mapped = file_->map(0, size);
  if (!mapped) return fail(Fault::Unreadable, textfile::reason::unreadable());
  return open(QByteArrayView(reinterpret_cast<const char *>(mapped), size));
}

bool ZipArchive::readDirectory() {
  entries_.clear();
  fault_ = Fault::None;
  error_.clear();
  const QByteArrayView d = data_;
  const quint64 size = quint64(d.size());
  if (size < quint64(kEndSize)) return fail(Fault::NotZip, QCoreApplication::translate("formats", "zip 압축 파일이 아닙니다."));

  // The end record is the last one whose comment runs exactly to the end, so
  // a signature inside the comment is not mistaken for it.
  qint64 end = -1;
  const qint64 lowest = std::max<qint64>(0, qint64(size) - kEndSearch);
  for (qint64 at = qint64(size) - kEndSize; at >= lowest; --at) {
    if (u32(d, quint64(at)) == kEndSig && quint64(at) + kEndSize + u16(d, quint64(at) + 20) == size) {
      end = at;
      break;
    }
  }
  if (end < 0) return fail(Fault::NotZip, QCoreApplication::translate("formats", "zip 압축 파일이 아닙니다."));

  const quint16 disk = u16(d, end + 4);
  const quint16 centralDisk = u16(d, end + 6);
  quint64 countOnDisk = u16(d, end + 8);
  quint64 count = u16(d, end + 10);
  quint64 centralSize = u32(d, end + 12);
  quint64 centralOffset = u32(d, end + 16);
  // The directory must end where the records after it begin.
  quint64 directoryLimit = quint64(end);

  // A ZIP64 end record, found through its locator just before the end record.
  if (end >= kEnd64LocatorSize && u32(d, end - kEnd64LocatorSize) == kEnd64LocatorSig) {
    const quint64 locator = quint64(end - kEnd64LocatorSize);
    const quint64 record = u64(d, locator + 8);
    if (u32(d, locator + 4) != 0 || u32(d, locator + 16) > 1) return fail(Fault::Damaged, damaged());
    if (!within(record, kEnd64Size, locator) || u32(d, record) != kEnd64Sig) return fail(Fault::Damaged, damaged());
    if (u32(d, record + 16) != 0 || u32(d, record + 20) != 0) return fail(Fault::Damaged, damaged());
    countOnDisk = u64(d, record + 24);
    count = u64(d, record + 32);
    centralSize = u64(d, record + 40);
    centralOffset = u64(d, record + 48);
    directoryLimit = record;
  }
  // Split archives are not read.
  if (disk != 0 || centralDisk != 0 || countOnDisk != count) return fail(Fault::Damaged, damaged());
  if (!within(centralOffset, centralSize, directoryLimit)) return fail(Fault::Damaged, damaged());
  if (count > centralSize / kCentralHeaderSize) return fail(Fault::Damaged, damaged());

  QList<Entry> entries;
  entries.reserve(qsizetype(count));
  quint64 at = centralOffset;
  const quint64 centralEnd = centralOffset + centralSize;
  for (quint64 i = 0; i < count; ++i) {
    if (!within(at, kCentralHeaderSize, centralEnd) || u32(d, at) != kCentralHeaderSig)
      return fail(Fault::Damaged, damaged());
    Entry e;
    e.flags = u16(d, at + 8);
    e.method = u16(d, at + 10);
    e.crc = u32(d, at + 16);
    e.compressedSize = u32(d, at + 20);
    e.uncompressedSize = u32(d, at + 24);
    const quint16 nameSize = u16(d, at + 28);
    const quint16 extraSize = u16(d, at + 30);
    const quint16 commentSize = u16(d, at + 32);
    const quint16 startDisk = u16(d, at + 34);
    e.localHeaderOffset = u32(d, at + 42);
    const quint64 variable = quint64(nameSize) + extraSize + commentSize;
    if (!within(at + kCentralHeaderSize, variable, centralEnd)) return fail(Fault::Damaged, damaged());
    e.name = d.sliced(qsizetype(at + kCentralHeaderSize), nameSize).toByteArray();
    if (!applyZip64Extra(d.sliced(qsizetype(at + kCentralHeaderSize + nameSize), extraSize), &e))
      return fail(Fault::Damaged, damaged());
    if (startDisk != 0 && startDisk != 0xFFFF) return fail(Fault::Damaged, damaged());
    // The member's local header and data lie before the directory.
    if (!within(e.localHeaderOffset, kLocalHeaderSize, centralOffset)) return fail(Fault::Damaged, damaged());
    entries.append(std::move(e));
    at += kCentralHeaderSize + variable;
  }
  entries_ = std::move(entries);
  directoryStart_ = centralOffset;
  return true;
}

bool ZipArchive::extract(qsizetype index, const Sink &sink) {
  error_.clear();
  if (index < 0 || index >= entries_.size()) return failExtract(QCoreApplication::translate("formats", "없는 항목입니다"));
  const Entry &e = entries_[index];
  const QByteArrayView d = data_;
  if (e.flags & (kFlagEncrypted | kFlagStrongEncryption)) return failExtract(QCoreApplication::translate("formats", "암호화되어 있습니다"));
  if (e.method != kMethodStored && e.method != kMethodDeflated)
    return failExtract(QCoreApplication::translate("formats", "지원하지 않는 압축 방식(%1)입니다").arg(e.method));

  // The local header repeats the name, the method and, unless they follow
  // the data, the CRC and sizes; a disagreement is a forged or broken member.
  const quint64 local = e.localHeaderOffset;
  const quint16 localFlags = u16(d, local + 6);
  const quint16 nameSize = u16(d, local + 26);
  const quint16 extraSize = u16(d, local + 28);
  if (u32(d, local) != kLocalHeaderSig || u16(d, local + 8) != e.method || nameSize != e.name.size())
    return failExtract(QCoreApplication::translate("formats", "항목의 머리가 목록과 다릅니다"));
  const quint64 dataStart = local + kLocalHeaderSize + nameSize + extraSize;
  if (!within(local + kLocalHeaderSize, quint64(nameSize) + extraSize, directoryStart_) ||
      d.sliced(qsizetype(local + kLocalHeaderSize), nameSize) != QByteArrayView(e.name))
    return failExtract(QCoreApplication::translate("formats", "항목의 머리가 목록과 다릅니다"));
  if (!(localFlags & kFlagDataDescriptor)) {
    const quint32 crc = u32(d, local + 14);
    const quint32 packed = u32(d, local + 18);
    const quint32 unpacked = u32(d, local + 22);
    if (crc != e.crc || (packed != 0xFFFFFFFFu && packed != e.compressedSize) ||
        (unpacked != 0xFFFFFFFFu && unpacked != e.uncompressedSize))
      return failExtract(QCoreApplication::translate("formats", "항목의 머리가 목록과 다릅니다"));
  }
  // Every member lies before the directory.
  if (!within(dataStart, e.compressedSize, directoryStart_))
    return failExtract(QCoreApplication::translate("formats", "항목이 파일 밖으로 이어집니다"));
  const QByteArrayView packed = d.sliced(qsizetype(dataStart), qsizetype(e.compressedSize));

  quint64 produced = 0;
  uLong crc = crc32(0, nullptr, 0);
  // Hands bytes on, never past the declared size.
  auto deliver = [&](const char *bytes, qsizetype size) {
    if (size == 0) return true;
    if (quint64(size) > e.uncompressedSize - produced)
      return failExtract(QCoreApplication::translate("formats", "항목이 적힌 크기보다 큽니다"));
    produced += quint64(size);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes), uInt(size));
    return sink(bytes, size);
  };

  if (e.method == kMethodStored) {
    for (qsizetype at = 0; at < packed.size(); at += kOutChunk) {
      const qsizetype size = std::min(kOutChunk, packed.size() - at);
      if (!deliver(packed.data() + at, size)) return false;
    }
  } else {
    z_stream stream{};
    // Negative window bits: raw deflate, without zlib's header and trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return failExtract(QCoreApplication::translate("formats", "메모리가 부족합니다"));
    std::unique_ptr<z_stream, InflateEnd> guard(&stream);
    char out[kOutChunk];
    quint64 fed = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
      if (stream.avail_in == 0 && fed < quint64(packed.size())) {
        const quint64 slice = std::min<quint64>(kInSlice, quint64(packed.size()) - fed);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.data() + fed));
        stream.avail_in = uInt(slice);
        fed += slice;
      }
      stream.next_out = reinterpret_cast<Bytef *>(out);
      stream.avail_out = uInt(sizeof out);
      rc = inflate(&stream, Z_NO_FLUSH);
      if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_STREAM_ERROR)
        return failExtract(QCoreApplication::translate("formats", "압축된 자료가 손상되었습니다"));
      if (rc == Z_MEM_ERROR) return failExtract(QCoreApplication::translate("formats", "메모리가 부족합니다"));
      const qsizetype got = qsizetype(sizeof out - stream.avail_out);
      if (!deliver(out, got)) return false;
      // No progress with all input given: the stream was cut short.
      if (rc == Z_BUF_ERROR)
        return failExtract(QCoreApplication::translate("formats", "압축된 자료가 중간에 끊겼습니다"));
    }
  }
  if (produced != e.uncompressedSize) return failExtract(QCoreApplication::translate("formats", "항목이 적힌 크기보다 작습니다"));
  if (quint32(crc) != e.crc) return failExtract(QCoreApplication::translate("formats", "CRC가 맞지 않습니다"));
  return true;
}

}  // namespace formats
