#include "Printing.h"

#include "PageRenderer.h"
#include "PictureSet.h"
#include "common/ProgramInfo.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

using namespace Qt::StringLiterals;

namespace report {

QPrinter &applicationPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

std::optional<QString> printPage(const Page &page, QPrinter &printer)
{
    const PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing())
        return common::missingPictureMessage(*missing);

    // The page positions itself on the whole sheet; the printer's own
    // settings (paper, orientation, margins) are back as they were after.
    const QPageLayout previousLayout = printer.pageLayout();
    const bool previousFullPage = printer.fullPage();
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(page.orientation());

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
