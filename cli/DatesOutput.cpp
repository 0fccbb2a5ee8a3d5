#include "DatesOutput.h"

#include "calendar/CalendarData.h"
#include "coin/CoinState.h"
#include "dates/CoinTimes.h"
#include "dates/DateList.h"
#include "dates/Ics.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

bool readIsoDate(const QString &text, QDate &date)
{
    date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    return text.size() == 10 && date.isValid();
}

std::optional<Refusal> readRange(const QString &value, DatesCall &call)
{
    const QStringList parts = value.split(u':');
    if (parts.size() != 2 || !readIsoDate(parts[0], call.from) || !readIsoDate(parts[1], call.to))
        return Refusal{u"--dates"_s, u"\"%1\" is not a range FROM:TO of dates YYYY-MM-DD"_s.arg(value)};
    if (call.from > call.to)
        return Refusal{u"--dates"_s, u"FROM %1 is after TO %2"_s.arg(parts[0], parts[1])};
    return std::nullopt;
}

QJsonArray datesJson(const QList<dates::ListedDay> &days)
{
    QJsonArray array;
    for (const dates::ListedDay &day : days) {
        QJsonArray hours;
        for (const QString &h : day.hours)
            hours.append(h);
        array.append(QJsonObject{
            {u"date"_s, day.date.toString(Qt::ISODate)},
            {u"weekday"_s, dates::weekdayShort(day.date)},
            {u"day_branch"_s, day.dayBranch},
            {u"month_branch"_s, day.monthBranch},
            {u"year_branch"_s, day.yearBranch},
            {u"month_usable"_s, day.monthUsable},
            {u"year_usable"_s, day.yearUsable},
            {u"hours"_s, hours},
        });
    }
    return array;
}

} // namespace

std::optional<int> takeDatesOptions(QStringList &args, const Environment &env, DatesCommand command,
                                    DatesCall &call, QTextStream &err)
{
    if (asksForHelp(args))
        return std::nullopt;
    QStringList rest;
    bool icsGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &name = args.at(i);
        const bool dates = name == u"--dates"_s && command == DatesCommand::Reckoning;
        if (!dates && name != u"--ics"_s) {
            rest << name;
            // An option's value is never taken for one of ours.
            if (i + 1 < args.size() && !args.at(i + 1).startsWith(u"--"_s))
                rest << args.at(++i);
            continue;
        }
        if ((dates && call.listDates) || (!dates && icsGiven))
            return refuse(err, {name, u"given twice"_s});
        if (i + 1 >= args.size())
            return refuse(err, {name, u"needs a value "_s + (dates ? u"FROM:TO"_s : u"FILE"_s)});
        const QString value = args.at(++i);
        if (dates) {
            call.listDates = true;
            if (auto refusal = readRange(value, call))
                return refuse(err, *refusal);
        } else {
            icsGiven = true;
            if (value.isEmpty())
                return refuse(err, {u"--ics"_s, u"needs a file name"_s});
            call.icsPath = QDir(env.workingFolder).absoluteFilePath(value);
        }
    }
    if (command == DatesCommand::Reckoning && icsGiven && !call.listDates)
        return refuse(err, {u"--ics"_s, u"needs --dates FROM:TO"_s});
    const bool json = rest.contains(u"--json"_s);
    const bool pdf = rest.contains(u"--pdf"_s);
    if (call.listDates && !json && !icsGiven)
        return refuse(err, {u"--dates"_s, u"the dates go out with --json or --ics FILE"_s});
    if (icsGiven && !json && !pdf) {
        // The calendar file is the output: the command runs as for --json,
        // and its JSON is not printed.
        call.icsOnly = true;
        rest << u"--json"_s;
    }
    args = rest;
    return std::nullopt;
}

int putOutWithDates(const DatesCall &call, const dates::BranchLists &lists,
                    const calendar::CalendarData &calendarData, const OutputChoice &choice,
                    const QJsonObject &fields, const QJsonObject &report, const report::Page &page,
                    QTextStream &out, QTextStream &err)
{
    if (!call.listDates)
        return putOut(choice, fields, report, page, out, err);
    dates::DayReader reader(calendarData);
    const dates::DayReader::Result listed = reader.listDays(lists, call.from, call.to);
    if (listed.outsideData) {
        const auto span = reader.span();
        const QString covered = span ? u"%1 … %2"_s.arg(span->first.toString(Qt::ISODate),
                                                         span->last.toString(Qt::ISODate))
                                     : u"no years"_s;
        return refuse(err, {u"--dates"_s, u"%1:%2 lies outside the calendar data (%3); %4"_s.arg(
                                              call.from.toString(Qt::ISODate), call.to.toString(Qt::ISODate),
                                              covered, reader.outsideMessage())});
    }
    if (!listed.ok())
        return fail(err, listed.error);
    if (!call.icsPath.isEmpty()) {
        const auto written = dates::writeIcs(call.icsPath, dates::dayEvents(lists, listed.days));
        if (!written)
            return fail(err, call.icsPath + u": "_s + written.error());
    }
    if (call.icsOnly)
        return Ok;
    if (!choice.json)
        return putOut(choice, fields, report, page, out, err);
    const QJsonObject root{{u"fields"_s, fields}, {u"report"_s, report}, {u"dates"_s, datesJson(listed.days)}};
    out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    out.flush();
    return Ok;
}

int putOutWithCoinTimes(const DatesCall &call, const coin::CoinState &state, const OutputChoice &choice,
                        const QJsonObject &fields, const QJsonObject &report, const report::Page &page,
                        QTextStream &out, QTextStream &err)
{
    if (!call.icsPath.isEmpty()) {
        const auto written = dates::writeIcs(call.icsPath, dates::coinEvents(state));
        if (!written)
            return fail(err, call.icsPath + u": "_s + written.error());
    }
    if (call.icsOnly)
        return Ok;
    return putOut(choice, fields, report, page, out, err);
}

} // namespace cli
