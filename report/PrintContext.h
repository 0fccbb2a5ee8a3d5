#pragma once
// What filling a report page takes from outside the tab's state: the
// day, the system's date separator and the main window's title.

#include <QDate>
#include <QString>

namespace report {

struct PrintContext
{
    QDate today;
    QString dateSeparator = QStringLiteral("/");
    QString windowCaption; // the main window's title, for the credit line
};

// The pages' date line: "วันที่ " + day and month as two digits, each
// followed by the separator, then the (Buddhist) year.
QString dateLine(const PrintContext &context, const QString &year);

} // namespace report
