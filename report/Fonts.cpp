#include "Fonts.h"

#include "Page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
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

int addProgramFonts(const QString &folder)
{
    int added = 0;
    const QDir fonts(folder);
    for (const QString &name : fonts.entryList({u"*.ttf"_s, u"*.otf"_s}, QDir::Files)) {
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0)
            ++added;
    }
    return added;
}

void installFontSubstitutes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The free Thai fonts the Windows installer puts beside the program
        // stand in where the system lacks CordiaUPC.
        if (QCoreApplication::instance())
            addProgramFonts(QCoreApplication::applicationDirPath() + u"/fonts"_s);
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

namespace {

// Which characters the fonts drawing a report font have a glyph for, asked
// once per font and character.
class Coverage
{
public:
    static Coverage &instance()
    {
        static Coverage coverage;
        return coverage;
    }

    bool covers(const QString &family, bool bold, char32_t c)
    {
        const QMutexLocker lock(&m_mutex);
        const QString font = family + (bold ? u"|b"_s : u"|r"_s);
        Font &known = m_fonts[font];
        const auto found = known.characters.constFind(c);
        if (found != known.characters.constEnd())
            return *found;
        // The metrics answer for the font and the fonts Qt falls back on
        // for the character: what a painter draws it with.
        if (!known.metrics)
            known.metrics.emplace(reportFont(family, 12, bold));
        const bool covered = known.metrics->inFontUcs4(c);
        known.characters.insert(c, covered);
        return covered;
    }

private:
    struct Font
    {
        std::optional<QFontMetricsF> metrics;
        QHash<char32_t, bool> characters;
    };
    QMutex m_mutex;
    QHash<QString, Font> m_fonts;
};

bool isThai(char32_t c)
{
    return c >= 0x0E00 && c <= 0x0E7F;
}

bool needsGlyph(char32_t c)
{
    return !QChar::isSpace(c) && QChar::category(c) != QChar::Other_Control
           && QChar::category(c) != QChar::Other_Format;
}

QString uncoveredMessage(const QString &family, char32_t c)
{
    const QString character = QString::fromUcs4(&c, 1);
    const QString package = fontPackage(family);
    return (isThai(c) ? u"ไม่มีแบบอักษรภาษาไทยสำหรับพิมพ์รายงาน"_s : u"ไม่มีแบบอักษรสำหรับพิมพ์รายงาน"_s)
           + u": แบบอักษร \"%1\" ไม่มีตัวอักษร \"%2\" (U+%3) จึงไม่ได้พิมพ์หรือบันทึกรายงาน"
             " กรุณาติดตั้งแพ็กเกจแบบอักษร %4 (No usable font for the report: the font \"%1\" has no glyph for"
             " \"%2\" (U+%3), so nothing was printed or written; install the font package %4)"_s.arg(
                 family, character, QString::number(c, 16).toUpper().rightJustified(4, u'0'), package);
}

// The text's Thai characters or its others: a missing Thai font is named
// as such even when the digits before them are missing too.
std::optional<QString> checkText(const QString &family, bool bold, const QString &text, bool thai)
{
    for (const char32_t c : text.toUcs4()) {
        if (isThai(c) == thai && needsGlyph(c) && !Coverage::instance().covers(family, bold, c))
            return uncoveredMessage(family, c);
    }
    return std::nullopt;
}

} // namespace

QString fontPackage(const QString &family)
{
    if (family.compare(u"Verdana"_s, Qt::CaseInsensitive) == 0)
        return u"fonts-dejavu-core"_s;
    return u"fonts-thai-tlwg"_s;
}

std::optional<QString> checkFontsCover(const Page &page)
{
    for (const bool thai : {true, false}) {
        for (const Item &item : page.items()) {
            if (item.kind != ItemKind::Text || !item.visible)
                continue;
            if (auto uncovered = checkText(item.fontFamily, item.bold, item.caption, thai))
                return uncovered;
        }
    }
    return std::nullopt;
}

std::optional<QString> checkReportFonts()
{
    // Every Thai letter, vowel, tone mark and digit, and the Latin digits
    // and letters of the dates.
    static const QString thai = [] {
        QString text;
        for (char16_t c = 0x0E01; c <= 0x0E3A; ++c)
            text += QChar(c);
        for (char16_t c = 0x0E3F; c <= 0x0E5B; ++c)
            text += QChar(c);
        return text;
    }();
    static const QString latin = u"0123456789.:-() ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s;
    // The regular weight only: its bold comes from the same package, and
    // loading more fonts here would slow every start; each page checks its
    // own fonts before it goes out.
    if (auto uncovered = checkText(u"CordiaUPC"_s, false, thai, true))
        return uncovered;
    return checkText(u"CordiaUPC"_s, false, latin, false);
}

} // namespace report
