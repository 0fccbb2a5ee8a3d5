/*
 * Turns listed days into all-day calendar events and serialises events, timed or all-day, into the
 * bytes of an iCalendar file. dayEvents builds the events; icsCalendar writes them out between the
 * calendar's opening and closing lines. Every content line goes through foldLine, and free text
 * first goes through escapeText and UTF-8 encoding, in that order, because folding counts bytes
 * and not characters. Nothing is kept between calls, so the same events and stamp give the same
 * output for one program name and version.
 */
#include "Ics.h"

#include "common/ProgramInfo.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace dates {

namespace {

QByteArray dateValue(const QDate &date)
{
    return date.toString(u"yyyyMMdd"_s).toLatin1();
}

// The value carries neither an offset nor a Z, so it means something only beside a TZID parameter
// on the same line.
QByteArray localTimeValue(const QDate &date, const QTime &time)
{
    return dateValue(date) + 'T' + time.toString(u"HHmmss"_s).toLatin1();
}

} // namespace

// The UID depends on the key's exact text: changing how a caller builds the key gives new UIDs to
// events that people have already imported.
QString eventUid(const QString &key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex())
           + u"@zuvuruv"_s;
}

QList<IcsEvent> dayEvents(const BranchLists &lists, const QList<ListedDay> &days)
{
    QList<IcsEvent> events;
    const QString name = reckoningName(lists.reckoning);
    for (const ListedDay &day : days) {
        if (!day.fullyUsable())
            continue;
        IcsEvent e;
        e.date = day.date;
        // The ISO date sets apart the days of one result, which all share the same inputs key.
        e.uid = eventUid(lists.inputsKey + u";date="_s + day.date.toString(Qt::ISODate));
        e.summary = lists.persons.isEmpty() ? name : name + u" – "_s + lists.persons;
        // A usable day without usable hours still gets its event; only the description says so.
        const QString hours = day.hours.isEmpty() ? u"ไม่มียามที่ใช้ได้"_s
                                                  : u"ยามที่ใช้ได้: "_s + day.hours.join(u", "_s);
        // arg() applies to the literal alone, since the call binds tighter than +, so a percent
        // sign in the hours is not taken for a place marker.
        e.description = hours + u"\nวัน%1 เดือน%2 ปี%3"_s.arg(branchName(day.dayBranch), branchName(day.monthBranch),
                                                               branchName(day.yearBranch));
        events << e;
    }
    return events;
}

QString escapeText(const QString &text)
{
    // A single pass, so a backslash added here is not escaped again: "a,b" becomes "a\,b". A CR is
    // dropped and only the LF is written as \n, which makes a CRLF one line break.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            out += u'\\', out += c;
        else if (c == u'\n')
            out += u"\\n"_s;
        else if (c == u'\r')
            continue;
        else
            out += c;
    }
    return out;
}

QByteArray foldLine(const QByteArray &line)
{
    QByteArray out;
    qsizetype pos = 0;
    bool first = true;
    // The body runs at least once, so an empty line still yields its CRLF.
    do {
        // 75 octets on the first line; a continuation line's leading blank
        // is one of its 75.
        const qsizetype room = first ? 75 : 74;
        // In a Thai summary, "SUMMARY:" takes 8 bytes and each letter 3, so 22 letters reach byte
        // 74. A cut at 75 would split the next letter; the loop below steps back to 74.
        qsizetype end = qMin(pos + room, line.size());
        // Never cut before a UTF-8 continuation byte.
        while (end < line.size() && end > pos && (uchar(line[end]) & 0xC0) == 0x80)
            --end;
        if (!first)
            out += ' ';
        out += line.mid(pos, end - pos);
        out += "\r\n";
        pos = end;
        first = false;
    } while (pos < line.size());
    return out;
}

QByteArray icsCalendar(const QList<IcsEvent> &events, const QDateTime &stamp)
{
    QByteArray out;
    const auto add = [&out](const QByteArray &line) { out += foldLine(line); };
    const auto addText = [&add](const QByteArray &name, const QString &value) {
        add(name + ':' + escapeText(value).toUtf8());
    };
    add("BEGIN:VCALENDAR");
    add("VERSION:2.0");
    addText("PRODID", u"-//TOVANE//"_s + common::programName() + u' ' + common::programVersion() + u"//TH"_s);
    add("CALSCALE:GREGORIAN");
    add("METHOD:PUBLISH");
    bool timed = false;
    for (const IcsEvent &e : events)
        timed = timed || e.start.has_value();
    // The zone is written only when some event refers to it by TZID.
    if (timed) {
        // Thailand has kept UTC+7 without daylight saving since 1920.
        add("BEGIN:VTIMEZONE");
        add("TZID:Asia/Bangkok");
        add("BEGIN:STANDARD");
        add("DTSTART:19700101T000000");
        add("TZOFFSETFROM:+0700");
        add("TZOFFSETTO:+0700");
        add("TZNAME:ICT");
        add("END:STANDARD");
        add("END:VTIMEZONE");
    }
    // Converted to UTC first because the literal Z declares the time to be UTC.
    const QByteArray stampValue = stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1();
    for (const IcsEvent &e : events) {
        add("BEGIN:VEVENT");
        addText("UID", e.uid);
        add("DTSTAMP:" + stampValue);
        if (e.start) {
            // Wall-clock arithmetic: Thailand time has no shifts.
            const int endMinute = e.start->hour() * 60 + e.start->minute() + e.minutes;
            // The end may fall on a later day: 23:30 plus 60 minutes is minute 1470, which gives
            // one day more and 30 minutes left, so 00:30.
            const QDate endDate = e.date.addDays(endMinute / (24 * 60));
            const QTime endTime(endMinute % (24 * 60) / 60, endMinute % 60);
            add("DTSTART;TZID=Asia/Bangkok:" + localTimeValue(e.date, *e.start));
            add("DTEND;TZID=Asia/Bangkok:" + localTimeValue(endDate, endTime));
        } else {
            add("DTSTART;VALUE=DATE:" + dateValue(e.date));
            // DTEND is exclusive, so a one-day event ends on the following date.
            add("DTEND;VALUE=DATE:" + dateValue(e.date.addDays(1)));
            // A listed day does not show its owner as busy.
            add("TRANSP:TRANSPARENT");
        }
        addText("SUMMARY", e.summary);
        if (!e.description.isEmpty())
            addText("DESCRIPTION", e.description);
        add("END:VEVENT");
    }
    add("END:VCALENDAR");
    return out;
}

platform::WriteResult writeIcs(const QString &path, const QList<IcsEvent> &events, const QDateTime &stamp)
{
    return platform::writeFileSafely(path, icsCalendar(events, stamp));
}

} // namespace dates
