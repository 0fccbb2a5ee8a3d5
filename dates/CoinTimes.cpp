/*
 * Turns the six slot texts of a coin state back into dates and hours, and those into calendar
 * events. coinTimes() reads a slot through parseCoinDate() and, unless it is a whole day,
 * parseHour(); a slot that either refuses is left out and the rest go on. coinEvents() builds on
 * that list.
 */
#include "CoinTimes.h"

#include "coin/CoinState.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace dates {

QDate parseCoinDate(const QString &text)
{
    // Weekday abbreviation (ending in a full stop), the day without a
    // leading zero, the Thai month name, the Buddhist year.
    static const QRegularExpression form(u"^\\S+?\\.(\\d{1,2}) (\\S+) (\\d{4})$"_s);
    const auto m = form.match(text);
    if (!m.hasMatch())
        return QDate();
    // An unknown month name gives index -1, so month 0, which is refused.
    const int month = zodiac::MonthNames().indexOf(m.captured(2)) + 1;
    if (month < 1)
        return QDate();
    // "พ.9 กุมภาพันธ์ 2548" gives 9 February 2005 (2548 - 543). A day the month lacks makes an
    // invalid QDate, which callers must test for.
    return QDate(m.captured(3).toInt() - 543, month, m.captured(1).toInt());
}

namespace {

// "05:30-06:30 น." as start and length in minutes.
bool parseHour(const QString &text, QTime &start, int &minutes)
{
    static const QRegularExpression form(u"^(\\d\\d):(\\d\\d)-(\\d\\d):(\\d\\d) น\\.$"_s);
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    start = QTime(m.captured(1).toInt(), m.captured(2).toInt());
    const QTime end(m.captured(3).toInt(), m.captured(4).toInt());
    if (!start.isValid() || !end.isValid())
        return false;
    // Adding a day before the remainder carries an hour past midnight: 23:30-00:30 is -1380
    // minutes, plus 1440 is 60. Equal start and end give 0 and are refused.
    minutes = (start.secsTo(end) / 60 + 24 * 60) % (24 * 60);
    return minutes > 0;
}

} // namespace

QList<CoinTime> coinTimes(const coin::CoinState &state)
{
    QList<CoinTime> times;
    for (int k = 1; k <= 6; ++k) {
        CoinTime t;
        t.slot = k;
        t.dateText = state.*coin::SlotDate(k);
        t.timeText = state.*coin::SlotTime(k);
        t.date = parseCoinDate(t.dateText);
        if (!t.date.isValid())
            continue;
        if (t.timeText == u"ทั้งวัน"_s) {
            times << t;
            continue;
        }
        QTime start;
        if (!parseHour(t.timeText, start, t.minutes))
            continue;
        t.start = start;
        times << t;
    }
    return times;
}

QList<IcsEvent> coinEvents(const coin::CoinState &state)
{
    QList<IcsEvent> events;
    QString giver;
    if (!state.LabelCoinDetail1.isEmpty())
        giver = u" – ผู้ให้ปี"_s + state.LabelCoinDetail1;
    if (!state.LabelCoinDetail2.isEmpty())
        giver += u" พ.ศ. "_s + state.LabelCoinDetail2;
    for (const CoinTime &t : coinTimes(state)) {
        IcsEvent e;
        e.date = t.date;
        e.start = t.start;
        e.minutes = t.minutes;
        e.summary = u"ฤกษ์รับเหรียญ %1"_s.arg(t.slot) + giver;
        // This asks whether a start is set, not its value, so an hour starting at 00:00 still
        // counts as timed.
        e.description = t.dateText + u' ' + (t.start ? u"เวลา "_s + t.timeText : t.timeText);
        // The first arg() fills %1 to %5 together; the later ones take the lowest numbers left, so
        // their order must stay.
        e.uid = eventUid(u"coin;stem=%1;branch=%2;start=%3-%4-%5;slot=%6;date=%7;time=%8"_s.arg(
            state.LabelRasibon, state.LabelRasiLang, state.ComboBoxYY, state.ComboBoxMM.left(2), state.ComboBoxDD)
                             .arg(t.slot)
                             .arg(t.date.toString(Qt::ISODate), t.timeText));
        events << e;
    }
    return events;
}

} // namespace dates
