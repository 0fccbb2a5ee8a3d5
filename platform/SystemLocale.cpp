#include "SystemLocale.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace platform {

QString dateSeparatorOf(const QString &shortDateFormat)
{
    // The first character that is no letter of a date field, no blank and
    // not part of a quoted literal.
    for (QChar c : shortDateFormat) {
        if (c.isPunct() && c != u'\'')
            return QString(c);
    }
    return u"/"_s;
}

QString systemDateSeparator()
{
    return dateSeparatorOf(QLocale::system().dateFormat(QLocale::ShortFormat));
}

} // namespace platform
