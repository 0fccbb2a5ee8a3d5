#pragma once
// The fonts of the reports. The pages name the fonts the reports were laid
// out with ("CordiaUPC" for Thai, "Verdana" for the stars); where one is not
// installed an installed font of the same kind stands in for it, at a size
// that keeps the text in its place on the page.

#include <QFont>
#include <QString>

namespace report {

// Registers the stand-in families with QFont (once; later calls do nothing),
// so that every QFont naming a report font finds an installed one.
void installFontSubstitutes();

// The font of a text item for drawing at true points on any device: the
// family as named, or its stand-in at the stand-in's size factor.
QFont reportFont(const QString &family, qreal pointSize, bool bold = false,
                 bool underline = false);

} // namespace report
