#pragma once
// Printing a page: the application's one printer, which the printer-setup
// dialog configures and every report prints on, and the print itself.

#include "Output.h"
#include "Page.h"
#include "PrintContext.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace report {

QPrinter &applicationPrinter();

// The file a printer writes to when it prints into a PDF file (the set-up's
// "print to file", or a machine's only printer when it has none); empty for
// a real printer.
QString printFileOf(const QPrinter &printer);

// Gives `to` the printer, file and options that `from` is set to, so a
// print dialog can start from the program's printer without changing it.
void copyPrinterChoice(const QPrinter &from, QPrinter &to);

// Prints the checked page at once on the printer. A printer that writes a
// PDF file gets the file through the safe writer (an old file is replaced
// whole or not at all). The printer is idle afterwards, whatever the
// outcome, with its own settings as they were, so the next print goes
// wherever the user points it.
platform::Result<void> printPage(const CheckedPage &page, QPrinter &printer);

// Where the program's printer is set up ("Setup ของแท็บฤกษ์รับเหรียญ"), for
// the message of a print that finds no printer; the program says it once.
void setPrinterSetupPlace(const QString &where);

// What a tab's page takes from the desktop: the day, the system's date
// separator and the title of the widget's window (or the caption given).
PrintContext printContextOf(const QWidget *widget, const QDate &today, const QString &caption = QString());

// The printer set-up: the dialog that chooses the printer and its options
// and confirms with OK. Returns true when the user confirmed. Where the
// system's own dialog shows only the system's printers (Windows) and there
// is none, the user is told so and may choose a PDF file for the prints
// instead (gui::confirm, then askPdfPath).
bool setUpPrinter(QWidget *parent, QPrinter &printer, const QString &objectName);

// Readies a printer for the print dialog of this system. Windows' own
// dialog shows only the system's printers and refuses a printer that
// writes PDF: such a printer is switched to the system's default printer.
// False when the dialog cannot be shown because the system has no printer
// at all; the printer is then left as it was.
bool readyForPrintDialog(QPrinter &printer);

// Asks where to save a PDF file: the save dialog, in the user's documents
// folder (the home folder when there is none) with the name proposed; a
// name without an ending gets ".pdf". Empty when the user cancelled.
QString askPdfPath(QWidget *parent, const QString &suggestedName);

// Replaces the question (for tests; Windows shows its own dialog, which a
// test cannot answer); returns the previous one. An empty function
// restores the dialog.
using PdfPathQuestion = std::function<QString(QWidget *parent, const QString &suggestedName)>;
PdfPathQuestion setPdfPathQuestion(PdfPathQuestion question);

// The question for a machine without printers, in Thai and English, with
// what the user may do instead (`instead`, a question in Thai).
QString noPrinterQuestion(const QString &instead);

} // namespace report
