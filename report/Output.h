#pragma once
// Drawing a page and putting it out: on an image, into a PDF file, straight
// to a printer, or into a preview window.
//
// Every output first checks that every picture of the page can be loaded;
// when one cannot, nothing is drawn, written or printed and the error names
// the file. Errors come back as values: the window that asked shows them.

#include "Page.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;
class QPrinter;

namespace report {

// The message for a picture that cannot be loaded, naming the file.
QString missingPictureMessage(const QString &pictureName);

// The first picture of the page that cannot be loaded from the program's
// folder (the current directory), or nothing when all can.
std::optional<QString> findMissingPicture(const Page &page);

// Draws the page on a painter whose device is a whole A4 sheet (printer
// paper, PDF page, image), at the device's own resolution. Pictures that
// cannot be loaded are left out (callers check first).
void renderPage(const Page &page, QPainter &painter);

// The page as an image of the whole sheet at the given resolution.
std::optional<QImage> renderImage(const Page &page, int dotsPerInch, QString *error = nullptr);

// Writes the page as a one-page PDF. Returns an error message, or nothing
// on success.
std::optional<QString> writePdf(const Page &page, const QString &path);

// Prints the page at once on the printer. Returns an error message, or
// nothing on success.
std::optional<QString> printPage(const Page &page, QPrinter &printer);

// The report window: "Page Preview", with zoom, print (on the
// application's printer) and save as PDF. Created hidden; showPage shows it.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewWindow(const QString &objectName, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Shows the page; returns an error message (and shows nothing) when a
    // picture cannot be loaded.
    std::optional<QString> showPage(const Page &page);

    const Page *page() const;

private:
    struct Private;
    Private *d;
};

} // namespace report
