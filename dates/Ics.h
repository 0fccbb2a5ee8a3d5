#pragma once
// Calendar files (iCalendar, RFC 5545) of listed days and the coin's times.
//
// Lines end in CRLF and are folded at 75 octets, never inside a UTF-8
// character. Each event has a UID made from its content (the reckoning,
// its inputs and the date), so the same result gives the same UIDs and a
// calendar program replaces rather than duplicates a re-imported event.
// Timed events are in Thailand time (TZID Asia/Bangkok, with its
// VTIMEZONE); whole days are all-day events (VALUE=DATE).

#include "DateList.h"

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace dates {

struct IcsEvent
{
    QString uid;
    QDate date;
    std::optional<QTime> start; // Thailand time; none for an all-day event
    int minutes = 60;
    QString summary;
    QString description;
};

// A UID from a key text: its SHA-1 in hex, "@zuvuruv".
QString eventUid(const QString &key);

// One all-day event per fully usable day: the summary names the reckoning
// and the persons, the description the usable hours and the day's
// branches.
QList<IcsEvent> dayEvents(const BranchLists &lists, const QList<ListedDay> &days);

// Text value escaping (backslash, semicolon, comma, line break).
QString escapeText(const QString &text);
// A content line folded at 75 octets, lines joined by CRLF, with a final
// CRLF.
QByteArray foldLine(const QByteArray &line);

// The whole calendar. stamp is the DTSTAMP of every event (UTC).
QByteArray icsCalendar(const QList<IcsEvent> &events, const QDateTime &stamp);

// The calendar written through the safe writer.
platform::WriteResult writeIcs(const QString &path, const QList<IcsEvent> &events,
                               const QDateTime &stamp = QDateTime::currentDateTimeUtc());

} // namespace dates
