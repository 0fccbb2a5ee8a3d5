#pragma once
// The fonts of the reports. The pages name the fonts the reports were laid
// out with ("CordiaUPC" for Thai, "Verdana" for the stars); where one is not
// installed an installed font of the same kind stands in for it, at a size
// that keeps the text in its place on the page.

#include <QFont>
#include <QString>

#include <optional>

namespace report {

class Page;

// Registers the stand-in families with QFont (once; later calls do nothing),
// so that every QFont naming a report font finds an installed one. The
// fonts in the "fonts" folder beside the program (the Windows package's
// free Thai fonts) are added to the application's fonts first.
void installFontSubstitutes();

// Adds every TrueType and OpenType font of the folder to the application's
// fonts; gives how many were added.
int addProgramFonts(const QString &folder);

// The font of a text item for drawing at true points on any device: the
// family as named, or its stand-in at the stand-in's size factor.
QFont reportFont(const QString &family, qreal pointSize, bool bold = false,
                 bool underline = false);

// Whether the fonts a page's texts are drawn with (the report font or the
// font Qt falls back on for a character) have a glyph for every character
// they draw: nothing when they do; else the message, Thai then English,
// that names the font, the character and the font package to install
// (without a Thai font every text would print as boxes). Answers are kept
// per font and character, so a page checks quickly once its fonts have
// been asked about.
std::optional<QString> checkFontsCover(const Page &page);

// The same for the Thai report font and every Thai letter, mark and digit
// and the Latin digits and letters: the program's check at its start.
std::optional<QString> checkReportFonts();

// The font package that supplies a report font (Debian's names).
QString fontPackage(const QString &family);

} // namespace report
