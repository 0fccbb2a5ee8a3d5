#pragma once
// Lines of the calendar files and of the calendar index "HOROSCOPE.INI".
//
// A calendar file starts with a header line naming the columns, then holds
// one line per day, consecutive and in ascending order. Columns of a day
// line, counted from 1:
//
//   1–4    Buddhist year (Christian year + 543)
//   6–7    month, 01 … 12
//   9–10   day of the month, 01 … 31
//   12–13  "Years(2)": the place of the year's pair in the sixty-year cycle,
//          01 (甲子) … 60 (癸亥), the same year as columns 14–17
//   14–15  the year's stem, 16–17 its branch (the year begins at Lichun)
//   18–19  the month's stem, 20–21 its branch (months begin at the twelve
//          "jie" terms)
//   22–23  the day's stem, 24–25 its branch
//   27–31  "HH:MM", Thailand time of the solar term that falls on this day;
//          blank on other days
//   33–34  festival mark, "**" large or "*" small; blank
//
// Columns 5, 8, 11, 26 and 32 are blank; trailing blanks are left off. The
// year and month pillars of a line are those in force at the end of its
// day, so on the day of a term the line already shows the new pillars and
// the time column tells when they changed.
//
// Index entry lines: first Buddhist year in columns 1–4, last year in
// 9–12, the calendar file's name from column 16.

#include "Sexagenary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tools::calendar {

struct DayRecord
{
    int buddhistYear = 0;
    int month = 0;
    int day = 0;
    Pillar year;
    Pillar monthPillar;
    Pillar dayPillar;
    int termMinuteOfDay = -1; // minutes after midnight, or -1 without a term
    QString festival;         // "", "*" or "**"

    friend bool operator==(const DayRecord &, const DayRecord &) = default;
};

struct CalendarFileEntry
{
    int firstBuddhistYear = 0;
    int lastBuddhistYear = 0;
    QString fileName;

    friend bool operator==(const CalendarFileEntry &, const CalendarFileEntry &) = default;
};

// The column names that begin the header line, exactly.
QString headerColumns();
// The whole header line: the column names and the credit in braces.
QString headerLine();

// The ten-character key of a day ("2547 01 05").
QString dayKey(int buddhistYear, int month, int day);

QString formatDayLine(const DayRecord &record);
// The record of a day line, or nothing when the line is not one (the header,
// a malformed line, an invalid pair).
std::optional<DayRecord> parseDayLine(QStringView line);

// The "[DATA CALENDAR]" section and its end marker, one entry per file.
QStringList indexLines(const QList<CalendarFileEntry> &entries);
QString formatIndexEntry(const CalendarFileEntry &entry);

} // namespace tools::calendar
