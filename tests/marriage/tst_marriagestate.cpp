/*
 * Checks the state behind the marriage reckoning at the level of single functions. One group turns
 * a birth year into the stem and branch codes of one spouse and makes sure that the other's codes
 * stay put. Another checks the name-to-member table of MarriageMarks, and the usability tests then
 * rely on that table to place a code in one mark after another. Results of the usability functions
 * come back through a string argument as yes or no.
 */
#include <QtTest>

#include "marriage/MarriageState.h"
#include "zodiac/RelationTables.h"
#include "tests/StateFieldCheck.h"
#include "zodiac/Conversion.h"

using namespace Qt::StringLiterals;
using marriage::MarriageState;
using marriage::Spouse;

class TestMarriageState : public QObject
{
    Q_OBJECT

private slots:
    void fieldTableIsComplete() { statetest::verifyFieldTableIsComplete<MarriageState>(); }

    // The birth year gives the spouse's stem and branch, and only the
    // spouse's: 2467 is the first year of the cycle (1, 1).
    void birthYearCodes_data()
    {
        // The spouse travels through the table as a plain int and is cast back to the enum in the
        // test.
        QTest::addColumn<int>("spouse");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        QTest::newRow("groom 2467") << int(Spouse::Groom) << u"2467"_s << u"1"_s << u"1"_s;
        // 2539 lies 72 years after 2467: 72 mod 10 is 2, giving stem 3, and 72 mod 12 is 0, giving
        // branch 1 again.
        QTest::newRow("bride 2539") << int(Spouse::Bride) << u"2539"_s << u"3"_s << u"1"_s;
        // The conversion itself tolerates a leading blank, whereas YearBoxExit refuses such text
        // because it compares with the listed entries.
        QTest::newRow("groom with blanks") << int(Spouse::Groom) << u" 2538"_s << u"2"_s << u"12"_s;
    }

    void birthYearCodes()
    {
        QFETCH(int, spouse);
        QFETCH(QString, year);
        QFETCH(QString, stem);
        QFETCH(QString, branch);
        MarriageState state;
        const Spouse who = Spouse(spouse);
        const Spouse other = who == Spouse::Groom ? Spouse::Bride : Spouse::Groom;
        marriage::SetBirthYearCodes(state, who, year);
        QCOMPARE(state.*marriage::StemHolder(who), stem);
        QCOMPARE(state.*marriage::BranchHolder(who), branch);
        // A new state starts with 1 in these holders, so any other value here would mean that the
        // call wrote to the wrong spouse.
        QCOMPARE(state.*marriage::StemHolder(other), u"1"_s);
        QCOMPARE(state.*marriage::BranchHolder(other), u"1"_s);
    }

    void aYearThatIsNoNumberChangesNothing()
    {
        MarriageState state;
        // A valid year goes in first so that the holders differ from their starting value 1. The
        // checks after the exception can then tell kept codes, 4 and 2, from codes that were
        // reset.
        marriage::SetBirthYearCodes(state, Spouse::Bride, u"2540"_s);
        QVERIFY_THROWS_EXCEPTION(zodiac::ConversionError,
                                 marriage::SetBirthYearCodes(state, Spouse::Bride, u"25x0"_s));
        QCOMPARE(state.ComboBoxYearGirl1, u"4"_s);
        QCOMPARE(state.ComboBoxYearGirl2, u"2"_s);
    }

    void marriageMarksFields()
    {
        const auto &fields = marriage::MarriageMarks::fields();
        // The size comparison below works because the struct holds nothing but QString members:
        // one added without a table entry makes the struct larger than 21 strings.
        QCOMPARE(fields.size(), size_t(21));
        // Every member is listed, each once.
        QCOMPARE(sizeof(marriage::MarriageMarks), fields.size() * sizeof(QString));
        marriage::MarriageMarks marks;
        QSet<QString> names;
        for (const auto &field : fields) {
            names.insert(field.name.toString());
            // Each member receives its own name as text. If two entries pointed to the same
            // member, the later write would replace the earlier one, and the lookup loop below
            // would find the wrong text.
            marks.*field.member = field.name.toString();
        }
        QCOMPARE(names.size(), int(fields.size()));
        for (const auto &field : fields)
            QCOMPARE(*zodiac::FieldByName(marks, field.name), field.name.toString());
        // These two read the members directly, which ties the names in the table to the real
        // members; the loop above goes only through the table.
        QCOMPARE(marks.Labeltisolsiljorsol, u"Labeltisolsiljorsol"_s);
        QCOMPARE(marks.LabelRSLchildchong, u"LabelRSLchildchong"_s);
        // Lookup is case-sensitive, and an unknown name gives a null pointer.
        QVERIFY(zodiac::FieldByName(marks, u"labelrslchildchong") == nullptr);
    }

