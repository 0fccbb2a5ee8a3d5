/*
 * Turns a command line into checked options, an output plan and a date, and gives every command
 * the same one-line messages and exit statuses. beginCommand is the entry: it answers help, then
 * fills a CommandCall through parseOptions, readOutputPlan and readDate, where the last two read
 * the options that the first one stored. readYearList follows once a ProgramFolderScope has
 * changed the current directory. Checks hand back a Refusal, which refuse() prints with status 2;
 * failures of data or output go through fail() with status 1. An empty optional means that the
 * command goes on.
 */
#include "Command.h"

#include "calendar/CalendarData.h"
#include "common/Error.h"
#include "zodiac/ZodiacVocabulary.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QJsonDocument>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

std::optional<Refusal> parseOptions(const QStringList &args, const QList<Option> &known,
                                    Options &options)
{
    // Names must match exactly, so "--year=2560" is an unknown option. Arguments are judged from
    // left to right and the first bad one is reported.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &name = args.at(i);
        const auto option = std::find_if(known.begin(), known.end(),
                                         [&name](const Option &o) { return o.name == name; });
        if (option == known.end())
            return Refusal{name, u"unknown option (see --help)"_s};
        if (options.has(name))
            return Refusal{name, u"given twice"_s};
        if (option->valueName.isEmpty()) {
            options.set(name, QString());
            continue;
        }
        if (i + 1 >= args.size())
            return Refusal{name, u"needs a value "_s + option->valueName};
        // The next argument is taken as it stands, even when it starts with a dash; that is how
        // "-" reaches --pdf and --ics. The increment keeps the loop from reading the value as an
        // option.
        options.set(name, args.at(++i));
    }
    // Required options are checked last, so an unknown or repeated option is reported before a
    // missing one.
    for (const Option &option : known) {
        if (option.required && !options.has(option.name))
            return Refusal{option.name, u"is required"_s};
    }
    return std::nullopt;
}

QString escapeControls(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\n')
            escaped += u"\\n"_s;
        else if (c == u'\r')
            escaped += u"\\r"_s;
        else if (c == u'\t')
            escaped += u"\\t"_s;
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
                 || c == QChar::ParagraphSeparator)
            escaped += u"\\u%1"_s.arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

int refuse(QTextStream &err, const Refusal &refusal)
{
    // The option is what was given where an option was expected: cut like
    // any value.
    err << u"zuvuruv-cli: "_s << escapeControls(cutValue(refusal.option)) << u": "_s
        << escapeControls(refusal.message) << Qt::endl;
    return BadInput;
}

// Lengths are in UTF-16 units: 60 come back whole, 61 become the first 60 and the ellipsis. If the
// 60th is the first half of a pair, only 59 are kept.
QString cutValue(const QString &value)
{
    constexpr qsizetype kShown = 60;
    if (value.size() <= kShown)
        return value;
    // Never half of a surrogate pair.
    const qsizetype head = value.at(kShown - 1).isHighSurrogate() ? kShown - 1 : kShown;
    return value.left(head) + u'…';
}

QString quoted(const QString &value)
{
    return u'"' + cutValue(value) + u'"';
}

QString outputNotes()
{
    return u"The outputs succeed or fail together: when one cannot be written, none is.\n"
           "A FILE of \"-\" or /dev/stdout is standard output, for one output at most and\n"
           "not beside --json; two outputs never name one file.\n"_s;
}

bool asksForHelp(const QStringList &args)
{
    return args.contains(u"--help"_s) || args.contains(u"-h"_s);
}

std::optional<QDate> readIsoDate(const QString &text)
{
    const QDate date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    // The pattern also refuses days that do not exist: 2023-02-29 gives nothing. The length test
    // holds the text to the full ten characters.
    if (text.size() != 10 || !date.isValid())
        return std::nullopt;
    return date;
}

