#pragma once
// Printing a page: the application's one printer, which the printer-setup
// dialog configures and every report prints on, and the print itself.

#include "Page.h"

#include <QString>

#include <optional>

class QPrinter;

namespace report {

QPrinter &applicationPrinter();

// Prints the page at once on the printer. Every picture is checked first:
// a missing one prints nothing. Returns an error message, or nothing on
// success. The printer's own settings are as they were afterwards.
std::optional<QString> printPage(const Page &page, QPrinter &printer);

} // namespace report
