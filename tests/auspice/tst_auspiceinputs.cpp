/*
 * Checks how typed texts become auspice state. Each test writes into fields of an AuspiceState,
 * calls the matching exit or step function and compares the fields that depend on it. Degrees flow
 * from the back of the house to the prominent and then the perform direction. An accepted leave
 * fills edits and degree holders from its own direction onward, while a step writes edits only.
 * The year of work comes first, because clash and decline degree are taken from it.
 */
#include <QtTest>

#include "auspice/AuspiceInputs.h"
#include "tests/StateFieldCheck.h"
#include "zodiac/Conversion.h"

using namespace Qt::StringLiterals;
using auspice::AuspiceState;
using zodiac::Direction;

namespace {

QStringList years(int first, int last)
{
    QStringList list;
    for (int y = first; y <= last; ++y)
        list << QString::number(y);
    return list;
}

// A state after start-up with the given year of the work.
AuspiceState startedState(const QString &year)
{
    AuspiceState s;
    s.ComboBoxBudhaYearProcess = year;
    // The exit accepts only a year found in the list and then fills the stem, branch, clash and
    // decline fields. QVERIFY leaves by a plain return, which a function with a result cannot use,
    // so qFatal ends the run instead.
    if (!auspice::ComboBoxBudhaYearProcessExit(s, years(2468, 2599)))
        qFatal("fixture year not accepted");
    return s;
}

} // namespace

class TestAuspiceInputs : public QObject
{
    Q_OBJECT

private slots:
    void fieldTableIsComplete()
    {
        statetest::verifyFieldTableIsComplete<AuspiceState>(sizeof(AuspiceState::calculateEnabled));
        // The temporary state lives until the end of the full expression, so the pointer from
        // FieldByName can be read inside this comparison, but it must not be stored.
        QCOMPARE(*zodiac::FieldByName(AuspiceState(), u"ComboBoxperson2"), u"(ไม่มี)"_s);
    }

    void degreeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Each degree has one valid spelling: no leading zero except directly before the point, at
        // most one decimal, and no decimal that is 0. The range ends at 359.9.
        for (const char *ok : {"0", "0.1", "45", "45.5", "100", "359", "359.9", "9.9"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true;
        for (const char *bad : {"", "045", "45.0", "45.00", " 45", "45 ", "360", "-1", "+5", "1e2",
                                "45.", ".5", "3599", "1,5", "0.0", "00"})
            QTest::newRow(bad[0] ? bad : "empty") << QString::fromLatin1(bad) << false;
    }

    void degreeTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(auspice::IsDegreeText(text), valid);
    }

    void allDegreeTextsAreAccepted()
    {
        int accepted = 0;
        // Counting in whole tenths keeps rounding errors out of the texts: 455 becomes 45.5, while
        // 450 becomes 45, because a decimal of 0 would be refused.
        for (int tenths = 0; tenths < 3600; ++tenths) {
            const QString text = tenths % 10 ? u"%1.%2"_s.arg(tenths / 10).arg(tenths % 10)
                                             : QString::number(tenths / 10);
            accepted += auspice::IsDegreeText(text) ? 1 : 0;
        }
        QCOMPARE(accepted, 3600);
    }

    void leavingBackOfHomePropagates()
    {
        AuspiceState s = startedState(u"2547"_s); // stem 1, branch 9, clash 3
        QVERIFY(!s.calculateEnabled);
        // Leaving an empty edit counts as entering 0, and the 0 is written back into the edit as
        // well as the holder.
        s.Editaspectbackofhome = QString();
        QVERIFY(auspice::EditaspectbackofhomeExit(s));
        for (Direction d : zodiac::kDirections) {
            QCOMPARE(s.*zodiac::ViewOf(d).edit, u"0"_s);
            QCOMPARE(s.*zodiac::ViewOf(d).degreeHolder, u"0"_s);
        }
        QVERIFY(s.calculateEnabled);

        // 60 lies in branch 3's sector: the year's clash, a broken direction.
        s.Editaspectbackofhome = u"60"_s;
        QVERIFY(auspice::EditaspectbackofhomeExit(s));
        QCOMPARE(s.Labelcodeaspectperform1, u"3"_s);
        QCOMPARE(s.Labelaspectperformstatus, u"เป็นทิศแตกสลาย"_s);
        QCOMPARE(s.Labelaspectbackofhomestatus, u"เป็นทิศแตกสลาย"_s);
    }

