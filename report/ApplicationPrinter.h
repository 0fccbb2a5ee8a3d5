#pragma once
// The application's one printer: the printer-setup dialog configures it and
// every report prints on it.

class QPrinter;

namespace report {

QPrinter &applicationPrinter();

} // namespace report
