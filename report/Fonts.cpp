#include "Fonts.h"

#include <QFontInfo>
#include <QHash>
#include <QStringList>

#include <mutex>

using namespace Qt::StringLiterals;

namespace report {

namespace {

struct Substitute
{
    QString family;
    qreal sizeFactor; // the stand-in's point size for one point of the original
    int stretch = 100; // the stand-in's width, in percent of its own
};

struct Substitution
{
    QString family;
    QList<Substitute> substitutes; // first installed one wins
};

// CordiaUPC is a narrow looped Thai face whose letters are small for their
// point size: the report layouts put 14 pt headings in boxes about 115 px
// wide and let a 12 pt line of 65 dots end before a picture at 289 px. Every
// Thai font of the TLWG set drawn at the same point size overruns those
// boxes (the auspice title at 22 pt bold would need 570 to 710 px of the
// 515 it has). Umpush is TLWG's narrow looped sans
// in the same style, and TLWG's own fontconfig rule draws "Cordia" as Umpush
// scaled to 0.65. We take 0.62, drawn at 92 % of its width: CordiaUPC is
// narrow for its height, and at that width the envelope's first line ends
// before the stem picture and its giver line before the logo, "วันที่" keeps
// a gap before the first time, as in CordiaUPC, and the headings keep their
// boxes (tests/pages checks every page). Garuda (a slightly narrower cut of
// the same idea) stands in where Umpush is missing, at the factor that
// gives it the same widths.
//
// Verdana (the stars) becomes DejaVu Sans, a wide humanist sans like it with
// similar widths and heights, at the same size.
const QList<Substitution> &substitutions()
{
    static const QList<Substitution> table{
        {u"CordiaUPC"_s, {{u"Umpush"_s, 0.62, 92}, {u"Garuda"_s, 0.645, 92}}},
        {u"Verdana"_s, {{u"DejaVu Sans"_s, 1.0}}},
    };
    return table;
}

Substitute standIn(const QString &family, const QString &resolvedFamily)
{
    if (resolvedFamily.compare(family, Qt::CaseInsensitive) == 0)
        return {family, 1.0};
    for (const Substitution &substitution : substitutions()) {
        if (substitution.family.compare(family, Qt::CaseInsensitive) != 0)
            continue;
        for (const Substitute &substitute : substitution.substitutes) {
            if (substitute.family.compare(resolvedFamily, Qt::CaseInsensitive) == 0)
                return substitute;
        }
    }
    return {resolvedFamily, 1.0};
}

} // namespace

void installFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const Substitution &substitution : substitutions()) {
            QStringList families;
            for (const Substitute &substitute : substitution.substitutes)
                families << substitute.family;
            QFont::insertSubstitutions(substitution.family, families);
        }
    });
}

QFont reportFont(const QString &family, qreal pointSize, bool bold, bool underline)
{
    installFontSubstitutes();
    QFont font(family);
    font.setBold(bold);
    font.setUnderline(underline);
    // Unhinted outlines keep the same advances at every resolution, so a
    // page lays out alike on the screen preview, the PDF and the printer.
    font.setHintingPreference(QFont::PreferNoHinting);

    // Which family a name resolves to depends only on the name and style;
    // the answer is cached per family and weight.
    static QHash<QString, Substitute> standIns;
    const QString key = family + (bold ? u"|b"_s : u"|r"_s);
    auto found = standIns.constFind(key);
    if (found == standIns.constEnd()) {
        font.setPointSizeF(12);
        found = standIns.insert(key, standIn(family, QFontInfo(font).family()));
    }
    font.setPointSizeF(pointSize * found->sizeFactor);
    if (found->stretch != 100)
        font.setStretch(found->stretch);
    return font;
}

} // namespace report
