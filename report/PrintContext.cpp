/*
 * Joins day, month and a year already given as text: 5 March with "/" and "2567" ends in
 * 05/03/2567.
 */
#include "PrintContext.h"

using namespace Qt::StringLiterals;

namespace report {

QString dateLine(const PrintContext &context, const QString &year)
{
    const QString sep = context.dateSeparator;
    return u"วันที่ "_s + u"%1"_s.arg(context.today.day(), 2, 10, QLatin1Char('0')) + sep
           + u"%1"_s.arg(context.today.month(), 2, 10, QLatin1Char('0')) + sep + year;
}

} // namespace report
