#pragma once
// What every zuvuruv-cli command shares: its environment, the exit
// statuses, option parsing with one-line refusals, the choice between
// --json and --pdf FILE, the program's folder as the current directory, and
// the JSON of a state's fields and a page's items.

#include "report/Page.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace calendar { class CalendarData; }
namespace common { class Error; }

namespace cli {

enum ExitStatus { Ok = 0, OutputFailed = 1, BadInput = 2 };

struct Environment
{
    QString programFolder; // where the calendar index and pictures lie
    QString workingFolder; // what a relative --pdf path is relative to
    QDate today;
    QString dateSeparator = QStringLiteral("/"); // of the page's date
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

// True when the arguments ask for the command's help.
bool asksForHelp(const QStringList &args);

// Exactly one of --json and --pdf FILE; a relative FILE is taken in the
// working folder.
struct OutputChoice
{
    bool json = false;
    QString pdfPath;
};
std::optional<Refusal> readOutputChoice(const Options &options, const Environment &env,
                                        OutputChoice &choice);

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

// What every command reads before its own inputs: its options, the output
// choice and the date (--date where the command takes it, else today).
struct CommandCall
{
    Options options;
    OutputChoice choice;
    QDate today;
};

// The first steps of a command: its usage for --help, then the options
// parsed and the output choice and date read. Returns the exit status when
// the call ends there (help shown, or a refusal on the error stream).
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

// Puts the result out as chosen: {"fields": ..., "report": ...} on the
// output stream, or the page as a PDF file (a missing picture or a file
// that cannot be written: the message on the error stream, OutputFailed,
// nothing written).
int putOut(const OutputChoice &choice, const QJsonObject &fields, const QJsonObject &report,
           const report::Page &page, QTextStream &out, QTextStream &err);

// A failure of the data or the output: the message on the error stream.
int fail(QTextStream &err, const QString &message);
// An error's message; damaged calendar data in Thai and English.
int fail(QTextStream &err, const common::Error &error);

} // namespace cli
