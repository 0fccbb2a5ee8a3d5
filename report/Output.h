#pragma once
// Drawing a page and putting it out on an image or into a PDF file, without
// a window or a printer (Printing.h and PreviewWindow.h add those).
//
// Every output first checks that every picture of the page can be loaded;
// when one cannot, nothing is drawn, written or printed and the error names
// the file. Errors come back as values: the window that asked shows them.

#include "Page.h"

#include <QImage>
#include <QString>

#include <optional>

class QPainter;

namespace report {

// The first picture of the page that cannot be loaded from the program's
// folder (the current directory), or nothing when all can.
std::optional<QString> findMissingPicture(const Page &page);

// Draws the page on a painter whose device is a whole A4 sheet (printer
// paper, PDF page, image), at the device's own resolution. Pictures that
// cannot be loaded are left out (callers check first).
void renderPage(const Page &page, QPainter &painter);

// The page as an image of the whole sheet at the given resolution.
std::optional<QImage> renderImage(const Page &page, int dotsPerInch, QString *error = nullptr);

// The page as the bytes of a one-page PDF file; nothing, with the message,
// when a picture is missing or the page cannot be drawn.
std::optional<QByteArray> renderPdf(const Page &page, QString *error = nullptr);

// Writes the page as a one-page PDF file through the safe writer. Returns an error message, or nothing
// on success.
std::optional<QString> writePdf(const Page &page, const QString &path);

} // namespace report
