#pragma once
// A picture file read and decoded whole, or why not.
//
// A picture file cut short still decodes with some formats' readers (a BMP
// cut anywhere in its pixels gives an image whose lower rows are left as
// they were in memory), so the file's own sizes are held against its
// length first: a BMP's file size (bfSize) and the end of its pixels (the
// pixel offset plus the rows its header gives) must lie within the file.
// The decoder's own error counts too. A file that is no regular file or is
// larger than platform::kPictureFileLimit is never read.

#include <QImage>
#include <QString>

namespace report {

struct PictureRead
{
    QImage image;  // null when the file is damaged
    QString fault; // why, in English (the system's or the decoder's words)
    bool ok() const { return fault.isEmpty(); }
};

PictureRead readWholePicture(const QString &path);

// The same check on a file's bytes.
PictureRead decodeWholePicture(const QByteArray &bytes);

} // namespace report
