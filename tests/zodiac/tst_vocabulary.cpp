/*
 * Checks the zodiac text tables and the small text-to-text routines built around them: names to
 * codes, leap-free year arithmetic, compass degrees and the sixty-year cycle. The routines deliver
 * their result through a QString output argument, so many tests preset that argument to a marker
 * text and can then see whether it was written, emptied or left alone. Expected values come either
 * from literal rows or from a second, simpler calculation done in integers, so the routine under
 * test is compared with something that does not depend on it. The tests share no changing state
 * and can run alone or in any order.
 */
#include <QtTest>

#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;
using zodiac::ConversionError;

namespace {

// A text no routine ever writes, to tell "unchanged" from "emptied".
const QString kUntouched = u"untouched"_s;

// Pads with zeros to a width of at least two in base 10: 3 gives "03" and 23 stays "23". The combo
// items, the hour slots and the month codes are compared with text in this form.
QString twoDigits(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

// A degree given in tenths, written as the tab writes degrees: "45", "0.1".
QString degreeText(int tenths)
{
    // Integer division and remainder keep binary rounding out of the expected text: 450 gives
    // "45", 3599 gives "359.9" and 5 gives "0.5". The argument must not be negative, because the
    // remainder would then carry its own minus sign into the part after the point; callers wrap
    // into 0 to 3599 first.
    return tenths % 10 == 0 ? QString::number(tenths / 10)
                            : u"%1.%2"_s.arg(tenths / 10).arg(tenths % 10);
}

} // namespace

// Qt Test calls the private slots as test functions and pairs a slot with the one of the same name
// ending in _data. That slot fills a table, and the test then runs once per row. QFETCH looks
// columns up by name and type, so a renamed or retyped column has to change in both places.
class TestVocabulary : public QObject
{
    Q_OBJECT

private slots:
    void textTables()
    {
        // The sizes are checked before the entries because later tests index these lists directly,
        // up to at(11) for branches and months.
        QCOMPARE(zodiac::BranchNames().size(), 12);
        QCOMPARE(zodiac::BranchChineseReadings().size(), 12);
        QCOMPARE(zodiac::BranchHourSlots().size(), 12);
        QCOMPARE(zodiac::StemChineseReadings().size(), 10);
        QCOMPARE(zodiac::MonthNames().size(), 12);
        // The order is part of the contract here: the same index in the next list has to give the
        // picture of the same element, so reordering one list means reordering the other.
        QCOMPARE(zodiac::ElementNames(),
                 QStringList({u"ดิน"_s, u"ทอง"_s, u"น้ำ"_s, u"ไฟ"_s, u"ไม้"_s}));
        QCOMPARE(zodiac::ElementPictureNames(),
                 QStringList({u"ground.bmp"_s, u"gold.bmp"_s, u"water.bmp"_s, u"fire.bmp"_s,
                              u"wood.bmp"_s}));
        QCOMPARE(zodiac::BranchNames().first(), u"ชวด"_s);
        QCOMPARE(zodiac::BranchNames().at(8), u"วอก"_s);
        QCOMPARE(zodiac::BranchNames().last(), u"กุน"_s);
        QCOMPARE(zodiac::BranchChineseReadings().first(), u"จื้อ"_s);
        QCOMPARE(zodiac::BranchChineseReadings().last(), u"ไห"_s);
        QCOMPARE(zodiac::StemChineseReadings().first(), u"กะ"_s);
        QCOMPARE(zodiac::StemChineseReadings().last(), u"กุ่ย"_s);
        QCOMPARE(zodiac::MonthNames().at(8), u"กันยายน"_s);
        QCOMPARE(zodiac::MonthNames().last(), u"ธันวาคม"_s);

        // Every name occurs once, so a name lookup is unambiguous.
        for (const QStringList *list : {&zodiac::BranchNames(), &zodiac::MonthNames(),
                                         &zodiac::BranchChineseReadings(),
                                         &zodiac::StemChineseReadings()}) {
            // A set drops duplicates, so equal sizes prove that no name repeats. The loop holds
            // pointers to the tables, which compiles only because the accessors return references
            // and not temporary lists.
            QCOMPARE(QSet<QString>(list->begin(), list->end()).size(), list->size());
        }
    }

