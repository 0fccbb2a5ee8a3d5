/*
 * Builds the shared QPrinter on the first call, then returns that same object.
 */
#include "ApplicationPrinter.h"

#include <QPrinter>

namespace report {

QPrinter &applicationPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace report
