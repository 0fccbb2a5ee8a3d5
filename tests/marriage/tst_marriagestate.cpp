#include <QtTest>

#include "marriage/MarriageState.h"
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
        QTest::addColumn<int>("spouse");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("branch");
        QTest::newRow("groom 2467") << int(Spouse::Groom) << u"2467"_s << u"1"_s << u"1"_s;
        QTest::newRow("bride 2539") << int(Spouse::Bride) << u"2539"_s << u"3"_s << u"1"_s;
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
        QCOMPARE(state.*marriage::StemHolder(other), u"1"_s);
        QCOMPARE(state.*marriage::BranchHolder(other), u"1"_s);
    }

    void aYearThatIsNoNumberChangesNothing()
    {
        MarriageState state;
        marriage::SetBirthYearCodes(state, Spouse::Bride, u"2540"_s);
        QVERIFY_THROWS_EXCEPTION(zodiac::ConversionError,
                                 marriage::SetBirthYearCodes(state, Spouse::Bride, u"25x0"_s));
        QCOMPARE(state.ComboBoxYearGirl1, u"4"_s);
        QCOMPARE(state.ComboBoxYearGirl2, u"2"_s);
    }
};

QTEST_MAIN(TestMarriageState)
#include "tst_marriagestate.moc"