namespace {

// "-" and /dev/stdout name the standard output; anything else a file in
// the working folder.
OutputFile outputFile(const QString &value, const Environment &env)
{
    if (value == u"-"_s || value == u"/dev/stdout"_s)
        return {QString(), true};
    // An absolute value stays as it is. A relative one is resolved here against the user's folder,
    // because the current directory is changed to the program's folder before the outputs are
    // written.
    return {QDir(env.workingFolder).absoluteFilePath(value), false};
}

std::optional<Refusal> readRange(const QString &value, OutputPlan &plan)
{
    // Exactly one colon is accepted; with none or two, both dates stay empty and the whole value
    // is refused. FROM equal to TO is a range of one day.
    const QStringList parts = value.split(u':');
    const auto from = parts.size() == 2 ? readIsoDate(parts[0]) : std::nullopt;
    const auto to = parts.size() == 2 ? readIsoDate(parts[1]) : std::nullopt;
    if (!from || !to)
        return Refusal{u"--dates"_s, u"%1 is not a range FROM:TO of dates YYYY-MM-DD"_s.arg(quoted(value))};
    if (*from > *to)
        return Refusal{u"--dates"_s, u"FROM %1 is after TO %2"_s.arg(parts[0], parts[1])};
    plan.dates = DateRange{*from, *to};
    return std::nullopt;
}

} // namespace

std::optional<Refusal> readOutputPlan(const Options &options, bool takesDates, const Environment &env,
                                      OutputPlan &plan)
{
    if (options.has(u"--dates"_s)) {
        if (auto refusal = readRange(options.value(u"--dates"_s), plan))
            return refusal;
    }
    // An option left out keeps its OutputFile empty, so given() is false for it in the checks
    // below.
    for (const auto &[name, file] : {std::pair{u"--pdf"_s, &plan.pdf}, std::pair{u"--ics"_s, &plan.ics}}) {
        if (!options.has(name))
            continue;
        if (options.value(name).isEmpty())
            return Refusal{name, u"needs a file name"_s};
        *file = outputFile(options.value(name), env);
    }
    plan.json = options.has(u"--json"_s);
    // A reckoning's calendar file holds the days of --dates; the coin's its
    // own six times.
    if (takesDates && plan.ics.given() && !plan.dates)
        return Refusal{u"--ics"_s, u"needs --dates FROM:TO"_s};
    // Reached with --dates and --pdf alone, for instance: the page has no place for the listed
    // days.
    if (plan.dates && !plan.json && !plan.ics.given())
        return Refusal{u"--dates"_s, u"the dates go out with --json or --ics FILE"_s};
    // Refuses --json beside --pdf, and a call with no output at all. --ics alone passes.
    if ((plan.json && plan.pdf.given()) || (!plan.json && !plan.pdf.given() && !plan.ics.given()))
        return Refusal{u"--json/--pdf"_s, u"give exactly one of --json and --pdf FILE"_s};

    // The JSON and the PDF never go together, so two on standard output are
    // the calendar file and one of them.
    if (plan.ics.standardOutput && (plan.json || plan.pdf.standardOutput)) {
        return Refusal{plan.json ? u"--json/--ics"_s : u"--pdf/--ics"_s,
                       u"only one output may go to standard output (\"-\" or /dev/stdout)"_s};
    }
    // The paths are compared as platform::writtenFile gives them, not as they were typed. An
    // output that is absent or on standard output has an empty path, and the tests for empty keep
    // two of those from counting as the same file.
    const QString pdfFile = plan.pdf.path.isEmpty() ? QString() : platform::writtenFile(plan.pdf.path);
    if (!pdfFile.isEmpty() && !plan.ics.path.isEmpty() && pdfFile == platform::writtenFile(plan.ics.path)) {
        return Refusal{u"--pdf/--ics"_s, u"both name the file %1; each output needs a file of its own"_s.arg(
                                             quoted(QDir::toNativeSeparators(plan.pdf.path)))};
    }
    return std::nullopt;
}

std::optional<Refusal> readDate(const Options &options, const Environment &env, QDate &date)
{
    // Set before the option is looked up, so a command that has no --date still gets a day.
    date = env.today;
    if (!options.has(u"--date"_s))
        return std::nullopt;
    const auto given = readIsoDate(options.value(u"--date"_s));
    if (!given)
        return Refusal{u"--date"_s, u"%1 is not a date YYYY-MM-DD"_s.arg(quoted(options.value(u"--date"_s)))};
    date = *given;
    return std::nullopt;
}

// The members are initialised in the order of their declaration, so the old directory is noted
// before it is changed. The current directory belongs to the whole process, so relative paths
// everywhere follow it while the object lives.
ProgramFolderScope::ProgramFolderScope(const QString &folder)
    : m_previous(QDir::currentPath())
    , m_entered(QDir::setCurrent(folder))
{
}

