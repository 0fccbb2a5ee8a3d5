#pragma once
// Drawing a page and putting it out on an image or into a PDF file, without
// a window or a printer (Printing.h and PreviewWindow.h add those).
//
// Every way out of the report layer takes a CheckedPage: CheckedPage::check
// is the one place where every picture of the page is loaded and checked,
// once. When one cannot be loaded there is no checked page, nothing is
// drawn, written, printed or previewed, and the error names the file. Every
// output gives its outcome back the same way, as a platform::Result; the
// window that asked shows the message.

#include "Page.h"
#include "PictureSet.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QImage>
#include <QString>


class QPainter;

namespace report {

class CheckedPage
{
public:
    // The page with all its pictures loaded, or the message naming the
    // first picture that cannot be loaded from the program's folder
    // (missing or damaged), or the character of its texts that no
    // installed font can draw (checkFontsCover).
    static platform::Result<CheckedPage> check(const Page &page);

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
QImage renderImage(const CheckedPage &page, int dotsPerInch);

// The page as the bytes of a one-page PDF file.
platform::Result<QByteArray> renderPdf(const CheckedPage &page);

// A page not yet checked, checked and made the bytes of a PDF file.
platform::Result<QByteArray> pdfOf(const Page &page);

// Writes the page as a one-page PDF file through the safe writer.
platform::Result<void> writePdf(const CheckedPage &page, const QString &path);

} // namespace report
