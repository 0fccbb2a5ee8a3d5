#pragma once
// What every zuvuruv-cli command shares: its environment, the exit
// statuses, option parsing with one-line refusals, where the outputs go
// (--json, --pdf FILE, --ics FILE, --dates FROM:TO), the program's folder as
// the current directory, and the JSON of a state's fields and a page's
// items.

#include "report/Page.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;
class QTextStream;

namespace calendar { class CalendarData; class CalendarError; }
namespace common { class Error; }

namespace cli {

enum ExitStatus { Ok = 0, OutputFailed = 1, BadInput = 2 };

struct Environment
{
    QString programFolder; // where the calendar index and pictures lie
    QString workingFolder; // what a relative --pdf path is relative to
    QDate today;
    QString dateSeparator = QStringLiteral("/"); // of the page's date
    // Where a PDF or a calendar file named "-" or /dev/stdout goes; none:
    // the process's standard output.
    QIODevice *standardOutput = nullptr;
};

// One option of a command: "--year" with a value, or a flag ("--json")
// when valueName is empty.
struct Option
{
    QString name;
    QString valueName;
    bool required = false;
};

// A refused call: the option it names and why.
struct Refusal
{
    QString option;
    QString message;
};

// The options of one call, parsed.
class Options
{
public:
    bool has(const QString &name) const { return m_values.contains(name); }
    QString value(const QString &name) const { return m_values.value(name); }
    void set(const QString &name, const QString &value) { m_values.insert(name, value); }

private:
    QMap<QString, QString> m_values; // a flag maps to the empty text
};

// Parses a command's arguments (after its name). An unknown option, a
// missing value, an option given twice or a required one left out is
// refused.
std::optional<Refusal> parseOptions(const QStringList &args, const QList<Option> &known,
                                    Options &options);

// The refusal as one line on the error stream, "zuvuruv-cli: OPTION:
// MESSAGE", with control characters shown escaped so that no value can
// break the line. Returns BadInput.
int refuse(QTextStream &err, const Refusal &refusal);
QString escapeControls(const QString &text);

// A value as a message shows it: its first 60 characters, and "…" where it
// was cut, so that a line stays readable whatever was given. quoted() puts
// it in quotes.
QString cutValue(const QString &value);
QString quoted(const QString &value);

// The end of every command's help: how its outputs are written.
QString outputNotes();

// True when the arguments ask for the command's help.
bool asksForHelp(const QStringList &args);

// A date YYYY-MM-DD of the Christian calendar, or nothing.
std::optional<QDate> readIsoDate(const QString &text);

// The days from..to, both included, of --dates FROM:TO.
struct DateRange
{
    QDate from;
    QDate to;
};

// One output file: absolute, or the standard output ("-" or /dev/stdout).
struct OutputFile
{
    QString path;       // empty when the output is not asked for
    bool standardOutput = false;
    bool given() const { return standardOutput || !path.isEmpty(); }
};

// Where a command's outputs go, read from its options: the JSON on the
// output stream, the page as a PDF, the calendar file, and the days that
// --dates lists. At least one output, at most one on standard output, and
// no file named twice.
struct OutputPlan
{
    bool json = false;
    OutputFile pdf;
    OutputFile ics;
    std::optional<DateRange> dates;
};

// Reads the plan: exactly one of --json and --pdf FILE, or either or none
// of them beside --ics FILE; --dates FROM:TO (where the command takes it)
// with --json or --ics, and where the command takes --dates, --ics only
// with it. A relative FILE is taken in the working folder.
std::optional<Refusal> readOutputPlan(const Options &options, bool takesDates, const Environment &env,
                                      OutputPlan &plan);

// --date YYYY-MM-DD, or the environment's today when it is not given.
std::optional<Refusal> readDate(const Options &options, const Environment &env, QDate &date);

// The program's folder is the current directory while it lives, so that the
// rules and the pages find the data files and pictures as the program does.
class ProgramFolderScope
{
public:
    explicit ProgramFolderScope(const QString &folder);
    ~ProgramFolderScope();
    ProgramFolderScope(const ProgramFolderScope &) = delete;
    ProgramFolderScope &operator=(const ProgramFolderScope &) = delete;
    bool entered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered;
};

// What every command reads before its own inputs: its options, where its
// outputs go and the date (--date where the command takes it, else today).
struct CommandCall
{
    Options options;
    OutputPlan plan;
    QDate today;
};

// The first steps of a command: its usage for --help, then the options
// parsed once and the output plan and date read. Returns the exit status
// when the call ends there (help shown, or a refusal on the error stream).
std::optional<int> beginCommand(const QStringList &args, const Environment &env, const QString &usage,
                                const QList<Option> &known, CommandCall &call, QTextStream &out,
                                QTextStream &err);

// Checks that the program's folder was entered, then reads its calendar
// index and the years the year lists offer. On failure the message is on
// the error stream and the exit status is returned.
std::optional<int> readYearList(const ProgramFolderScope &folder, const Environment &env,
                                calendar::CalendarData &calendarData, QStringList &years, QTextStream &err);

// The list item of a two-digit branch ("05" gives "05 = มะโรง"); empty for
// anything else.
QString branchItem(const QString &nn);

// Every field of a state by its given name.
template<class State>
QJsonObject stateFieldsJson(const State &state)
{
    QJsonObject fields;
    for (const auto &field : State::fields())
        fields.insert(field.name.toString(), state.*field.member);
    return fields;
}

// The items a page's fill writes (its dynamic items): a text item's
// caption, a picture item's file name as the page asks for it.
QJsonObject pageItemsJson(const report::Page &page);

// The one JSON of every command: {"fields": ..., "report": ...}, and
// "dates" when --dates listed days.
QByteArray resultJson(const QJsonObject &fields, const QJsonObject &report,
                      const std::optional<QJsonArray> &dates = std::nullopt);

// The message of an output that could not be written, in Thai and English.
QString cannotWriteMessage(const OutputFile &file, const QString &cause);

// A failure of the data or the output: the message on the error stream.
int fail(QTextStream &err, const QString &message);
// An error's message.
int fail(QTextStream &err, const common::Error &error);
// Damaged calendar data, in Thai and English.
int fail(QTextStream &err, const calendar::CalendarError &damaged);

} // namespace cli