    void comboItems()
    {
        QCOMPARE(zodiac::BranchComboItems().size(), 12);
        QCOMPARE(zodiac::MonthComboItems().size(), 12);
        for (int i = 0; i < 12; ++i) {
            // The number in an item is one-based while the list index is zero-based, so the item
            // at index 0 begins with "01". The text after " = " has to be the table entry itself.
            QCOMPARE(zodiac::BranchComboItems().at(i),
                     twoDigits(i + 1) + u" = "_s + zodiac::BranchNames().at(i));
            QCOMPARE(zodiac::MonthComboItems().at(i),
                     twoDigits(i + 1) + u" = "_s + zodiac::MonthNames().at(i));
        }
        // The loop builds its expectation from the name tables, so it would still pass if a table
        // and its combo list shifted together. These literals pin the ends.
        QCOMPARE(zodiac::BranchComboItems().first(), u"01 = ชวด"_s);
        QCOMPARE(zodiac::MonthComboItems().first(), u"01 = มกราคม"_s);
        QCOMPARE(zodiac::MonthComboItems().last(), u"12 = ธันวาคม"_s);
    }

    void hourSlots()
    {
        // Branch k starts at half past hour 2k − 3 (mod 24) and lasts an hour.
        for (int k = 1; k <= 12; ++k) {
            // Adding 24 keeps the dividend positive, since the C++ remainder takes the sign of the
            // dividend. For k = 1 this is (2 - 3 + 24) % 24 = 23, for k = 2 it is 25 % 24 = 1 and
            // for k = 12 it is 45 % 24 = 21.
            const int start = (2 * k - 3 + 24) % 24;
            // The end hour needs its own wrap: branch 1 starts at 23, and 24 % 24 turns its slot
            // into "23:30-00:30 น." instead of one ending at 24:30.
            const QString expected =
                u"%1:30-%2:30 น."_s.arg(twoDigits(start), twoDigits((start + 1) % 24));
            QString slot = kUntouched;
            zodiac::GetBranchHourSlot(k, slot);
            QCOMPARE(slot, expected);
        }
        // A branch number outside 1 to 12 must leave the caller's text as it was. This differs
        // from the branch name lookups below, which empty their output when nothing matches.
        for (int outside : {0, 13, -1}) {
            QString slot = kUntouched;
            zodiac::GetBranchHourSlot(outside, slot);
            QCOMPARE(slot, kUntouched);
        }
    }

    // The match is exact: no trimming, no combo item such as "01 = ชวด" and no code in place of a
    // name. An empty expected code stands for "no match".
    void branchNameToCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << u"ชวด"_s << u"1"_s;
        QTest::newRow("monkey") << u"วอก"_s << u"9"_s;
        QTest::newRow("last") << u"กุน"_s << u"12"_s;
        QTest::newRow("combo item") << u"01 = ชวด"_s << QString();
        QTest::newRow("trailing blank") << u"กุน "_s << QString();
        QTest::newRow("leading blank") << u" กุน"_s << QString();
        QTest::newRow("code") << u"12"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("none item") << u"(ไม่มี)"_s << QString();
    }