    // Which marks each usability test watches: a code standing in one of
    // them makes it "no", a code standing in any other mark does not.
    void usability_data()
    {
        QTest::addColumn<int>("test");
        QTest::addColumn<QStringList>("watched");
        // The three lists do not overlap and together name all 21 marks, 7, 1 and 13, so every
        // mark is watched by exactly one test.
        QTest::newRow("IsRaseeUsable") << 0 << QStringList{
            u"LabelRSLchildchong"_s, u"LabelRSLchong"_s, u"LabelRSLporchildchong"_s,
            u"LabelRSLmachildchong"_s, u"LabelRSLporchong"_s, u"LabelRSLmachong"_s,
            u"Label_numnengkengchong"_s};
        QTest::newRow("IsRaseeYamUsable") << 1 << QStringList{u"Label_yarmzingbud"_s};
        QTest::newRow("IsRaseeDeangUsable") << 2 << QStringList{
            u"Label_kordpormajorsol1"_s, u"Label_kordpormajorsol2"_s, u"Label_kordpormajorbol1"_s,
            u"Label_kordpormajorbol2"_s, u"Label_asonejorbol1"_s, u"Label_asonejorbol2"_s,
            u"Label_asonejorsol1"_s, u"Label_asonejorsol2"_s, u"Label_dernhorrang"_s,
            u"Labelpoyovjorbol"_s, u"Labelpoyovjorsol"_s, u"Labeltisolsiljorbol"_s,
            u"Labeltisolsiljorsol"_s};
    }

    void usability()
    {
        QFETCH(int, test);
        QFETCH(QStringList, watched);
        auto run = [test](const QString &code, const marriage::MarriageMarks &marks) {
            // The starting text is neither yes nor no, so a function that forgot to write its
            // result would fail the comparison.
            QString result = u"untouched"_s;
            switch (test) {
            case 0: marriage::IsRaseeUsable(code, marks, result); break;
            case 1: marriage::IsRaseeYamUsable(code, marks, result); break;
            default: marriage::IsRaseeDeangUsable(code, marks, result); break;
            }
            return result;
        };

        for (const auto &field : marriage::MarriageMarks::fields()) {
            marriage::MarriageMarks marks;
            // All marks first get 12 and then a single one gets 3, so the answer for code 3
            // depends on that one mark alone.
            for (const auto &other : marriage::MarriageMarks::fields())
                marks.*other.member = u"12"_s;
            marks.*field.member = u"3"_s;
            const bool isWatched = watched.contains(field.name.toString());
            QVERIFY2(run(u"3"_s, marks) == (isWatched ? u"no"_s : u"yes"_s),
                     qPrintable(field.name.toString()));
            QCOMPARE(run(u"4"_s, marks), u"yes"_s);
            // Codes are compared as text, not as numbers: 03 does not match a mark holding 3.
            QCOMPARE(run(u"03"_s, marks), u"yes"_s);
        }
        QCOMPARE(run(u"3"_s, marriage::MarriageMarks{}), u"yes"_s);
    }

    void usabilityWithTheGroomsClash()
    {
        marriage::MarriageMarks marks;
        // The clash stands six places on: 9 gives 3. The mark is filled by the real function here,
        // which shows that its output has the form the usability test compares with.
        zodiac::GetChongCodeOrZero(u"9"_s, marks.LabelRSLchildchong);
        QCOMPARE(marks.LabelRSLchildchong, u"3"_s);
        QString result;
        marriage::IsRaseeUsable(u"3"_s, marks, result);
        QCOMPARE(result, u"no"_s);

        // Branch 10 clashes with 4, so the mark changes from 3 to 4 and branch 3 becomes usable
        // again. The same result string is reused and must be overwritten.
        zodiac::GetChongCodeOrZero(u"10"_s, marks.LabelRSLchildchong);
        marriage::IsRaseeUsable(u"3"_s, marks, result);
        QCOMPARE(result, u"yes"_s);
    }
};

QTEST_MAIN(TestMarriageState)
#include "tst_marriagestate.moc"
