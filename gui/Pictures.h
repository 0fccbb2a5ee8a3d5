#pragma once
// Pictures that come with the program: bitmap files in the program's folder
// (the current directory once the program has started), found by name
// without regard to letter case.
//
// A picture that cannot be loaded is an error naming the file; the caller's
// handler stops there (inside the handler guard) and the control keeps the
// picture it had.

#include "common/Error.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStyle>

#include <optional>

class QLabel;

namespace gui {

class PictureError : public common::Error
{
public:
    // A picture that is not there.
    explicit PictureError(const QString &fileName);
    // A picture that is there but does not decode whole.
    PictureError(const QString &fileName, const QString &damage);
    const QString &fileName() const noexcept { return m_fileName; }

private:
    QString m_fileName;
};

// Loads a picture; throws PictureError when it is missing, or damaged: cut
// short, not a picture (report::readWholePicture).
QPixmap loadPicture(const QString &name);

// A button glyph from the program's folder; the style's fallback icon (or
// none) when it is not there (a glyph is decoration: its absence never
// stops anything).
QIcon glyphIcon(const QString &name, std::optional<QStyle::StandardPixmap> fallback = std::nullopt);

// Loads a picture into a picture control (stretched into its box).
void showPicture(QLabel *image, const QString &name);

} // namespace gui