    void branchNameToCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        // Starting from a non-empty text makes the no-match rows meaningful: a routine that simply
        // returned early would leave the marker and fail against the empty expectation.
        QString result = kUntouched;
        zodiac::BranchNameToCode(name, result);
        QCOMPARE(result, code);
    }

    // Only the plain decimal form of 1 to 12 is a code here. "01", "+1" and " 1" have the right
    // numeric value and still empty the output, so a general number parser could not replace the
    // lookup unnoticed.
    void codeToBranchName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << u"1"_s << u"ชวด"_s;
        QTest::newRow("12") << u"12"_s << u"กุน"_s;
        QTest::newRow("0") << u"0"_s << QString();
        QTest::newRow("13") << u"13"_s << QString();
        QTest::newRow("leading zero") << u"01"_s << QString();
        QTest::newRow("leading blank") << u" 1"_s << QString();
        QTest::newRow("sign") << u"+1"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("name") << u"ชวด"_s << QString();
    }

    void codeToBranchName()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QString result = kUntouched;
        zodiac::CodeToBranchName(code, result);
        QCOMPARE(result, name);
    }

    void branchRoundTrip()
    {
        // Both intermediate results are compared as well as the final one, so two errors that
        // cancel out cannot pass. Code k belongs to table index k - 1.
        for (int k = 1; k <= 12; ++k) {
            QString name;
            QString code;
            zodiac::CodeToBranchName(QString::number(k), name);
            zodiac::BranchNameToCode(name, code);
            QCOMPARE(name, zodiac::BranchNames().at(k - 1));
            QCOMPARE(code, QString::number(k));
        }
    }

    // Month codes follow rules opposite to branch codes: exactly two digits are required, so "09"
    // is found but "1" and "009" are not, and a miss keeps the old output instead of clearing it.
    void monthCodeToName_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("name"); // kUntouched: unchanged
        QTest::newRow("09") << u"09"_s << u"กันยายน"_s;
        QTest::newRow("01") << u"01"_s << u"มกราคม"_s;
        QTest::newRow("12") << u"12"_s << u"ธันวาคม"_s;
        QTest::newRow("single digit") << u"1"_s << kUntouched;
        QTest::newRow("00") << u"00"_s << kUntouched;
        QTest::newRow("13") << u"13"_s << kUntouched;
        QTest::newRow("blank digit") << u" 9"_s << kUntouched;
        QTest::newRow("three digits") << u"009"_s << kUntouched;
        QTest::newRow("empty") << QString() << kUntouched;
    }

    void monthCodeToName()
    {
        QFETCH(QString, month);
        QFETCH(QString, name);
        QString result = kUntouched;
        zodiac::MonthCodeToName(month, result);
        QCOMPARE(result, name);
    }

    void monthsInOrder()
    {
        for (int m = 1; m <= 12; ++m) {
            QString name;
            // The padding is needed for months 1 to 9, because a one-digit code would not be
            // recognised and name would stay empty.
            zodiac::MonthCodeToName(twoDigits(m), name);
            QCOMPARE(name, zodiac::MonthNames().at(m - 1));
        }
    }

    // When the text begins with "0" the result is its second character alone: "05" gives "5", "00"
    // gives "0", "012" gives "1", and "0" has no second character and gives an empty text. Text
    // with another first digit passes unchanged, as "10" shows.
    void stripLeadingZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("05") << u"05"_s << u"5"_s;
        QTest::newRow("0") << u"0"_s << QString();
        QTest::newRow("10") << u"10"_s << u"10"_s;
        QTest::newRow("5") << u"5"_s << u"5"_s;
        QTest::newRow("00") << u"00"_s << u"0"_s;
        QTest::newRow("only the second character") << u"012"_s << u"1"_s;
        QTest::newRow("empty") << QString() << QString();
    }

    void stripLeadingZero()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QString result = kUntouched;
        zodiac::StripLeadingZero(text, result);
        QCOMPARE(result, expected);

        // The caller may pass its own text as the output.
        QString inPlace = text;
        zodiac::StripLeadingZero(inPlace, inPlace);
        QCOMPARE(inPlace, expected);
    }

    void nextStar()
    {
        for (int n = 1; n <= 9; ++n) {
            QString next = kUntouched;
            zodiac::NextStar(QString::number(n), next);
            // The stars form a ring of nine: n % 9 + 1 takes 8 to 9 and 9 back to 1, so 0 never
            // appears.
            QCOMPARE(next, QString::number(n % 9 + 1));
        }
        QString next;
        zodiac::NextStar(u"8"_s, next);
        QCOMPARE(next, u"9"_s);
        zodiac::NextStar(u"9"_s, next);
        QCOMPARE(next, u"1"_s);
    }

    void numberRoutinesRejectNonNumbers_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QString>("text");
        // The position of a name is the routine number used by the switch in the test. A further
        // routine needs a name here, a higher loop bound and its own case, since a number without
        // a case would call nothing.
        const char *names[] = {"NextStar", "FindYearOfBorn", "StemCode", "BranchCode"};
        for (int r = 0; r < 4; ++r) {
            // The texts cover empty input, a letter, a fraction, a Thai digit and a trailing
            // blank. The last two show that only ASCII digits count and that blanks after a number
            // are not skipped.
            for (const QString &text : {QString(), u"x"_s, u"1.5"_s, u"๑"_s, u"9 "_s}) {
                QTest::addRow("%s '%s'", names[r], qPrintable(text)) << r << text;
            }
        }
    }

    void numberRoutinesRejectNonNumbers()
    {
        QFETCH(int, routine);
        QFETCH(QString, text);
        QString out = kUntouched;
        switch (routine) {
        case 0:
            QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::NextStar(text, out));
            break;
        case 1:
            // The bad text is put into the stem, the branch and the reference year in turn while
            // the other two stay valid, so each argument is shown to be checked by itself.
            QVERIFY_THROWS_EXCEPTION(ConversionError,
                                     zodiac::FindYearOfBorn(text, u"1"_s, u"2550"_s, out));
            QVERIFY_THROWS_EXCEPTION(ConversionError,
                                     zodiac::FindYearOfBorn(u"1"_s, text, u"2550"_s, out));
            QVERIFY_THROWS_EXCEPTION(ConversionError,
                                     zodiac::FindYearOfBorn(u"1"_s, u"1"_s, text, out));
            break;
        case 2:
            QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::BuddhistYearToStemCode(text, out));
            break;
        case 3:
            QVERIFY_THROWS_EXCEPTION(ConversionError, zodiac::BuddhistYearToBranchCode(text, out));
            break;
        }
        // A throwing call must not have touched its output, so a caller that catches the exception
        // still has its earlier text.
        QCOMPARE(out, kUntouched);
    }

    // Every degree text of the tab with every step of the step buttons, both
    // ways; the expected text is worked out in whole tenths.
    void degreeSteps_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("expected");
        // The steps in tenths are 45, 90, 180 and 1 degree. With 3600 starting degrees and two
        // directions this makes 28800 rows.
        for (int stepTenths : {450, 900, 1800, 10}) {
            const QString step = degreeText(stepTenths);
            for (int d = 0; d < 3600; ++d) {
                const QString degree = degreeText(d);
                // The sum wraps at a full circle: 359.9 + 1 is (3599 + 10) % 3600 = 9 tenths,
                // written "0.9".
                QTest::addRow("%s+%s", qPrintable(degree), qPrintable(step))
                    << true << degree << step << degreeText((d + stepTenths) % 3600);
                // Adding 3600 first keeps the dividend positive, as the largest step is 1800
                // tenths. For 0 - 45 this is (0 - 450 + 3600) % 3600 = 3150, written "315".
                QTest::addRow("%s-%s", qPrintable(degree), qPrintable(step))
                    << false << degree << step << degreeText((d - stepTenths + 3600) % 3600);
            }
        }
    }

    void degreeSteps()
    {
        QFETCH(bool, add);
        QFETCH(QString, degree);
        QFETCH(QString, step);
        QFETCH(QString, expected);
        QString result = kUntouched;
        if (add)
            zodiac::AddDegree(degree, step, result);
        else
            zodiac::SubtractDegree(degree, step, result);
        // The comparison is on text, not on numbers, so a result such as "45.0" or
        // "0.30000000000000004" fails although its value is close enough.
        QCOMPARE(result, expected);
    }

    void degreeEdgeCases_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrap past north") << true << u"359.9"_s << u"0.2"_s << u"0.1"_s;
        // An empty degree is read as 0, whereas an empty step is rejected as a non-number in
        // degreeNonNumbers_data.
        QTest::newRow("empty degree counts as 0") << true << QString() << u"45"_s << u"45"_s;
        QTest::newRow("empty degree, subtract") << false << QString() << u"45"_s << u"315"_s;
        QTest::newRow("10 - 45") << false << u"10"_s << u"45"_s << u"325"_s;
        QTest::newRow("315 + 45") << true << u"315"_s << u"45"_s << u"0"_s;
        QTest::newRow("0 - 45") << false << u"0"_s << u"45"_s << u"315"_s;
        QTest::newRow("350 + 45") << true << u"350"_s << u"45"_s << u"35"_s;
        QTest::newRow("359.9 + 1") << true << u"359.9"_s << u"1"_s << u"0.9"_s;
        QTest::newRow("tenths add up exactly") << true << u"0.1"_s << u"0.2"_s << u"0.3"_s;
        QTest::newRow("trailing zeros dropped") << true << u"10.50"_s << u"0.50"_s << u"11"_s;
        QTest::newRow("leading blanks and zeros") << true << u"  007.5"_s << u"+45"_s << u"52.5"_s;
        QTest::newRow("second decimal kept") << false << u"0.05"_s << u"0.1"_s << u"359.95"_s;
        // A full circle is taken off at most once: 1000 becomes 640 and not 280. Callers that need
        // a value below 360 must therefore start from one.
        QTest::newRow("wraps once only") << true << u"1000"_s << u"0"_s << u"640"_s;
        // Adding and subtracting correct different ends. Subtracting lifts a negative result by
        // 360, so -10 - 0 becomes 350, while adding in the next row leaves 10 + (-45) at -35.
        QTest::newRow("negative degree") << false << u"-10"_s << u"0"_s << u"350"_s;
        QTest::newRow("negative step") << true << u"10"_s << u"-45"_s << u"-35"_s;
        // Output is limited to 15 significant digits and rounded, so the digits ...2345|678 end in
        // ...2346. In the next row the rounding carries through all the nines and leaves a plain
        // "2".
        QTest::newRow("15 significant digits")
            << true << u"0.1234567890123456789"_s << u"0"_s << u"0.123456789012346"_s;
        QTest::newRow("rounding carries")
            << true << u"1.9999999999999999"_s << u"0"_s << u"2"_s;
        // The wrap comes before the rounding: 12345678901234567 - 360 is 12345678901234207, and 15
        // significant digits leave ...234200. Rounding the unwrapped value would have ended in
        // 600. The result is also written out in full, without an exponent.
        QTest::newRow("long whole part")
            << true << u"12345678901234567"_s << u"0"_s << u"12345678901234200"_s;
    }

    void degreeEdgeCases()
    {
        QFETCH(bool, add);
        QFETCH(QString, degree);
        QFETCH(QString, step);
        QFETCH(QString, expected);
        QString result = kUntouched;
        if (add)
            zodiac::AddDegree(degree, step, result);
        else
            zodiac::SubtractDegree(degree, step, result);
        QCOMPARE(result, expected);

        // The caller may step its own text in place.
        QString inPlace = degree;
        if (add)
            zodiac::AddDegree(inPlace, step, inPlace);
        else
            zodiac::SubtractDegree(inPlace, step, inPlace);
        QCOMPARE(inPlace, expected);
    }

    // The message must quote the offending text exactly as passed, blanks included, and name the
    // step when the step is the bad one. A single blank is an error even though an empty degree is
    // not, and exponent notation is refused.
    void degreeNonNumbers_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << u"abc"_s << u"45"_s << u"'abc' is not a valid floating point value"_s;
        QTest::newRow("comma") << u"1,5"_s << u"45"_s << u"'1,5' is not a valid floating point value"_s;
        QTest::newRow("blank degree") << u" "_s << u"45"_s << u"' ' is not a valid floating point value"_s;
        QTest::newRow("empty step") << u"10"_s << QString() << u"'' is not a valid floating point value"_s;
        QTest::newRow("exponent step") << u"10"_s << u"1e1"_s << u"'1e1' is not a valid floating point value"_s;
    }

    void degreeNonNumbers()
    {
        QFETCH(QString, degree);
        QFETCH(QString, step);
        QFETCH(QString, message);
        for (bool add : {true, false}) {
            QString result = kUntouched;
            try {
                if (add)
                    zodiac::AddDegree(degree, step, result);
                else
                    zodiac::SubtractDegree(degree, step, result);
                // Reached only if the call returned normally. Without it, a routine that accepted
                // the text could slip past the message check in the handler.
                QFAIL("a text that is not a number was accepted");
            } catch (const ConversionError &e) {
                QCOMPARE(e.message(), message);
            }
            QCOMPARE(result, kUntouched);
        }
    }

    // The year found is the first year of the pair, counted from 2467 in steps of 60, that lies
    // less than 69 years before the reference. For 1/1 in 2550, 2467 is 83 years back and too far,
    // so 2527 is taken. The limit shows in 2535, where 68 years still give 2467, and in 2536,
    // where 69 years give 2527.
    void findYearOfBorn_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("year");
        QTest::newRow("1/1 in 2550") << u"1"_s << u"1"_s << u"2550"_s << true << u"2527"_s;
        QTest::newRow("1/1 in 2500") << u"1"_s << u"1"_s << u"2500"_s << true << u"2467"_s;
        QTest::newRow("2/12 in 2550") << u"2"_s << u"12"_s << u"2550"_s << true << u"2538"_s;
        QTest::newRow("68 years before") << u"1"_s << u"1"_s << u"2535"_s << true << u"2467"_s;
        QTest::newRow("69 years before") << u"1"_s << u"1"_s << u"2536"_s << true << u"2527"_s;
        // Leading zeros are accepted here, unlike in CodeToBranchName.
        QTest::newRow("coin tab codes") << u"01"_s << u"09"_s << u"2550"_s << true << u"2487"_s;
        // The result never lies before 2467, even when the reference does: 10/12 closes the first
        // cycle and gives 2467 + 59 = 2526, a year later than its reference.
        QTest::newRow("reference before 2467") << u"10"_s << u"12"_s << u"1"_s << true << u"2526"_s;
        QTest::newRow("negative reference") << u"3"_s << u"3"_s << u"-5000"_s << true << u"2469"_s;
        QTest::newRow("far reference")
            << u"1"_s << u"1"_s << u"2147483647"_s << true << u"2147483587"_s;
        // Stem and branch both advance by one each year from 1/1, and their lengths 10 and 12 are
        // even, so they always have the same parity. A pair such as 1/2 belongs to no year; that
        // is reported by false and an emptied output, not by an exception.
        QTest::newRow("mixed parity") << u"1"_s << u"2"_s << u"2550"_s << false << QString();
        QTest::newRow("stem 0") << u"0"_s << u"2"_s << u"2550"_s << false << QString();
        QTest::newRow("stem 11") << u"11"_s << u"1"_s << u"2550"_s << false << QString();
        QTest::newRow("branch 13") << u"1"_s << u"13"_s << u"2550"_s << false << QString();
        QTest::newRow("negative codes") << u"-1"_s << u"-1"_s << u"2550"_s << false << QString();
    }

    void findYearOfBorn()
    {
        QFETCH(QString, stem);
        QFETCH(QString, branch);
        QFETCH(QString, reference);
        QFETCH(bool, found);
        QFETCH(QString, year);
        QString result = kUntouched;
        QCOMPARE(zodiac::FindYearOfBorn(stem, branch, reference, result), found);
        QCOMPARE(result, year);
    }

    // The closed form agrees with the year-by-year search from 2467 for every
    // pair of the cycle and a spread of reference years.
    void findYearOfBornMatchesSearch()
    {
        for (int stem = 1; stem <= 10; ++stem) {
            // Starting at 1 for odd stems and at 2 for even ones visits six branches per stem,
            // which gives the 60 pairs that exist. A pair of mixed parity must not get in, because
            // the search below would never meet it and would not end.
            for (int branch = stem % 2 ? 1 : 2; branch <= 12; branch += 2) {
                // The range starts well before 2467 so that references earlier than the first
                // cycle are covered too.
                for (int reference = 2300; reference <= 2800; reference += 7) {
                    long long expected = 2467;
                    int s = 1, b = 1;
                    // The loop has no bound of its own. It ends because the pair returns every 60
                    // steps and each return brings expected 60 years closer to the reference,
                    // until the gap is below 69.
                    for (long long k = 0;; ++k) {
                        if (s == stem && b == branch) {
                            expected = 2467 + k;
                            if (reference - expected < 69)
                                break;
                        }
                        // Both counters run from 1, so the remainder is taken before adding: 10
                        // goes to 1 and 12 goes to 1.
                        s = s % 10 + 1;
                        b = b % 12 + 1;
                    }
                    QString result;
                    QVERIFY(zodiac::FindYearOfBorn(QString::number(stem), QString::number(branch),
                                                   QString::number(reference), result));
                    QCOMPARE(result, QString::number(expected));

                    // The year found carries the pair.
                    QString s2, b2;
                    zodiac::BuddhistYearToStemCode(result, s2);
                    zodiac::BuddhistYearToBranchCode(result, b2);
                    QCOMPARE(s2, QString::number(stem));
                    QCOMPARE(b2, QString::number(branch));
                }
            }
        }
    }

    void sixtyYearCycle()
    {
        QSet<int> positions;
        int pairs = 0;
        // The ranges reach one step beyond the valid codes on both sides, so 0, 11 and 13 are
        // tried along with the mixed parities.
        for (int stem = 0; stem <= 11; ++stem) {
            for (int branch = 0; branch <= 13; ++branch) {
                const bool inCycle = stem >= 1 && stem <= 10 && branch >= 1 && branch <= 12
                                     && (stem + branch) % 2 == 0;
                QCOMPARE(zodiac::IsSixtyYearPair(stem, branch), inCycle);
                const int position = zodiac::SixtyYearCyclePosition(stem, branch);
                if (!inCycle) {
                    // Position 0 means "not in the cycle", which is why valid positions start at
                    // 1.
                    QCOMPARE(position, 0);
                    continue;
                }
                ++pairs;
                QVERIFY(position >= 1 && position <= 60);
                positions.insert(position);
                // Position p is Buddhist year 2466 + p of the first cycle.
                QString s, b;
                // Converting the position back to a year checks its value and not just its range:
                // stem 1 with branch 9 is position 21, year 2487, and that year has to give 1 and
                // 9 again.
                zodiac::BuddhistYearToStemCode(QString::number(2466 + position), s);
                zodiac::BuddhistYearToBranchCode(QString::number(2466 + position), b);
                QCOMPARE(s, QString::number(stem));
                QCOMPARE(b, QString::number(branch));
            }
        }
        // Sixty pairs with sixty different positions, each between 1 and 60, mean that every
        // position is used exactly once. The last check fixes where the count begins.
        QCOMPARE(pairs, 60);
        QCOMPARE(positions.size(), 60);
        QCOMPARE(zodiac::SixtyYearCyclePosition(1, 1), 1);
    }

    void buddhistYearCodes_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        QTest::newRow("2467") << u"2467"_s << u"1"_s << u"1"_s;
        QTest::newRow("2547") << u"2547"_s << u"1"_s << u"9"_s;
        QTest::newRow("2567") << u"2567"_s << u"1"_s << u"5"_s;
        QTest::newRow("2568") << u"2568"_s << u"2"_s << u"6"_s;
        // Years before the base of each count give codes outside the normal range. The branch of
        // 2436 is (2436 - 2443) % 12 + 1 = -6, and its stem is (2436 - 2437) % 10 + 1 = 0. Stem
        // codes are in range from 2437 and branch codes from 2443.
        QTest::newRow("2436") << u"2436"_s << u"0"_s << u"-6"_s;
        QTest::newRow("2437") << u"2437"_s << u"1"_s << u"-5"_s;
        QTest::newRow("2442") << u"2442"_s << u"6"_s << u"0"_s;
        QTest::newRow("2443") << u"2443"_s << u"7"_s << u"1"_s;
        QTest::newRow("far future") << u"2147483647"_s << u"1"_s << u"1"_s;
    }

    void buddhistYearCodes()
    {
        QFETCH(QString, year);
        QFETCH(QString, stem);
        QFETCH(QString, branch);
        QString s = kUntouched;
        QString b = kUntouched;
        zodiac::BuddhistYearToStemCode(year, s);
        zodiac::BuddhistYearToBranchCode(year, b);
        QCOMPARE(s, stem);
        QCOMPARE(b, branch);
    }

    void buddhistYearCodesCycle()
    {
        for (int year = 2437; year <= 3100; ++year) {
            QString s, b;
            zodiac::BuddhistYearToStemCode(QString::number(year), s);
            QCOMPARE(s, QString::number((year - 2437) % 10 + 1));
            // Branch codes are compared only from 2443, where the remainder cannot be negative.
            // For 2567 the stem is 130 % 10 + 1 = 1 and the branch is 124 % 12 + 1 = 5.
            if (year >= 2443) {
                zodiac::BuddhistYearToBranchCode(QString::number(year), b);
                QCOMPARE(b, QString::number((year - 2443) % 12 + 1));
            }
        }
    }

    // The size of the year decides which calendar the date is taken to use. Below 2400 it counts
    // as Christian and 543 is added, so 2024 gives 2567 and 2399 gives 2942; from 2400 on it is
    // used as it stands. The month plays no part, so the year changes on 1 January.
    void currentBuddhistYear_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::newRow("christian calendar") << QDate(2024, 5, 1) << u"2567"_s;
        QTest::newRow("new year's day") << QDate(2025, 1, 1) << u"2568"_s;
        QTest::newRow("last christian year") << QDate(2399, 12, 31) << u"2942"_s;
        QTest::newRow("buddhist calendar") << QDate(2567, 5, 1) << u"2567"_s;
        QTest::newRow("first buddhist year") << QDate(2400, 1, 1) << u"2400"_s;
    }

    void currentBuddhistYear()
    {
        QFETCH(QDate, date);
        QFETCH(QString, year);
        QString result = kUntouched;
        zodiac::CurrentBuddhistYear(date, result);
        QCOMPARE(result, year);
    }

    void currentBuddhistYearToday()
    {
        // The year may change while the test runs, so the clock is read before and after the call
        // and either year is accepted. This date must be taken first, or a change just before the
        // call would be missed.
        const QDate before = QDate::currentDate();
        QString today;
        zodiac::CurrentBuddhistYear(today);
        QString expectedBefore, expectedAfter;
        zodiac::CurrentBuddhistYear(before, expectedBefore);
        zodiac::CurrentBuddhistYear(QDate::currentDate(), expectedAfter);
        QVERIFY2(today == expectedBefore || today == expectedAfter, qPrintable(today));
    }

    // The index is one-based and 0 means "no such code". The count sets the upper limit, so "12"
    // is valid among 12 but not among 10. Signs, blanks, leading zeros and Thai digits are
    // refused, which suits the strict lookups above.
    void codeIndex_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("1") << u"1"_s << 12 << 1;
        QTest::newRow("12") << u"12"_s << 12 << 12;
        QTest::newRow("12 of 10") << u"12"_s << 10 << 0;
        QTest::newRow("10 of 10") << u"10"_s << 10 << 10;
        QTest::newRow("0") << u"0"_s << 12 << 0;
        QTest::newRow("01") << u"01"_s << 12 << 0;
        QTest::newRow(" 1") << u" 1"_s << 12 << 0;
        QTest::newRow("1 ") << u"1 "_s << 12 << 0;
        QTest::newRow("+1") << u"+1"_s << 12 << 0;
        QTest::newRow("thai digit") << u"๑"_s << 12 << 0;
        QTest::newRow("empty") << QString() << 12 << 0;
        QTest::newRow("100") << u"100"_s << 12 << 0;
    }

    void codeIndex()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(int, index);
        QCOMPARE(zodiac::CodeIndex(code, count), index);
    }
};

// Creates a main function with a QCoreApplication, so no display is needed. The moc include after
// it is required because a Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
