#pragma once
// The picture set that lies in the program's folder: every bitmap that the
// program loads by name, drawn with QPainter.
//
// Each picture has a box: the size, in units of 96 per inch, at which the
// program shows or prints it. The bitmap is drawn at kScale times its box,
// so a picture stretched into its box prints sharp at 600 dpi, and its
// resolution is stored in the file (96 × kScale per inch) so that a viewer
// that honours it shows the picture at its box size.
//
// File names have one canonical case: the base name as the program spells
// it most (upper-case letter codes "O1", "BS0", "C45"; lower-case words
// "ground", "ok", "portrait1") and the extension ".bmp". The program looks
// pictures up without regard to case, so "OS0.bmp" also serves "os0.bmp"
// and "OS0.BMP", and "ok.bmp" serves "ok.BMP" and "OK.BMP".

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace tools::pictures {

constexpr int kScale = 8;

class PictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Every file name of the set (with ".bmp"), in canonical case.
QStringList pictureFileNames();

// The canonical spelling of a file name given in any letter case, or an
// empty text when the set has no such picture.
QString canonicalFileName(const QString &fileName);

// The picture's box in units of 96 per inch; an invalid size for an unknown
// name.
QSize pictureBox(const QString &fileName);

// Draws the picture of a file name (any case). Throws PictureError for an
// unknown name, or when a font or a character that it needs is missing
// (so that a build never ships boxes instead of characters).
QImage drawPicture(const QString &fileName);

} // namespace tools::pictures
