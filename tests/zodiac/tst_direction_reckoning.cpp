/*
 * Checks the direction calculations, which work on a DirectionState made only of texts: a routine
 * reads some fields, such as a degree or a branch number, and writes its result into others. Small
 * reference functions work out branches, sectors and pictures in whole tenths of a degree, and
 * sweeps from 0 to 360 compare the routines with them. Tables add the ends of the ranges, values
 * between two tenths and texts that are not numbers. Other tests compare whole states field by
 * field to show that nothing else was written, so they depend on the field table being complete,
 * which the first test checks.
 */
#include <QtTest>

#include "zodiac/Conversion.h"
#include "zodiac/DirectionReckoning.h"
#include "zodiac/DirectionState.h"

#include <utility>

using namespace Qt::StringLiterals;
using zodiac::ConversionError;
using zodiac::Direction;
using zodiac::DirectionState;

// Lets Direction be used as a column type in the data tables. It has to stand outside any
// namespace and before the first addColumn or QFETCH with that type.
Q_DECLARE_METATYPE(Direction)

namespace {

// Put into output fields before a call, so a test can tell a field that was cleared from one that
// was not written at all.
const QString kUntouched = u"untouched"_s;
const QString kBroken = u"เป็นทิศแตกสลาย"_s;
const QString kDemon = u"เป็นทิศอสูร"_s;
// When both conditions hold, the second word is appended after a comma without repeating the
// beginning "เป็นทิศ". A lone demon status has that beginning.
const QString kBrokenAndDemon = u"เป็นทิศแตกสลาย, อสูร"_s;
const QString kDeclining = u"เป็นทิศถดถอย"_s;

QString code(int n)
{
    return QString::number(n);
}

// A degree given in tenths, written as the tab writes degrees: "45", "0.1".
QString degreeText(int tenths)
{
    // Whole tenths keep the sweeps exact, as adding 0.1 again and again in a double would drift.
    // 3599 becomes "359.9" and 450 becomes "45". Only values from 0 up work: -5 would give "0.-5".
    return tenths % 10 == 0 ? QString::number(tenths / 10)
                            : u"%1.%2"_s.arg(tenths / 10).arg(tenths % 10);
}

// The order must match zodiac::kDirections, because directionViews pairs the two lists by index.
const QStringList kDirectionNames = {u"backofhome"_s, u"prominent"_s, u"perform"_s};

// The branches of a degree in tenths, worked out from the sector rule:
// branch n owns the sector around (n − 1) × 30; edges carry a shared zone
// of edge ± 0.5, widened to 134.5 – 142.5 and 314.5 – 322.5 at 135 and 315.
std::pair<QString, QString> branchesOf(int t)
{
    // The two wide zones are tested before the ordinary ones because they reach further on one
    // side: 142.0 lies 7 degrees above the edge at 135, outside ± 0.5, and still has both branches
    // 5 and 6.
    if (t >= 1345 && t <= 1425)
        return {u"5"_s, u"6"_s};
    if (t >= 3145 && t <= 3225)
        return {u"11"_s, u"12"_s};
    // Edges lie at 15, 45, ... 345 degrees, here in tenths. The two wide ones are skipped since
    // the checks above have dealt with them.
    for (int edge = 150; edge < 3600; edge += 300) {
        if (edge == 1350 || edge == 3150)
            continue;
        if (t >= edge - 5 && t <= edge + 5) {
            // The branch below the edge comes first. For 345 degrees, (3450 - 150) / 300 + 1 = 12,
            // and 12 % 12 + 1 wraps to 1, so the pair is 12 and 1.
            const int left = (edge - 150) / 300 + 1;
            return {code(left), code(left % 12 + 1)};
        }
    }
    // Adding 150 moves the sector start from 15 degrees before its centre to a multiple of 300.
    // 359.9 gives (3599 + 150) / 300 = 12, which % 12 turns into 0 and so into branch 1. The empty
    // second text means a single branch.
    return {code(((t + 150) / 300) % 12 + 1), QString()};
}

// The 15-degree sector of a degree in tenths, numbered by its centre 15 × k;
// an end x.5 belongs to the sector below it, except 352.5, which the north
// sector takes.
int sectorOf(int t)
{
    // Adding 74 rather than 75 puts the upper end into the lower sector: 7.5 gives 149 / 150 = 0,
    // while 7.6 gives 150 / 150 = 1. 352.5 would give 3599 / 150 = 23 by this rule, hence the
    // exception. From 352.6 on the quotient is 24, which wraps to 0.
    return t == 3525 ? 0 : ((t + 74) / 150) % 24;
}

// Pictures: blank around multiples of 30, corner pictures around 45, 135,
// 225 and 315, stems 10, 1, 2, 3, 4, 7, 8, 9 around the other eight.
QString pictureOf(int t)
{
    const int k = sectorOf(t);
    // Even sectors have their centre on a multiple of 30 and show no picture of their own.
    if (k % 2 == 0)
        return u"BS0.bmp"_s;
    const int centre = 15 * k;
    if (centre % 90 == 45)
        return u"C%1.bmp"_s.arg(centre);
    // Pairs of sector centre and stem. Of the twelve odd sectors the check above takes four, and
    // these eight are the rest. For 22.5 degrees the sector is (225 + 74) / 150 = 1, its centre 15
    // and the picture "OS10.bmp".
    const QList<std::pair<int, int>> stems = {{15, 10}, {75, 1},  {105, 2}, {165, 3},
                                              {195, 4}, {255, 7}, {285, 8}, {345, 9}};
    for (const auto &[c, stem] : stems) {
        if (c == centre)
            return u"OS%1.bmp"_s.arg(stem);
    }
    return QString();
}

QString fieldName(zodiac::DirectionMember member)
{
    // Looks a member pointer up in the field table to get its name. A member that is not listed
    // gives an empty text, which then fails the comparison with the expected name.
    for (const auto &field : DirectionState::fields()) {
        if (field.member == member)
            return field.name.toString();
    }
    return QString();
}

// A state whose three directions were typed as the given degrees.
DirectionState typedState(const QString &backofhome = u"0"_s, const QString &prominent = u"0"_s,
                          const QString &perform = u"0"_s)
{
    // The degrees default to "0" because IsCodeUsable reads all three typed degrees as numbers and
    // throws on an empty one. The degree holders are not set here, so tests can tell the two kinds
    // of field apart.
    DirectionState state;
    state.Editaspectbackofhome = backofhome;
    state.Editaspectprominent = prominent;
    state.Editaspectperform = perform;
    return state;
}

// Every field's caption, by name, to compare two states.
QMap<QString, QString> captions(const DirectionState &state)
{
    // Keyed by name, so a failed comparison covers the complete state. A member missing from the
    // field table would go unnoticed here, which is why fieldTable checks the table's size.
    QMap<QString, QString> map;
    for (const auto &field : DirectionState::fields())
        map.insert(field.name.toString(), state.*field.member);
    return map;
}

// A state with one more field, as a class that builds on DirectionState would have. Its own
// fields() hides the base's, so a lookup on this type searches the longer table, which takes in
// the inherited entries and adds the new one. The table is built once, on first use.
struct ExtendedState : DirectionState
{
    QString Labelyearstar;

