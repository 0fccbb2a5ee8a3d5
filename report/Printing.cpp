/*
 * Prints a checked page, either as a PDF through writePdf or with QPainter on a real printer, and
 * lets the user set up the target. The shared printer, the wording of where it is set up and the
 * question for a PDF path each live in a function-local static, built on first use. The set-up
 * runs readyForPrintDialog first, which decides between the print dialog and the offer of a PDF
 * file. A printer left in PDF format then sends printPage down its PDF branch.
 */
#include "Printing.h"

#include "Output.h"
#include "common/ProgramInfo.h"
#include "gui/HandlerGuard.h"
#include "platform/SystemLocale.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace report {

QPrinter &applicationPrinter()
{
    // Built on the first call, since a QPrinter must not be created before the application object.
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
    // A printer name matters only for the native format; in PDF format the file name below names
    // the target.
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

platform::Result<void> printPage(const CheckedPage &checked, QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A printer without a file is what a machine without printers
        // offers; starting it would leave it stuck in its active state.
        if (printer.outputFileName().isEmpty())
            return platform::Result<void>::failure(
                u"ไม่พบเครื่องพิมพ์ (No printer is available) เลือกเครื่องพิมพ์หรือพิมพ์ลงไฟล์ได้ที่"_s
                + (printerSetupPlace().isEmpty() ? u"การตั้งค่าเครื่องพิมพ์"_s : u' ' + printerSetupPlace()));
        // Only the file name is taken from the printer; it is neither started nor changed here, so
        // there is nothing to put back.
        return writePdf(checked, printer.outputFileName());
    }
    const Page &page = checked.page();

    // The page positions itself on the whole sheet; the printer's own
    // settings (paper, orientation, margins) are back as they were after.
    const QPageLayout previousLayout = printer.pageLayout();
    const bool previousFullPage = printer.fullPage();
    // Full page puts the painter's origin at the paper's corner instead of the margin's.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(page.orientation());

    platform::Result<void> outcome;
    QPainter painter;
    if (printer.isValid() && painter.begin(&printer)) {
        checked.draw(painter);
        // Ended by hand: the painter's destructor would run only after the settings below are put
        // back, and could not report a failure.
        if (!painter.end())
            outcome = platform::Result<void>::failure(
                u"การพิมพ์ไม่สำเร็จ (Printing on \"%1\" failed)"_s.arg(printer.printerName()));
    } else {
        outcome = platform::Result<void>::failure(
            u"ไม่สามารถเริ่มพิมพ์ที่เครื่องพิมพ์ \"%1\" ได้ (Cannot start printing on \"%1\")"_s.arg(
                printer.printerName()));
    }

    printer.setPageLayout(previousLayout);
    printer.setFullPage(previousFullPage);
    return outcome;
}

PrintContext printContextOf(const QWidget *widget, const QDate &today, const QString &caption)
{
    PrintContext context;
    context.today = today;
    context.dateSeparator = platform::systemDateSeparator();
    // A given caption wins; the widget is asked only without one, and then for the title of its
    // top-level window.
    context.windowCaption = caption.isEmpty() ? widget->window()->windowTitle() : caption;
    return context;
}

bool readyForPrintDialog(QPrinter &printer)
{
#ifdef Q_OS_WIN
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return true;
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    // Read back instead of assumed, because the switch may not take.
    return printer.outputFormat() == QPrinter::NativeFormat;
#else
    // Qt's own dialog shows the system's printers and printing to a file
    // alike, and works without any printer.
    Q_UNUSED(printer);
    return true;
#endif
}

QString noPrinterQuestion(const QString &instead)
{
    return u"ไม่พบเครื่องพิมพ์ในเครื่องนี้ (No printer is installed)\n"_s + instead;
}

namespace {

QString pdfPathDialog(QWidget *parent, const QString &suggestedName)
{
    QFileDialog dialog(parent, u"บันทึกเป็น PDF"_s);
    dialog.setObjectName(u"savePdfDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(u"PDF (*.pdf)"_s);
    // A name given without an ending gets ".pdf"; the dialog then asks
    // before it replaces a file of that name.
    dialog.setDefaultSuffix(u"pdf"_s);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    dialog.setDirectory(folder);
    // Selected after the folder is set, so that a bare file name is taken within it.
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

PdfPathQuestion &pdfPathQuestion()
{
    // Starts as the real dialog; setPdfPathQuestion swaps what is stored here, and askPdfPath
    // calls whatever stands here at that moment.
    static PdfPathQuestion question = pdfPathDialog;
    return question;
}

} // namespace

QString askPdfPath(QWidget *parent, const QString &suggestedName)
{
    return pdfPathQuestion()(parent, suggestedName);
}

PdfPathQuestion setPdfPathQuestion(PdfPathQuestion question)
{
    PdfPathQuestion previous = pdfPathQuestion();
    // An empty function is never stored, so askPdfPath has something to call. Passing the returned
    // previous question back in undoes a replacement.
    pdfPathQuestion() = question ? std::move(question) : PdfPathQuestion(pdfPathDialog);
    return previous;
}

bool setUpPrinter(QWidget *parent, QPrinter &printer, const QString &objectName)
{
    if (!readyForPrintDialog(printer)) {
        // Without a printer the prints may still go into a PDF file, as
        // the dialog's "print to file" does where it is offered.
        if (!gui::confirm(parent, noPrinterQuestion(u"ต้องการให้การพิมพ์บันทึกลงแฟ้ม PDF แทนหรือไม่"_s)))
            return false;
        // Only the last part of the current file is proposed, so "/out/may.pdf" becomes "may.pdf";
        // a printer without a file gets "page.pdf".
        const QString path = askPdfPath(parent, printFileOf(printer).isEmpty()
                                                    ? u"page.pdf"_s
                                                    : QFileInfo(printFileOf(printer)).fileName());
        if (path.isEmpty())
            return false;
        // Reached only after both answers, so declining or cancelling sets neither format nor
        // file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }

    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(u"Printer Setup"_s);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // A set-up prints nothing: its confirming button says so.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        // A native print dialog holds no Qt button box, and then its button keeps its own text.
        if (QAbstractButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(u"ตกลง"_s);
    }
    return dialog.exec() == QDialog::Accepted;
}

} // namespace report
