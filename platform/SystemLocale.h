#pragma once
// What the system's regional settings say that the pages use.

#include <QString>

namespace platform {

// The separator of the system's short date format ("/" in "dd/MM/yyyy",
// "." in "dd.MM.yyyy"); "/" when the format has no separator character
// (only letters and blanks).
QString systemDateSeparator();

// The same for a given short date format (tests).
QString dateSeparatorOf(const QString &shortDateFormat);

} // namespace platform
