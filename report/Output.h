#pragma once
// Drawing a page and putting it out on an image or into a PDF file, without
// a window or a printer (Printing.h and PreviewWindow.h add those).
//
// Every way out of the report layer starts from a CheckedPage: the one
// place where every picture of the page is loaded and checked. When one
// cannot be loaded there is no checked page, nothing is drawn, written,
// printed or previewed, and the error names the file. Every output gives
// its error back the same way, as the message or nothing on success; the
// window that asked shows it.

#include "Page.h"
#include "PictureSet.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <variant>

class QPainter;

namespace report {

class CheckedPage
{
public:
    // The page with all its pictures loaded, or the message naming the
    // first picture that cannot be loaded from the program's folder
    // (missing or damaged), or the character of its texts that no
    // installed font can draw (checkFontsCover).
    static std::variant<CheckedPage, QString> check(const Page &page);

    const Page &page() const { return m_page; }

    // Draws the page on a painter whose device is a whole A4 sheet (printer
    // paper, PDF page, image), at the device's own resolution.
    void draw(QPainter &painter) const;

private:
    CheckedPage(const Page &page, PictureSet pictures);

    Page m_page;
    PictureSet m_pictures;
};

// The page as an image of the whole sheet at the given resolution.
std::optional<QString> renderImage(const Page &page, int dotsPerInch, QImage &image);

// The page as the bytes of a one-page PDF file.
std::optional<QString> renderPdf(const Page &page, QByteArray &pdf);

// Writes the page as a one-page PDF file through the safe writer.
std::optional<QString> writePdf(const Page &page, const QString &path);

} // namespace report
