/*
 * Checks the calendar export from the bottom up: folding one content line, escaping text, turning
 * listed days into events, laying out the whole calendar and writing it to disk. The two builders
 * below supply fixed inputs, and a test varies one thing at a time so that a changed result has
 * one cause. The write test sets a process-wide fault hook and clears it before checking anything.
 */
#include <QtTest>

#include "dates/Ics.h"
#include "platform/SafeFile.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The physical lines of a calendar: each must end in CRLF.
QList<QByteArray> physicalLines(const QByteArray &ics)
{
    // Text that ends in a line feed splits into one extra empty piece, dropped here: "a\r\n" gives
    // just "a\r". The carriage return stays on so that callers can check for it.
    QList<QByteArray> lines = ics.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isUtf8(const QByteArray &bytes)
{
    // The decoder converts only when its result becomes a string, so that must happen before
    // hasError() is asked. A fold inside a character shows up on the next line, which then holds
    // continuation octets without their lead octet.
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder(bytes));
    return !decoder.hasError();
}

dates::BranchLists someLists()
{
    dates::BranchLists lists;
    lists.reckoning = dates::Reckoning::Marriage;
    lists.day = lists.month = lists.year = lists.hour = dates::BranchSet{1, 4, 7};
    lists.persons = u"เจ้าบ่าว พ.ศ. 2510 (ปีมะแม), เจ้าสาว พ.ศ. 2513 (ปีจอ)"_s;
    lists.inputsKey = u"marriage;groom=2510;bride=2513"_s;
    return lists;
}

// Only the date and the two flags vary. Branches and hours are the same for every day, so two
// events built from these days can differ only through the date.
dates::ListedDay day(const QDate &date, bool month, bool year)
{
    dates::ListedDay d;
    d.date = date;
    d.dayBranch = 4;
    d.monthBranch = 7;
    d.yearBranch = 1;
    d.monthUsable = month;
    d.yearUsable = year;
    d.hours = {u"05:30-06:30 น."_s, u"11:30-12:30 น."_s};
    return d;
}

} // namespace

class TestIcs : public QObject
{
    Q_OBJECT

private slots:
    // Long lines fold at 75 octets, never inside a Thai character (three
    // octets in UTF-8), and unfold to what they were.
    void folding_data()
    {
        QTest::addColumn<QByteArray>("line");
        const QByteArray thai = QStringLiteral("ยามที่ใช้ได้").toUtf8();
        // The Thai text is 12 characters, 36 octets, after a 12-octet prefix. With no lead, octet
        // 75 ends a character (12 + 21 * 3); one or two extra octets move that limit inside a
        // character.
        for (int lead = 0; lead < 4; ++lead) {
            for (int count : {1, 6, 7, 20, 40}) {
                QByteArray line = "DESCRIPTION:" + QByteArray(lead, 'x');
                for (int i = 0; i < count; ++i)
                    line += thai;
                QTest::addRow("lead %d, %d words", lead, count) << line;
            }
        }
        // Either side of the limit: 75 octets fit on one line, 76 need a continuation.
        QTest::newRow("ascii 75") << QByteArray(75, 'a');
        QTest::newRow("ascii 76") << QByteArray(76, 'a');
        QTest::newRow("ascii 300") << QByteArray(300, 'a');
        QTest::newRow("empty") << QByteArray();
    }

    void folding()
    {
        QFETCH(QByteArray, line);
        const QByteArray folded = dates::foldLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        QByteArray unfolded;
        const QList<QByteArray> lines = physicalLines(folded);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray l = lines[i];
            QVERIFY(l.endsWith('\r'));
            l.chop(1);
            // Measured before the leading space is removed, because that space counts towards the
            // 75 octets.
            QVERIFY2(l.size() <= 75, l.constData());
            QVERIFY2(isUtf8(l), l.constData());
            if (i > 0) {
                QVERIFY(l.startsWith(' '));
                l.remove(0, 1);
                // A continuation must carry content, so a line that fits exactly gets no blank one
                // after it.
                QVERIFY(!l.isEmpty());
            }
            unfolded += l;
        }
        QCOMPARE(unfolded, line);
    }

    void escaping()
    {
        // The backslash already in the text is doubled, while those added before the comma and
        // semicolon are not. The line break becomes a backslash and the letter n.
        QCOMPARE(dates::escapeText(u"a,b;c\\d\ne"_s), u"a\\,b\\;c\\\\d\\ne"_s);
    }

    // One all-day event per fully usable day; UIDs follow the content.
    void dayEventsAreTheFullyUsableDays()
    {
        // The second day lacks the month and the third lacks the year, so just the first and last
        // qualify.
        const QList<dates::ListedDay> days{day(QDate(2024, 1, 1), true, true), day(QDate(2024, 1, 13), false, true),
                                           day(QDate(2024, 1, 25), true, false), day(QDate(2024, 2, 6), true, true)};
        const auto events = dates::dayEvents(someLists(), days);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].date, QDate(2024, 1, 1));
        QCOMPARE(events[1].date, QDate(2024, 2, 6));
        QVERIFY(!events[0].start);
        QVERIFY(events[0].summary.contains(u"ฤกษ์แต่งงาน"_s) && events[0].summary.contains(u"2510"_s));
        QVERIFY(events[0].description.contains(u"05:30-06:30 น., 11:30-12:30 น."_s));
        QVERIFY(events[0].uid != events[1].uid);
        // The same result gives the same UIDs; other inputs give others.
        QCOMPARE(dates::dayEvents(someLists(), days)[0].uid, events[0].uid);
        dates::BranchLists other = someLists();
        // Dates and persons stay equal, so the UID has to depend on this key.
        other.inputsKey += u";bride-father=3"_s;
        QVERIFY(dates::dayEvents(other, days)[0].uid != events[0].uid);
    }

    void calendarLines()
    {
        const QList<dates::ListedDay> days{day(QDate(2024, 1, 1), true, true)};
        const QByteArray ics = dates::icsCalendar(dates::dayEvents(someLists(), days),
                                                  QDateTime(QDate(2026, 12, 16), QTime(4, 5, 6), Qt::UTC));
        QVERIFY(ics.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
        QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(ics.count("\n"), ics.count("\r\n"));
        QVERIFY(ics.contains("DTSTAMP:20261216T040506Z\r\n"));
        // DTEND is exclusive in iCalendar, so an event on 1 January ends on the 2nd.
        QVERIFY(ics.contains("DTSTART;VALUE=DATE:20240101\r\nDTEND;VALUE=DATE:20240102\r\n"));
        // No timed event: no time zone needed.
        QVERIFY(!ics.contains("VTIMEZONE"));
    }

    // The file goes through the safe writer: a failed write leaves the old
    // file as it was.
    void writeFailureKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"times.ics"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closing flushes the buffered text, so the old content is on disk before the export
        // starts.
        old.close();
        platform::setWriteFault([](platform::WriteStep step, int) { return step == platform::WriteStep::Rename; });
        const auto result = dates::writeIcs(path, dates::dayEvents(someLists(), {day(QDate(2024, 1, 1), true, true)}));
        // Cleared before the checks, since a failing check returns at once and would leave the
        // fault set for later writes.
        platform::setWriteFault({});
        QVERIFY(!result.ok());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
};

QTEST_GUILESS_MAIN(TestIcs)
#include "tst_ics.moc"
