/*
 * Turns a path or a block of bytes into a decoded image or the reason there is none. The path form
 * reads the file under a size limit and passes its bytes to the byte form, which checks a BMP's
 * headers by arithmetic before Qt's reader sees them. Success is judged by the fault text being
 * empty, so a failure has to carry words as well as a null image.
 */
#include "PictureFile.h"

#include "platform/CodePageText.h"

#include <QBuffer>
#include <QImageReader>

#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Going through quint8 keeps a byte of 0x80 or more from sign-extending over the others. The
// caller makes sure that at + 3 lies inside the array.
quint32 le32(const QByteArray &b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

PictureRead damaged(const QString &why)
{
    return PictureRead{QImage(), why};
}

// What a BMP's headers say against the file's length: nothing when they
// fit, else why not.
std::optional<QString> bmpSizesFault(const QByteArray &b)
{
    constexpr qsizetype kFileHeader = 14;
    const qint64 length = b.size();
    // The four bytes after the file header give the info header's size, which is read below before
    // its kind is known.
    if (length < kFileHeader + 4)
        return u"the file ends inside its header (%1 bytes)"_s.arg(length);
    const qint64 fileSize = le32(b, 2);
    if (fileSize > length)
        return u"the file is %1 bytes long, but its header says %2"_s.arg(length).arg(fileSize);
    const qint64 pixelsAt = le32(b, 10);
    const quint32 infoSize = le32(b, kFileHeader);
    qint64 width = 0, height = 0, bitCount = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) {
        if (length < kFileHeader + 12)
            return u"the file ends inside its header (%1 bytes)"_s.arg(length);
        width = le16(b, 18);
        height = le16(b, 20);
        bitCount = le16(b, 24);
    } else if (infoSize >= 40) {
        if (length < kFileHeader + 40)
            return u"the file ends inside its header (%1 bytes)"_s.arg(length);
        // Signed, because a BMP stored top row first has a negative height; the pixel sum takes
        // absolute values.
        width = qint32(le32(b, 18));
        height = qint32(le32(b, 22));
        bitCount = le16(b, 28);
        compression = le32(b, 30);
        imageSize = le32(b, 34);
    } else {
        return std::nullopt; // no header of a kind we know: the decoder decides
    }
    // Uncompressed rows (plain or with bit fields) are padded to four
    // bytes; compressed pixels take the size the header gives.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    // Ten pixels of 24 bits are 240 bits: (240 + 31) / 32 * 4 gives 32 bytes a row, so five rows
    // take 160 and, from offset 54, end at byte 214.
    const qint64 pixels =
        uncompressed ? (bitCount * std::abs(width) + 31) / 32 * 4 * std::abs(height) : imageSize;
    if (pixelsAt + pixels > length)
        return u"its pixels end at byte %1, but the file is %2 bytes long"_s.arg(pixelsAt + pixels).arg(length);
    return std::nullopt;
}

} // namespace

PictureRead decodeWholePicture(const QByteArray &bytes)
{
    if (bytes.startsWith("BM")) {
        if (const auto fault = bmpSizesFault(bytes))
            return damaged(*fault);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString why = reader.errorString();
        return damaged(why.isEmpty() ? u"it cannot be decoded"_s : u"it cannot be decoded: "_s + why);
    }
    return PictureRead{image, QString()};
}

PictureRead readWholePicture(const QString &path)
{
    auto read = platform::readWholeFile(path, platform::kPictureFileLimit);
    if (const auto *why = std::get_if<platform::ReadFailure>(&read))
        return damaged(why->english());
    return decodeWholePicture(std::get<QByteArray>(read));
}

} // namespace report