    // A valid prominent degree changes the perform direction but never the
    // back of the house; an invalid one changes no holder.
    void leavingLaterDirections_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("holders");
        QTest::addColumn<QStringList>("edits");
        QTest::newRow("prominent") << 1 << u"100"_s << true << QStringList{u"10"_s, u"100"_s, u"100"_s}
                                   << QStringList{u"10"_s, u"100"_s, u"100"_s};
        QTest::newRow("perform") << 2 << u"200"_s << true << QStringList{u"10"_s, u"10"_s, u"200"_s}
                                 << QStringList{u"10"_s, u"10"_s, u"200"_s};
        QTest::newRow("prominent 45.0") << 1 << u"45.0"_s << false
                                        << QStringList{u"10"_s, u"10"_s, u"10"_s}
                                        << QStringList{u"10"_s, u"45.0"_s, u"10"_s};
        QTest::newRow("empty prominent becomes 0") << 1 << QString() << true
                                                   << QStringList{u"10"_s, u"0"_s, u"0"_s}
                                                   << QStringList{u"10"_s, u"0"_s, u"0"_s};
    }

    void leavingLaterDirections()
    {
        QFETCH(int, direction);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QStringList, holders);
        QFETCH(QStringList, edits);
        AuspiceState s = startedState(u"2547"_s);
        s.Editaspectbackofhome = u"10"_s;
        QVERIFY(auspice::EditaspectbackofhomeExit(s));
        // Leaving the back of the house has just set the flag. It is cleared so that the last
        // check can tell whether the second leave sets it.
        s.calculateEnabled = false;
        // Rows carry the direction as a plain number, so 1 and 2 must stay the values of the
        // prominent and perform enumerators.
        const auto d = static_cast<Direction>(direction);
        s.*zodiac::ViewOf(d).edit = typed;
        QCOMPARE(auspice::LeaveDirectionEdit(s, d), accepted);
        QStringList h, e;
        for (Direction x : zodiac::kDirections) {
            h << s.*zodiac::ViewOf(x).degreeHolder;
            e << s.*zodiac::ViewOf(x).edit;
        }
        QCOMPARE(h, holders);
        QCOMPARE(e, edits);
        QVERIFY(!s.calculateEnabled); // only the back of the house enables it
    }

    void stepButtons_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("result");
        // Results wrap at 360 both ways: 350 + 45 = 395 gives 35, and 10 - 45 = -35 gives 325.
        QTest::newRow("350 + 45") << u"350"_s << u"45"_s << true << u"35"_s;
        QTest::newRow("10 - 45") << u"10"_s << u"45"_s << false << u"325"_s;
        // 360.9 wraps to 0.9. Texts are compared exactly, so a floating-point remainder such as
        // 0.8999 would fail.
        QTest::newRow("359.9 + 1") << u"359.9"_s << u"1"_s << true << u"0.9"_s;
        QTest::newRow("empty + 45") << QString() << u"45"_s << true << u"45"_s;
    }

    void stepButtons()
    {
        QFETCH(QString, start);
        QFETCH(QString, step);
        QFETCH(bool, increase);
        QFETCH(QString, result);
        AuspiceState s;
        s.Editaspectbackofhome = start;
        s.SpeedButtonDeffaspectbackofhome = step;
        auspice::StepDirectionDegree(s, Direction::BackOfHome, increase);
        QCOMPARE(s.Editaspectbackofhome, result);
        QCOMPARE(s.Editaspectprominent, result);
        QCOMPARE(s.Editaspectperform, result);
        QCOMPARE(s.ComboBoxaspectbackofhome, u"0"_s); // holders wait for the leave
        QVERIFY(s.calculateEnabled);
    }

    void stepOnANonNumberChangesNothing()
    {
        AuspiceState s;
        s.Editaspectprominent = u"1x"_s;
        s.Editaspectperform = u"7"_s;
        // The text has to be converted before an edit is written; otherwise the exception would
        // leave the directions half changed.
        QVERIFY_THROWS_EXCEPTION(zodiac::ConversionError,
                                 auspice::StepDirectionDegree(s, Direction::Prominent, true));
        QCOMPARE(s.Editaspectprominent, u"1x"_s);
        QCOMPARE(s.Editaspectperform, u"7"_s);
    }

    void stepCaptionCycles()
    {
        QString caption = u"45"_s;
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            auspice::NextDegreeStep(caption);
            seen << caption;
        }
        QCOMPARE(seen, (QStringList{u"90"_s, u"180"_s, u"1"_s, u"45"_s}));
    }

    void persons_data()
    {
        QTest::addColumn<QString>("person1");
        QTest::addColumn<QString>("person2");
        QTest::addColumn<bool>("ok1");
        QTest::addColumn<bool>("ok2");
        QTest::newRow("items") << u"01 = ชวด"_s << u"12 = กุน"_s << true << true;
        // The persons differ on an empty choice: person 1 must be one of the items, while person 2
        // may be empty or the text for none.
        QTest::newRow("none and empty") << QString() << u"(ไม่มี)"_s << false << true;
        QTest::newRow("bare number") << u"1"_s << QString() << false << true;
        QTest::newRow("trailing blank") << u"01 = ชวด "_s << u"ชวด"_s << false << false;
    }

    void persons()
    {
        QFETCH(QString, person1);
        QFETCH(QString, person2);
        QFETCH(bool, ok1);
        QFETCH(bool, ok2);
        AuspiceState s;
        s.ComboBoxperson1 = person1;
        s.ComboBoxperson2 = person2;
        QCOMPARE(auspice::ComboBoxperson1Exit(s), ok1);
        QCOMPARE(auspice::ComboBoxperson2Exit(s), ok2);
    }

    void yearOfWork_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("expected"); // stem, branch, name, clash, tidtodtoy
        // The clash is the branch six places on in a ring of twelve: 5 + 6 = 11, 6 + 6 = 12, and 9
        // + 6 = 15 gives 3.
        QTest::newRow("2567") << u"2567"_s << QStringList{u"1"_s, u"5"_s, u"มะโรง"_s, u"11"_s, u"0"_s};
        QTest::newRow("2568") << u"2568"_s << QStringList{u"2"_s, u"6"_s, u"มะเส็ง"_s, u"12"_s, u"90"_s};
        QTest::newRow("2547") << u"2547"_s << QStringList{u"1"_s, u"9"_s, u"วอก"_s, u"3"_s, u"0"_s};
    }

    void yearOfWork()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, expected);
        const AuspiceState s = startedState(year);
        QCOMPARE((QStringList{s.LabelRasibonYearProcess, s.LabelRasirangYearProcess, s.ComboBoxYearProcess,
                              s.Labelchongyear, s.LabelTidTodToy}),
                 expected);
    }

    void yearNotInTheListIsRefused()
    {
        AuspiceState s = startedState(u"2547"_s);
        // One state serves for all these texts. After each refusal the branch must still be the 9
        // of 2547, so a refused year may not clear the derived fields.
        for (const QString &bad : {u"2600"_s, u" 2547"_s, u"abc"_s, QString()}) {
            s.ComboBoxBudhaYearProcess = bad;
            QVERIFY(!auspice::ComboBoxBudhaYearProcessExit(s, years(2468, 2599)));
            QCOMPARE(s.LabelRasirangYearProcess, u"9"_s);
        }
    }

    // A new year of work re-rates every direction: a decline flag for the
    // old decline degree goes, one for the new degree comes.
    void changingTheYearRefreshesDeclines()
    {
        AuspiceState s = startedState(u"2545"_s); // stem 9: decline 270
        QCOMPARE(s.LabelTidTodToy, u"270"_s);
        // The back of the house goes first, since leaving it overwrites the other two; the 270 has
        // to come after it.
        s.Editaspectbackofhome = u"50"_s;
        QVERIFY(auspice::EditaspectbackofhomeExit(s));
        s.Editaspectperform = u"270"_s;
        QVERIFY(auspice::EditaspectperformExit(s));
        QCOMPARE(s.LabelTidTodToyperform, u"เป็นทิศถดถอย"_s);
        QCOMPARE(s.LabelTidTodToybackofhome, QString());

        s.ComboBoxBudhaYearProcess = u"2549"_s; // stem 3: decline 45
        // No direction is left again after this. The year's exit rates the stored degrees itself:
        // 270 no longer declines, while the 50 held by the other two now counts as declining for
        // 45.
        QVERIFY(auspice::ComboBoxBudhaYearProcessExit(s, years(2468, 2599)));
        QCOMPARE(s.LabelTidTodToy, u"45"_s);
        QCOMPARE(s.LabelTidTodToyperform, QString());
        QCOMPARE(s.LabelTidTodToybackofhome, u"เป็นทิศถดถอย"_s);
        QCOMPARE(s.LabelTidTodToyprominent, u"เป็นทิศถดถอย"_s);
    }
};

// State and texts need no display, so a core application is enough. The moc include after it is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestAuspiceInputs)
#include "tst_auspiceinputs.moc"