    static const zodiac::StateFieldTable<ExtendedState> &fields()
    {
        static const auto table = zodiac::InheritFields<ExtendedState>(
            DirectionState::fields(), {ZODIAC_STATE_FIELD(ExtendedState, Labelyearstar)});
        return table;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with a partner ending in
// _data runs once for each row that partner adds, with a new call and a new state each time.
class TestDirectionReckoning : public QObject
{
    Q_OBJECT

private slots:
    // ---- The state ----------------------------------------------------------

    void fieldTable()
    {
        const auto &fields = DirectionState::fields();
        // Every member is listed (the state holds nothing but its texts)...
        QCOMPARE(sizeof(DirectionState), fields.size() * sizeof(QString));

        // ...under every name the reckoning uses, each once.
        QStringList expected = {
            u"Label_degree"_s, u"Label_zodiacbelow1"_s, u"Label_zodiacbelow2"_s,
            u"LabelUniversalElement"_s, u"LabelRasriUniversalElement"_s,
            u"LabelRasibonYearProcess"_s, u"Labelchongyear"_s, u"Labelevilyearmaster"_s,
            u"Labelevilyearmeans"_s, u"Labelevilyeartreasury"_s, u"LabelTidTodToy"_s,
            u"Labelclashcodeperson1"_s, u"Labelclashcodeperson2"_s,
            u"LabelclashcodeYearProcess"_s};
        // Each direction adds 4 fields of its own and 2 × 5 slot fields, 14 in all. With the 14
        // above and the 24 list labels below that makes 80 names.
        for (const QString &d : kDirectionNames) {
            expected << u"Editaspect"_s + d << u"ComboBoxaspect"_s + d
                     << u"Labelaspect"_s + d + u"status"_s << u"LabelTidTodToy"_s + d;
            for (const QString &slot : {u"1"_s, u"2"_s}) {
                for (const QString &kind : {u"code"_s, u"clashcode"_s, u"evilmastercode"_s,
                                            u"evilmeanscode"_s, u"eviltreasurycode"_s})
                    expected << u"Label"_s + kind + u"aspect"_s + d + slot;
            }
        }
        for (int k = 1; k <= 12; ++k)
            expected << u"Labelcanused%1"_s.arg(k) << u"Labelcannotused%1"_s.arg(k);

        QStringList names;
        for (const auto &field : fields)
            names << field.name.toString();
        // The order in the table is of no interest, so both lists are sorted. A name listed twice
        // still fails, since the lists would then differ.
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    void fieldsByName()
    {
        DirectionState state;
        // Each field gets a text of its own, so two entries that point to the same member are
        // found: the later one would have overwritten the earlier text.
        for (const auto &field : DirectionState::fields())
            state.*field.member = field.name.toString() + u"!"_s;
        for (const auto &field : DirectionState::fields()) {
            QString *byName = zodiac::FieldByName(state, field.name);
            QVERIFY(byName);
            QCOMPARE(*byName, field.name.toString() + u"!"_s);
        }
        // The loop writes and reads through the same table, so it would not notice two entries
        // with their names swapped. Reading the members directly ties the names to the real
        // fields.
        QCOMPARE(state.Labelcannotused12, u"Labelcannotused12!"_s);
        QCOMPARE(state.Labeleviltreasurycodeaspectperform2, u"Labeleviltreasurycodeaspectperform2!"_s);
        // An unknown name gives a null pointer, so a caller that builds names at run time has to
        // check before using the result.
        QVERIFY(zodiac::FieldByName(state, u"Labelcanused13") == nullptr);
        const DirectionState &constState = state;
        QCOMPARE(*zodiac::FieldByName(constState, u"Label_degree"), u"Label_degree!"_s);
    }

    void initialCaptions()
    {
        const DirectionState state;
        for (const auto &field : DirectionState::fields()) {
            const QString name = field.name.toString();
            QString expected;
            // The labels of the two lists start with their own name as caption, which is the mark
            // of a free slot. The degree holders start at "0", so they can be read as a number at
            // once, and the other fields start empty.
            if (name.startsWith(u"Labelcanused"_s) || name.startsWith(u"Labelcannotused"_s))
                expected = name;
            else if (name.startsWith(u"ComboBoxaspect"_s))
                expected = u"0"_s;
            QCOMPARE(state.*field.member, expected);
        }
    }

    void derivedStateExtendsTheTable()
    {
        ExtendedState state;
        QCOMPARE(ExtendedState::fields().size(), DirectionState::fields().size() + 1);
        *zodiac::FieldByName(state, u"Labelyearstar") = u"3"_s;
        *zodiac::FieldByName(state, u"Labelcodeaspectprominent1") = u"7"_s;
        QCOMPARE(state.Labelyearstar, u"3"_s);
        QCOMPARE(state.Labelcodeaspectprominent1, u"7"_s);
        QCOMPARE(*zodiac::FieldByName(state, u"Labelcanused1"), u"Labelcanused1"_s);
    }

    void directionViews()
    {
        QCOMPARE(zodiac::kDirections.size(), size_t(3));
        for (size_t i = 0; i < zodiac::kDirections.size(); ++i) {
            // A view gathers the member pointers of one direction, so the routines can serve all
            // three with the same code. One wrong pointer would mix up directions, so each is
            // traced back to its field name.
            const auto &view = zodiac::ViewOf(zodiac::kDirections[i]);
            const QString d = kDirectionNames[qsizetype(i)];
            QCOMPARE(view.direction, zodiac::kDirections[i]);
            QCOMPARE(view.name.toString(), d);
            QCOMPARE(fieldName(view.edit), u"Editaspect"_s + d);
            QCOMPARE(fieldName(view.degreeHolder), u"ComboBoxaspect"_s + d);
            QCOMPARE(fieldName(view.status), u"Labelaspect"_s + d + u"status"_s);
            QCOMPARE(fieldName(view.decline), u"LabelTidTodToy"_s + d);
            for (int s = 0; s < 2; ++s) {
                const auto &slot = view.slotFields[size_t(s)];
                const QString n = code(s + 1);
                QCOMPARE(fieldName(slot.code), u"Labelcodeaspect"_s + d + n);
                QCOMPARE(fieldName(slot.clash), u"Labelclashcodeaspect"_s + d + n);
                QCOMPARE(fieldName(slot.evilMaster), u"Labelevilmastercodeaspect"_s + d + n);
                QCOMPARE(fieldName(slot.evilMeans), u"Labelevilmeanscodeaspect"_s + d + n);
                QCOMPARE(fieldName(slot.evilTreasury), u"Labeleviltreasurycodeaspect"_s + d + n);
            }
        }
    }

    // ---- Branches of a degree ---------------------------------------------

    void zodiacBelow_data()
    {
        // The ranges have ends with one decimal: a branch alone runs to 14.4 and the shared zone
        // starts at 14.5. A value between the two, such as 14.45, belongs to neither and gives two
        // empty texts.
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<QString>("slot2");
        QTest::newRow("0") << u"0"_s << u"1"_s << QString();
        QTest::newRow("15") << u"15"_s << u"1"_s << u"2"_s;
        QTest::newRow("135") << u"135"_s << u"5"_s << u"6"_s;
        QTest::newRow("142.5") << u"142.5"_s << u"5"_s << u"6"_s;
        QTest::newRow("142.6") << u"142.6"_s << u"6"_s << QString();
        QTest::newRow("320") << u"320"_s << u"11"_s << u"12"_s;
        QTest::newRow("344.5") << u"344.5"_s << u"12"_s << u"1"_s;
        QTest::newRow("359.9") << u"359.9"_s << u"1"_s << QString();
        QTest::newRow("360") << u"360"_s << u"1"_s << QString();
        QTest::newRow("14.4") << u"14.4"_s << u"1"_s << QString();
        QTest::newRow("14.5") << u"14.5"_s << u"1"_s << u"2"_s;
        QTest::newRow("15.5") << u"15.5"_s << u"1"_s << u"2"_s;
        QTest::newRow("15.6") << u"15.6"_s << u"2"_s << QString();
        QTest::newRow("134.4") << u"134.4"_s << u"5"_s << QString();
        QTest::newRow("134.5") << u"134.5"_s << u"5"_s << u"6"_s;
        QTest::newRow("314.5") << u"314.5"_s << u"11"_s << u"12"_s;
        QTest::newRow("322.5") << u"322.5"_s << u"11"_s << u"12"_s;
        QTest::newRow("322.6") << u"322.6"_s << u"12"_s << QString();
        QTest::newRow("345.5") << u"345.5"_s << u"12"_s << u"1"_s;
        QTest::newRow("345.6") << u"345.6"_s << u"1"_s << QString();
        QTest::newRow("between 14.4 and 14.5") << u"14.45"_s << QString() << QString();
        QTest::newRow("between 142.5 and 142.6") << u"142.55"_s << QString() << QString();
        QTest::newRow("between 345.5 and 345.6") << u"345.55"_s << QString() << QString();
        // A second decimal is no problem inside a range; only the gaps between two ranges give no
        // branch.
        QTest::newRow("second decimal inside") << u"100.25"_s << u"4"_s << QString();
        QTest::newRow("below 0") << u"-0.1"_s << QString() << QString();
        QTest::newRow("negative zero") << u"-0"_s << u"1"_s << QString();
        QTest::newRow("above 360") << u"360.1"_s << QString() << QString();
        // As a double this text would round to exactly 360 and be accepted. It has to give no
        // branch, so the degree must be compared with more precision than a double has. The next
        // row tests the same at 14.5.
        QTest::newRow("just above 360") << u"360.0000000000000000001"_s << QString() << QString();
        QTest::newRow("just below 14.5") << u"14.4999999999999999999"_s << QString() << QString();
        QTest::newRow("written with zeros") << u"015.50"_s << u"1"_s << u"2"_s;
    }

    void zodiacBelow()
    {
        QFETCH(QString, degree);
        QFETCH(QString, slot1);
        QFETCH(QString, slot2);
        DirectionState state;
        state.Label_degree = degree;
        // Both slots start with a marker, so the rows without a branch prove that the routine
        // clears old results instead of leaving them.
        state.Label_zodiacbelow1 = kUntouched;
        state.Label_zodiacbelow2 = kUntouched;
        zodiac::FindZodiacBelowOfDegree(state);
        QCOMPARE(state.Label_zodiacbelow1, slot1);
        QCOMPARE(state.Label_zodiacbelow2, slot2);
    }

    void zodiacBelowEveryDegree()
    {
        // One state is used for the whole sweep, so a second branch left over from a shared zone
        // would show at the next degree that has only one.
        DirectionState state;
        for (int t = 0; t <= 3600; ++t) {
            state.Label_degree = degreeText(t);
            zodiac::FindZodiacBelowOfDegree(state);
            const auto [slot1, slot2] = branchesOf(t);
            QVERIFY2(state.Label_zodiacbelow1 == slot1 && state.Label_zodiacbelow2 == slot2,
                     qPrintable(state.Label_degree + u": "_s + state.Label_zodiacbelow1 + u"/"_s
                                + state.Label_zodiacbelow2));
        }
    }

    // ---- Universal element --------------------------------------------------

    void universalElement_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("element");
        // The start column is the branch that goes with the element: 9 for earth (ดิน) and water
        // (น้ำ), 3 for fire (ไฟ), 12 for wood (ไม้) and 6 for gold (ทอง).
        QTest::newRow("7.5") << u"7.5"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("7.6") << u"7.6"_s << u"3"_s << u"ไฟ"_s;
        QTest::newRow("352.5") << u"352.5"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("352.6") << u"352.6"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("0") << u"0"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("360") << u"360"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("45") << u"45"_s << u"12"_s << u"ไม้"_s;
        QTest::newRow("90") << u"90"_s << u"9"_s << u"น้ำ"_s;
        QTest::newRow("112.5") << u"112.5"_s << u"6"_s << u"ทอง"_s;
        QTest::newRow("127.6") << u"127.6"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("180") << u"180"_s << u"3"_s << u"ไฟ"_s;
        QTest::newRow("217.6") << u"217.6"_s << u"9"_s << u"น้ำ"_s;
        QTest::newRow("270") << u"270"_s << u"6"_s << u"ทอง"_s;
        QTest::newRow("300") << u"300"_s << u"9"_s << u"ดิน"_s;
        QTest::newRow("322.6") << u"322.6"_s << u"3"_s << u"ไฟ"_s;
        QTest::newRow("345") << u"345"_s << u"9"_s << u"ดิน"_s;
        // As with the branches, the ranges end at one decimal, so a value between 7.5 and 7.6 has
        // no element and both fields are cleared.
        QTest::newRow("between 7.5 and 7.6") << u"7.55"_s << QString() << QString();
        QTest::newRow("between 22.5 and 22.6") << u"22.55"_s << QString() << QString();
        QTest::newRow("between 352.5 and 352.6") << u"352.55"_s << QString() << QString();
        QTest::newRow("below 0") << u"-1"_s << QString() << QString();
        QTest::newRow("above 360") << u"400"_s << QString() << QString();
    }

    void universalElement()
    {
        QFETCH(QString, degree);
        QFETCH(QString, start);
        QFETCH(QString, element);
        DirectionState state;
        state.Label_degree = degree;
        state.LabelUniversalElement = kUntouched;
        state.LabelRasriUniversalElement = kUntouched;
        zodiac::FindUniversalElementOfDegree(state);
        QCOMPARE(state.LabelUniversalElement, start);
        QCOMPARE(state.LabelRasriUniversalElement, element);
    }

    // Every degree has an element; the start branch goes with the element;
    // the element is the same throughout each 15-degree sector.
    void universalElementEveryDegree()
    {
        const QMap<QString, QString> startOf = {
            {u"ดิน"_s, u"9"_s}, {u"น้ำ"_s, u"9"_s}, {u"ไฟ"_s, u"3"_s},
            {u"ไม้"_s, u"12"_s}, {u"ทอง"_s, u"6"_s}};
        QMap<int, QString> elementOfSector;
        DirectionState state;
        for (int t = 0; t <= 3600; ++t) {
            state.Label_degree = degreeText(t);
            zodiac::FindUniversalElementOfDegree(state);
            const QString element = state.LabelRasriUniversalElement;
            // The element is checked first, because startOf.value returns an empty text for an
            // unknown one and would only give a misleading difference in the next check.
            QVERIFY2(startOf.contains(element), qPrintable(state.Label_degree));
            QCOMPARE(state.LabelUniversalElement, startOf.value(element));
            // 352.5 closes the sector below it here, unlike the pictures.
            const int sector = t == 3525 ? 23 : sectorOf(t);
            // The first degree met in a sector sets its element and the later ones are compared
            // with it. Sector 0 is met twice, at the start of the sweep and again from 352.6 on,
            // so both ends of the circle have to agree.
            if (elementOfSector.contains(sector))
                QVERIFY2(elementOfSector.value(sector) == element, qPrintable(state.Label_degree));
            elementOfSector.insert(sector, element);
        }
        // Makes sure the sweep has reached every sector, so that none passes merely by not being
        // visited.
        QCOMPARE(elementOfSector.size(), 24);
    }

    // ---- Direction pictures -------------------------------------------------

    void pictureName_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("picture");
        QTest::newRow("7.5") << u"7.5"_s << u"BS0.bmp"_s;
        QTest::newRow("22.5") << u"22.5"_s << u"OS10.bmp"_s;
        QTest::newRow("45") << u"45"_s << u"C45.bmp"_s;
        QTest::newRow("352.5") << u"352.5"_s << u"BS0.bmp"_s;
        QTest::newRow("360") << u"360"_s << u"BS0.bmp"_s;
        QTest::newRow("400") << u"400"_s << QString();
        QTest::newRow("337.5") << u"337.5"_s << u"BS0.bmp"_s;
        QTest::newRow("337.6") << u"337.6"_s << u"OS9.bmp"_s;
        QTest::newRow("135") << u"135"_s << u"C135.bmp"_s;
        // Unlike branches and elements, the pictures have no gap between ranges: anything above
        // 22.5 already belongs to the next sector. Only degrees below 0 or above 360 give an empty
        // name.
        QTest::newRow("between ends") << u"22.51"_s << u"BS0.bmp"_s;
        QTest::newRow("below 0") << u"-0.1"_s << QString();
    }

    void pictureName()
    {
        QFETCH(QString, degree);
        QFETCH(QString, picture);
        QCOMPARE(zodiac::GetDirectionPictureName(degree), picture);
    }

    void pictureEveryDegree()
    {
        for (int t = 0; t <= 3600; ++t)
            QCOMPARE(zodiac::GetDirectionPictureName(degreeText(t)), pictureOf(t));
    }

    // ---- Texts that are not numbers -----------------------------------------

    void notANumber_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << u"abc"_s;
        QTest::newRow("comma") << u"45,5"_s;
        QTest::newRow("exponent") << u"4e1"_s;
    }