ProgramFolderScope::~ProgramFolderScope()
{
    QDir::setCurrent(m_previous);
}

// Names without an item, and items that are neither picture nor text, are left out of the object.
QJsonObject pageItemsJson(const report::Page &page)
{
    QJsonObject items;
    for (const QString &name : page.dynamicItemNames()) {
        const report::Item *item = page.item(name);
        if (!item)
            continue;
        if (item->kind == report::ItemKind::Picture)
            items.insert(name, item->pictureName);
        else if (item->kind == report::ItemKind::Text)
            items.insert(name, item->caption);
    }
    return items;
}

// An empty array still prints "dates": [], which tells a range without listed days from a call
// without --dates.
QByteArray resultJson(const QJsonObject &fields, const QJsonObject &report, const std::optional<QJsonArray> &dates)
{
    QJsonObject root{{u"fields"_s, fields}, {u"report"_s, report}};
    if (dates)
        root.insert(u"dates"_s, *dates);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString cannotWriteMessage(const OutputFile &file, const QString &cause)
{
    if (file.standardOutput)
        return u"ไม่สามารถเขียนข้อมูลออกทางเอาต์พุตมาตรฐานได้ (Cannot write to standard output: %1)"_s.arg(cause);
    const QString path = cutValue(QDir::toNativeSeparators(file.path));
    // One argument fills both places of %1. Both texts go into a single arg() call, so a percent
    // sign in the file name is not taken for a placeholder.
    return u"ไม่สามารถบันทึกไฟล์ \"%1\" ได้ (Cannot write file \"%1\": %2)"_s.arg(path, cause);
}

int fail(QTextStream &err, const QString &message)
{
    err << u"zuvuruv-cli: "_s << escapeControls(message) << Qt::endl;
    return OutputFailed;
}

int fail(QTextStream &err, const common::Error &error)
{
    return fail(err, error.message());
}

int fail(QTextStream &err, const calendar::CalendarError &damaged)
{
    return fail(err, damaged.bothLanguages());
}

// Help is tested before parsing, so it is shown even when required options are missing or others
// are wrong. Whether the command takes --dates is read from its own option list, and that decides
// if --ics depends on a range.
std::optional<int> beginCommand(const QStringList &args, const Environment &env, const QString &usage,
                                const QList<Option> &known, CommandCall &call, QTextStream &out,
                                QTextStream &err)
{
    if (asksForHelp(args)) {
        out << usage;
        out.flush();
        return Ok;
    }
    if (auto refusal = parseOptions(args, known, call.options))
        return refuse(err, *refusal);
    const bool takesDates = std::any_of(known.begin(), known.end(),
                                        [](const Option &o) { return o.name == u"--dates"_s; });
    if (auto refusal = readOutputPlan(call.options, takesDates, env, call.plan))
        return refuse(err, *refusal);
    if (auto refusal = readDate(call.options, env, call.today))
        return refuse(err, *refusal);
    return std::nullopt;
}

// The folder is checked first because the data files are looked up from the current directory, and
// the index is read before its years are asked for. years is written only on success.
std::optional<int> readYearList(const ProgramFolderScope &folder, const Environment &env,
                                calendar::CalendarData &calendarData, QStringList &years, QTextStream &err)
{
    if (!folder.entered())
        return fail(err, u"ไม่สามารถเปิดโฟลเดอร์ของโปรแกรม \"%1\" ได้ (the program's folder \"%1\" cannot be opened)"_s.arg(
                             cutValue(QDir::toNativeSeparators(env.programFolder))));
    if (!calendarData.ReadCalendarIndex())
        return fail(err, calendar::CalendarData::indexNotFound());
    const auto listed = calendarData.YearListItems();
    if (!listed)
        return fail(err, listed.error());
    years = *listed;
    return std::nullopt;
}

// The first two characters of each list item are compared with nn, so "05" finds its item while
// "5" and "13" give the empty text.
QString branchItem(const QString &nn)
{
    if (nn.size() != 2)
        return QString();
    for (const QString &item : zodiac::BranchComboItems()) {
        if (item.left(2) == nn)
            return item;
    }
    return QString();
}

} // namespace cli
