#include "Output.h"

#include "PageRenderer.h"
#include "PictureSet.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// PDF pages are drawn at this resolution; pictures and text are sharp on
// any printer the file is later printed on.
constexpr int pdfDotsPerInch = 600;

QPageLayout::Orientation orientationOf(const Page &page)
{
    return page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

QString cannotWriteMessage(const QString &path, const QString &reason)
{
    return u"ไม่สามารถบันทึกไฟล์ \"%1\" ได้ (Cannot write file \"%1\": %2)"_s.arg(
        QDir::toNativeSeparators(path), reason);
}

} // namespace

QString missingPictureMessage(const QString &pictureName)
{
    return u"ไม่สามารถเปิดไฟล์ภาพ \"%1\" ได้ (Cannot open file \"%1\")"_s.arg(pictureName);
}

std::optional<QString> findMissingPicture(const Page &page)
{
    return PictureSet::load(page).missing();
}

void renderPage(const Page &page, QPainter &painter)
{
    PageRenderer::forPainter(page, painter).render(painter, PictureSet::load(page));
}

std::optional<QImage> renderImage(const Page &page, int dotsPerInch, QString *error)
{
    const PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing()) {
        if (error)
            *error = missingPictureMessage(*missing);
        return std::nullopt;
    }
    const QSizeF sheet = PageRenderer::sheetSizeMm(page);
    QImage image(qRound(sheet.width() / 25.4 * dotsPerInch), qRound(sheet.height() / 25.4 * dotsPerInch),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::forPainter(page, painter).render(painter, pictures);
    painter.end();
    return image;
}

std::optional<QString> writePdf(const Page &page, const QString &path)
{
    const PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing())
        return missingPictureMessage(*missing);

    // Written beside the target and put in its place only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWriteMessage(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(pdfDotsPerInch);
        // No margins: the page places its items itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientationOf(page), QMarginsF()));
        writer.setCreator(u"TOVANE - Zuvuruv"_s);
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return cannotWriteMessage(path, file.errorString());
        }
        PageRenderer::forPainter(page, painter).render(painter, pictures);
        painter.end();
    }
    if (!file.commit())
        return cannotWriteMessage(path, file.errorString());
    return std::nullopt;
}

std::optional<QString> printPage(const Page &page, QPrinter &printer)
{
    const PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing())
        return missingPictureMessage(*missing);

    // The page positions itself on the whole sheet; the printer's own
    // settings (paper, orientation, margins) are back as they were after.
    const QPageLayout previousLayout = printer.pageLayout();
    const bool previousFullPage = printer.fullPage();
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientationOf(page));

    std::optional<QString> error;
    QPainter painter;
    if (painter.begin(&printer)) {
        PageRenderer::forPainter(page, painter).render(painter, pictures);
        if (!painter.end())
            error = u"การพิมพ์ไม่สำเร็จ (Printing on \"%1\" failed)"_s.arg(printer.printerName());
    } else {
        // A machine without printers gives a PDF printer without a file.
        const QString name = printer.outputFormat() == QPrinter::PdfFormat
                                 ? QDir::toNativeSeparators(printer.outputFileName())
                                 : printer.printerName();
        error = name.isEmpty()
                    ? u"ไม่พบเครื่องพิมพ์ (No printer is available)"_s
                    : u"ไม่สามารถเริ่มพิมพ์ที่เครื่องพิมพ์ \"%1\" ได้ (Cannot start printing on \"%1\")"_s.arg(name);
    }

    printer.setPageLayout(previousLayout);
    printer.setFullPage(previousFullPage);
    return error;
}

} // namespace report