    void notANumber()
    {
        QFETCH(QString, degree);
        DirectionState state;
        state.Label_degree = degree;
        state.Label_zodiacbelow1 = kUntouched;
        state.Label_zodiacbelow2 = kUntouched;
        state.LabelUniversalElement = kUntouched;
        state.LabelRasriUniversalElement = kUntouched;
        // The routine clears its two fields before it reads the degree. When the text is not a
        // number it throws, and the fields are then empty instead of showing the result of an
        // earlier degree.
        QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::FindZodiacBelowOfDegree(state));
        QCOMPARE(state.Label_zodiacbelow1, QString());
        QCOMPARE(state.Label_zodiacbelow2, QString());
        QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::FindUniversalElementOfDegree(state));
        QCOMPARE(state.LabelUniversalElement, QString());
        QCOMPARE(state.LabelRasriUniversalElement, QString());
        // The picture name is a plain return value, so there is no field to look at after the
        // exception.
        QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::GetDirectionPictureName(degree));
    }

    // ---- Direction status ---------------------------------------------------

    void status_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("clash");
        QTest::addColumn<QStringList>("evil"); // master, means, treasury
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        struct Row
        {
            const char *name;
            QString branch, clash;
            QStringList evil;
            QString before, after;
        };
        // Clash and evil codes are judged separately. A clash writes the broken status over
        // whatever was there; an evil code then writes the demon status, or appends ", อสูร" when
        // a status is present. It does so once, however many of the three codes match. Without
        // either, the old status stays. The comparison is between texts: "03" is not "3", and two
        // empty texts are equal, so an empty branch with an empty clash counts as broken.
        const QList<Row> rows = {
            {"broken", u"3"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, QString(), kBroken},
            {"broken and demon", u"3"_s, u"3"_s, {u"3"_s, u"6"_s, u"8"_s}, QString(), kBrokenAndDemon},
            {"two evil codes", u"4"_s, u"10"_s, {u"4"_s, u"4"_s, u"8"_s}, QString(), kDemon},
            {"evil means", u"6"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, QString(), kDemon},
            {"evil treasury", u"8"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, QString(), kDemon},
            {"neither", u"5"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, QString(), QString()},
            {"neither keeps the status", u"5"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, u"x"_s, u"x"_s},
            {"demon appends to a status", u"7"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, u"x"_s, u"x, อสูร"_s},
            {"broken replaces a status", u"3"_s, u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, u"x"_s, kBroken},
            {"empty branch, year set", QString(), u"3"_s, {u"7"_s, u"6"_s, u"8"_s}, QString(), QString()},
            {"empty branch, empty clash", QString(), QString(), {u"7"_s, u"6"_s, u"8"_s}, QString(), kBroken},
            {"codes compare as texts", u"3"_s, u"03"_s, {u" 3"_s, u"3 "_s, u"+3"_s}, QString(), QString()},
        };
        // Each row is repeated for each direction, 12 × 3 = 36 in all, with the direction's name
        // in the tag to keep the tags apart.
        for (Direction d : zodiac::kDirections) {
            for (const Row &row : rows) {
                QTest::addRow("%s: %s", qPrintable(zodiac::ViewOf(d).name.toString()), row.name)
                    << d << row.branch << row.clash << row.evil << row.before << row.after;
            }
        }
    }

    void status()
    {
        QFETCH(Direction, direction);
        QFETCH(QString, branch);
        QFETCH(QString, clash);
        QFETCH(QStringList, evil);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const auto &view = zodiac::ViewOf(direction);

        DirectionState state;
        state.LabelTidTodToy = u"270"_s; // no decline at the holders' 0
        state.Label_zodiacbelow1 = branch;
        state.Labelchongyear = clash;
        state.Labelevilyearmaster = evil[0];
        state.Labelevilyearmeans = evil[1];
        state.Labelevilyeartreasury = evil[2];
        state.*view.status = before;
        // The marker shows that the branch is copied into slot 1 even when it is empty.
        state.*view.slotFields[0].code = kUntouched;

        // The expected state is a copy with two fields changed. Comparing all captions then proves
        // that the call wrote nothing else, in particular not slot 2 and not another direction.
        DirectionState expected = state;
        expected.*view.slotFields[0].code = branch;
        expected.*view.status = after;

        zodiac::CheckAspectStatus(state, direction);
        QCOMPARE(captions(state), captions(expected));

        // The named routine of the direction does the same.
        DirectionState again = state;
        // The copy already carries the result of the first call. The status has to be set back,
        // because the demon word is appended and would otherwise appear twice.
        again.*view.status = before;
        switch (direction) {
        case Direction::BackOfHome: zodiac::CheckAspectBackOfHomeStatus(again); break;
        case Direction::Prominent: zodiac::CheckAspectProminentStatus(again); break;
        case Direction::Perform: zodiac::CheckAspectPerformStatus(again); break;
        }
        QCOMPARE(captions(again), captions(expected));
    }

    void decline_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        struct Row
        {
            QString window, holder, before, after;
        };
        // A direction declines when its degree holder lies within 22.5 degrees of the window's
        // centre, both ends included: for 45 that is 22.5 to 67.5. The window at 0 wraps around
        // north and covers 337.5 to 360 and 0 to 22.5, so 340 is inside and 180 is not. Outside
        // the window an earlier text stays; inside it is replaced.
        const QList<Row> rows = {
            {u"45"_s, u"22.5"_s, QString(), kDeclining},
            {u"45"_s, u"67.5"_s, QString(), kDeclining},
            {u"45"_s, u"45"_s, QString(), kDeclining},
            {u"45"_s, u"67.6"_s, QString(), QString()},
            {u"45"_s, u"22.4"_s, QString(), QString()},
            {u"45"_s, u"22.45"_s, QString(), QString()},
            {u"45"_s, u"67.55"_s, QString(), QString()},
            {u"0"_s, u"340"_s, QString(), kDeclining},
            {u"0"_s, u"22.5"_s, QString(), kDeclining},
            {u"0"_s, u"22.6"_s, QString(), QString()},
            {u"0"_s, u"0"_s, QString(), kDeclining},
            {u"0"_s, u"360"_s, QString(), kDeclining},
            {u"0"_s, u"337.5"_s, QString(), kDeclining},
            {u"0"_s, u"337.4"_s, QString(), QString()},
            {u"0"_s, u"180"_s, QString(), QString()},
            {u"90"_s, u"67.5"_s, QString(), kDeclining},
            {u"90"_s, u"112.5"_s, QString(), kDeclining},
            {u"90"_s, u"112.6"_s, QString(), QString()},
            {u"135"_s, u"157.5"_s, QString(), kDeclining},
            {u"225"_s, u"202.4"_s, QString(), QString()},
            {u"270"_s, u"247.5"_s, QString(), kDeclining},
            {u"270"_s, u"292.5"_s, QString(), kDeclining},
            {u"270"_s, u"292.6"_s, QString(), QString()},
            {u"270"_s, u"247.4"_s, QString(), QString()},
            {u"270"_s, u"0"_s, QString(), QString()},
            {u"45"_s, u"100"_s, u"x"_s, u"x"_s},
            {u"45"_s, u"50"_s, u"x"_s, kDeclining},
        };
        for (Direction d : zodiac::kDirections) {
            for (const Row &row : rows) {
                QTest::addRow("%s: %s at %s, '%s'", qPrintable(zodiac::ViewOf(d).name.toString()),
                              qPrintable(row.window), qPrintable(row.holder), qPrintable(row.before))
                    << d << row.window << row.holder << row.before << row.after;
            }
        }
    }

    void decline()
    {
        QFETCH(Direction, direction);
        QFETCH(QString, window);
        QFETCH(QString, holder);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const auto &view = zodiac::ViewOf(direction);

        DirectionState state;
        state.LabelTidTodToy = window;
        // Branch 1 and clash 7 do not match and the evil codes are empty, so no status text is
        // involved and only the decline is tested.
        state.Label_zodiacbelow1 = u"1"_s;
        state.Labelchongyear = u"7"_s;
        state.*view.degreeHolder = holder;
        state.*view.edit = u"180"_s; // the typed degree plays no part
        state.*view.decline = before;
        zodiac::CheckAspectStatus(state, direction);
        QCOMPARE(state.*view.decline, after);
        // The call is for one direction, so the decline fields of the other two must still have
        // their initial empty text, even though their holders are 0 and would lie inside the
        // window at 0.
        for (Direction other : zodiac::kDirections) {
            if (other != direction)
                QCOMPARE(state.*zodiac::ViewOf(other).decline, QString());
        }
    }

    void statusStopsAtANonNumber_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("holder");
        QTest::newRow("holder empty") << u"45"_s << QString();
        QTest::newRow("holder letters") << u"0"_s << u"abc"_s;
        // The window is read as a number as well, so an empty one is an error and not simply a
        // year without a declining direction.
        QTest::newRow("window empty") << QString() << u"45"_s;
    }

    void statusStopsAtANonNumber()
    {
        QFETCH(QString, window);
        QFETCH(QString, holder);
        DirectionState state;
        state.LabelTidTodToy = window;
        state.ComboBoxaspectprominent = holder;
        state.Label_zodiacbelow1 = u"3"_s;
        state.Labelchongyear = u"3"_s;
        // The branch is stored and the status judged before the degrees are read. The exception
        // therefore leaves a state that is partly updated, and a caller that catches it must not
        // expect the old values back.
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 zodiac::CheckAspectStatus(state, Direction::Prominent));
        // What was written before the degree was read stays.
        QCOMPARE(state.Labelcodeaspectprominent1, u"3"_s);
        QCOMPARE(state.Labelaspectprominentstatus, kBroken);
        QCOMPARE(state.LabelTidTodToyprominent, QString());
    }

    // ---- Decline degree of the year -------------------------------------------

    void tidTodToyDegree_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("degree");
        // Indexed by stem - 1, since stems count from 1: stem 1 gives 0, stem 2 gives 90, stems 3
        // and 4 both give 45, and so on up to 270 for 9 and 10.
        const QStringList byStem = {u"0"_s,   u"90"_s,  u"45"_s,  u"45"_s,  u"225"_s,
                                    u"225"_s, u"135"_s, u"135"_s, u"270"_s, u"270"_s};
        for (int stem = 1; stem <= 10; ++stem)
            QTest::addRow("stem %d", stem) << code(stem) << byStem[stem - 1];
        // The stem is compared as text, so "01" and " 2" are as unknown as "11". An unknown stem
        // leaves the previous degree in place; it neither clears it nor throws.
        for (const QString &other : {u"11"_s, u"0"_s, u"01"_s, u" 2"_s, QString(), u"-4"_s})
            QTest::addRow("'%s'", qPrintable(other)) << other << kUntouched;
    }

    void tidTodToyDegree()
    {
        QFETCH(QString, stem);
        QFETCH(QString, degree);
        DirectionState state;
        state.LabelRasibonYearProcess = stem;
        state.LabelTidTodToy = kUntouched;
        zodiac::SetTidTodToyDegree(state);
        QCOMPARE(state.LabelTidTodToy, degree);
    }

    // ---- Usable branches ------------------------------------------------------

    // A branch standing in any watched field is not usable; in any other
    // field it is.
    void usableWatchedFields()
    {
        QStringList watched = {u"Labelclashcodeperson1"_s, u"Labelclashcodeperson2"_s,
                               u"LabelclashcodeYearProcess"_s};
        for (const QString &d : kDirectionNames) {
            for (const QString &slot : {u"1"_s, u"2"_s}) {
                for (const QString &kind : {u"clashcode"_s, u"evilmastercode"_s,
                                            u"evilmeanscode"_s, u"eviltreasurycode"_s})
                    watched << u"Label"_s + kind + u"aspect"_s + d + slot;
            }
        }
        // Three fields for the persons and the year, plus 3 directions × 2 slots × 4 kinds. The
        // slot's own code field is left out on purpose: a branch that a direction stands on is not
        // forbidden by that.
        QCOMPARE(watched.size(), 27);

        QCOMPARE(zodiac::IsCodeUsable(typedState(), 5), u"yes"_s);
        for (const auto &field : DirectionState::fields()) {
            const QString name = field.name.toString();
            DirectionState state = typedState();
            // The value goes into each field in turn, also into the typed degrees and the degree
            // holders. That works because "5" is a valid degree as well as a branch, and it lies
            // outside the zones that excuse a clash.
            state.*field.member = u"5"_s;
            QVERIFY2(zodiac::IsCodeUsable(state, 5) == (watched.contains(name) ? u"no"_s : u"yes"_s),
                     qPrintable(name));
            // The field holds 5, so branch 4 must stay usable. This rules out a routine that
            // answers "no" for any filled field.
            QCOMPARE(zodiac::IsCodeUsable(state, 4), u"yes"_s);
        }
    }

    // Only the slot-1 clash of a direction typed into the outer part of a wide
    // edge zone is excused, and only for that direction.
    void usableExcusedClash_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("excused");
        // The excused ranges are 135.6 to 142.5 and 315.6 to 322.5, both ends included. The part
        // of the shared zone up to 135.5 is not excused, and 135.55, between the two, is not
        // either.
        const QList<std::pair<QString, bool>> degrees = {
            {u"135.6"_s, true},   {u"140"_s, true},     {u"142.5"_s, true},
            {u"315.6"_s, true},   {u"320"_s, true},     {u"322.5"_s, true},
            {u"135.5"_s, false},  {u"135"_s, false},    {u"142.6"_s, false},
            {u"315.5"_s, false},  {u"322.6"_s, false},  {u"135.55"_s, false},
            {u"142.55"_s, false}, {u"0"_s, false},      {u"45"_s, false},
        };
        for (Direction d : zodiac::kDirections) {
            for (const auto &[typed, excused] : degrees) {
                QTest::addRow("%s typed %s", qPrintable(zodiac::ViewOf(d).name.toString()),
                              qPrintable(typed))
                    << d << typed << excused;
            }
        }
    }

    void usableExcusedClash()
    {
        QFETCH(Direction, direction);
        QFETCH(QString, typed);
        QFETCH(bool, excused);
        const auto &view = zodiac::ViewOf(direction);
        DirectionState base = typedState();
        base.*view.edit = typed;

        DirectionState clash1 = base;
        clash1.*view.slotFields[0].clash = u"5"_s;
        // The other two directions stay at 0 degrees and their clash fields are empty, so the
        // answer depends only on this direction's typed degree.
        QCOMPARE(zodiac::IsCodeUsable(clash1, 5), excused ? u"yes"_s : u"no"_s);

        // Never excused: the slot-1 evil branches and all of slot 2.
        for (auto member : {view.slotFields[0].evilMaster, view.slotFields[0].evilMeans,
                            view.slotFields[0].evilTreasury, view.slotFields[1].clash,
                            view.slotFields[1].evilMaster}) {
            DirectionState other = base;
            other.*member = u"5"_s;
            QVERIFY2(zodiac::IsCodeUsable(other, 5) == u"no"_s, qPrintable(fieldName(member)));
        }
        // The accepted degree holder plays no part, only the typed degree.
        DirectionState byHolder = typedState();
        // The holder gets the excusing degree while the typed degree stays 0. The clash must then
        // count, or the routine is reading the wrong one of the two fields.
        byHolder.*view.degreeHolder = typed;
        byHolder.*view.slotFields[0].clash = u"5"_s;
        QCOMPARE(zodiac::IsCodeUsable(byHolder, 5), u"no"_s);
    }

    void usableOtherDirectionsStillCount()
    {
        // Prominent typed 140: the back of house's clash and evil codes still
        // count; only the prominent direction's own slot-1 clash is excused.
        DirectionState state = typedState(u"10"_s, u"140"_s, u"10"_s);
        state.Labelclashcodeaspectprominent1 = u"11"_s;
        state.Labelclashcodeaspectbackofhome1 = u"7"_s;
        state.Labelevilmastercodeaspectbackofhome1 = u"7"_s;
        state.Labelevilmeanscodeaspectbackofhome1 = u"3"_s;
        // Branch 11 stands only in the prominent direction's slot-1 clash, which 140 degrees
        // excuses. Branch 7 stands in two fields of the back of house and 3 in one, and 10 degrees
        // excuses neither.
        QCOMPARE(zodiac::IsCodeUsable(state, 11), u"yes"_s);
        QCOMPARE(zodiac::IsCodeUsable(state, 7), u"no"_s);
        QCOMPARE(zodiac::IsCodeUsable(state, 3), u"no"_s);
        // The same branch now also stands in the perform direction, typed as 10. One field that is
        // not excused is enough to forbid it.
        state.Labelclashcodeaspectperform1 = u"11"_s;
        QCOMPARE(zodiac::IsCodeUsable(state, 11), u"no"_s);
    }

    void usableNeedsNumbersInTheEdits_data()
    {
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<QString>("typed");
        for (Direction d : zodiac::kDirections) {
            QTest::addRow("%s empty", qPrintable(zodiac::ViewOf(d).name.toString())) << d << QString();
            QTest::addRow("%s letters", qPrintable(zodiac::ViewOf(d).name.toString())) << d << u"x"_s;
        }
    }

    void usableNeedsNumbersInTheEdits()
    {
        QFETCH(Direction, direction);
        QFETCH(QString, typed);
        DirectionState state = typedState();
        // No watched field holds a branch here, and still the call throws for whichever direction
        // has the bad text. All three typed degrees are read, whether or not a clash would need
        // them.
        state.*zodiac::ViewOf(direction).edit = typed;
        QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::IsCodeUsable(state, 1));
    }

    // ---- The two lists --------------------------------------------------------

    void listsFillInOrder_data()
    {
        QTest::addColumn<bool>("canUsed");
        QTest::newRow("usable") << true;
        QTest::newRow("forbidden") << false;
    }

    void listsFillInOrder()
    {
        QFETCH(bool, canUsed);
        // The same test body serves both lists: slots_ is the list being filled, others the one
        // that must not change.
        const auto &slots_ = canUsed ? zodiac::CanUsedSlots() : zodiac::CannotUsedSlots();
        const auto &others = canUsed ? zodiac::CannotUsedSlots() : zodiac::CanUsedSlots();
        auto add = [canUsed](DirectionState &state, int n) {
            if (canUsed)
                zodiac::AddCanUsedCode(state, n);
            else
                zodiac::AddCannotUsedCode(state, n);
        };

        DirectionState state;
        // The branches are added from 12 down to 1, so slot 1 has to hold 12 and slot 12 has to
        // hold 1. This shows that the entries keep the order in which they arrive and are not
        // sorted or placed by number.
        for (int n = 1; n <= 12; ++n)
            add(state, 13 - n);
        for (size_t k = 0; k < 12; ++k) {
            QCOMPARE(state.*slots_[k].member, code(12 - int(k)));
            // The other list still shows its own names, so each routine writes only to its own
            // labels.
            QCOMPARE(state.*others[k].member, others[k].name.toString());
        }
        // A thirteenth entry finds no free slot and writes nothing.
        const auto full = captions(state);
        add(state, 5);
        QCOMPARE(captions(state), full);

        // Freed again with the lower-case placeholders, the list fills anew.
        zodiac::ResetUsedCodeLists(state);
        // The reset writes the names in lower case, while a new state has them with a capital
        // letter. Both have to count as free, or the lists could be filled only once.
        for (size_t k = 0; k < 12; ++k) {
            QCOMPARE(state.*slots_[k].member, slots_[k].name.toString().toLower());
            QCOMPARE(state.*others[k].member, others[k].name.toString().toLower());
        }
        add(state, 9);
        QCOMPARE(state.*slots_[0].member, u"9"_s);
    }

    void freeSlots_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("free");
        // A slot is free when its caption is its own name in any letter case. Anything else counts
        // as taken, even an empty caption or the name of another slot, so clearing a label does
        // not free it.
        QTest::newRow("own name") << u"Labelcanused3"_s << true;
        QTest::newRow("lower case") << u"labelcanused3"_s << true;
        QTest::newRow("upper case") << u"LABELCANUSED3"_s << true;
        QTest::newRow("another slot's name") << u"labelcanused4"_s << false;
        QTest::newRow("the other list's name") << u"labelcannotused3"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("a branch") << u"3"_s << false;
        QTest::newRow("trailing blank") << u"labelcanused3 "_s << false;
    }

    void freeSlots()
    {
        QFETCH(QString, caption);
        QFETCH(bool, free);
        // The rule is checked directly first and then through AddCanUsedCode, to show that the
        // list really uses it.
        QCOMPARE(zodiac::IsFreeSlot(caption, u"Labelcanused3"), free);

        DirectionState state;
        // Slots 1 and 2 are filled, so slot 3 is the first that can be free. When its caption does
        // not count as free, it must be kept and the 7 goes on to slot 4.
        state.Labelcanused1 = u"1"_s;
        state.Labelcanused2 = u"2"_s;
        state.Labelcanused3 = caption;
        zodiac::AddCanUsedCode(state, 7);
        QCOMPARE(state.Labelcanused3, free ? u"7"_s : caption);
        QCOMPARE(state.Labelcanused4, free ? u"Labelcanused4"_s : u"7"_s);
    }
};

// Runs the tests without a display. The moc include belongs after the class, because its Q_OBJECT
// code is generated from this source file.
QTEST_GUILESS_MAIN(TestDirectionReckoning)
#include "tst_direction_reckoning.moc"
