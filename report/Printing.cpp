#include "Printing.h"

#include "Output.h"
#include "common/ProgramInfo.h"
#include "platform/SystemLocale.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace report {

QPrinter &applicationPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QString printFileOf(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

void copyPrinterChoice(const QPrinter &from, QPrinter &to)
{
    to.setOutputFormat(from.outputFormat());
    if (from.outputFormat() == QPrinter::NativeFormat)
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setFullPage(from.fullPage());
    to.setCopyCount(from.copyCount());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
}

namespace {

QString &printerSetupPlace()
{
    static QString where;
    return where;
}

} // namespace

void setPrinterSetupPlace(const QString &where)
{
    printerSetupPlace() = where;
}

std::optional<QString> printPage(const Page &page, QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A printer without a file is what a machine without printers
        // offers; starting it would leave it stuck in its active state.
        if (printer.outputFileName().isEmpty())
            return u"ไม่พบเครื่องพิมพ์ (No printer is available) เลือกเครื่องพิมพ์หรือพิมพ์ลงไฟล์ได้ที่"_s
                   + (printerSetupPlace().isEmpty() ? u"การตั้งค่าเครื่องพิมพ์"_s : u' ' + printerSetupPlace());
        return writePdf(page, printer.outputFileName());
    }

    const auto checked = CheckedPage::check(page);
    if (const auto *missing = std::get_if<QString>(&checked))
        return *missing;

    // The page positions itself on the whole sheet; the printer's own
    // settings (paper, orientation, margins) are back as they were after.
    const QPageLayout previousLayout = printer.pageLayout();
    const bool previousFullPage = printer.fullPage();
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(page.orientation());

    std::optional<QString> error;
    QPainter painter;
    if (printer.isValid() && painter.begin(&printer)) {
        std::get<CheckedPage>(checked).draw(painter);
        if (!painter.end())
            error = u"การพิมพ์ไม่สำเร็จ (Printing on \"%1\" failed)"_s.arg(printer.printerName());
    } else {
        error = u"ไม่สามารถเริ่มพิมพ์ที่เครื่องพิมพ์ \"%1\" ได้ (Cannot start printing on \"%1\")"_s.arg(
            printer.printerName());
    }

    printer.setPageLayout(previousLayout);
    printer.setFullPage(previousFullPage);
    return error;
}

PrintContext printContextOf(const QWidget *widget, const QDate &today, const QString &caption)
{
    PrintContext context;
    context.today = today;
    context.dateSeparator = platform::systemDateSeparator();
    context.windowCaption = caption.isEmpty() ? widget->window()->windowTitle() : caption;
    return context;
}

bool setUpPrinter(QWidget *parent, QPrinter &printer, const QString &objectName)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(u"Printer Setup"_s);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // A set-up prints nothing: its confirming button says so.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(u"ตกลง"_s);
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace report
