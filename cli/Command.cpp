#include "Command.h"

#include "calendar/CalendarData.h"
#include "zodiac/ZodiacVocabulary.h"

#include "report/Output.h"

#include <QDir>
#include <QJsonDocument>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace cli {

std::optional<Refusal> parseOptions(const QStringList &args, const QList<Option> &known,
                                    Options &options)
{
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
        options.set(name, args.at(++i));
    }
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
    err << u"zuvuruv-cli: "_s << escapeControls(refusal.option) << u": "_s
        << escapeControls(refusal.message) << Qt::endl;
    return BadInput;
}

bool asksForHelp(const QStringList &args)
{
    return args.contains(u"--help"_s) || args.contains(u"-h"_s);
}

std::optional<Refusal> readOutputChoice(const Options &options, const Environment &env,
                                        OutputChoice &choice)
{
    choice.json = options.has(u"--json"_s);
    if (choice.json == options.has(u"--pdf"_s))
        return Refusal{u"--json/--pdf"_s, u"give exactly one of --json and --pdf FILE"_s};
    if (options.has(u"--pdf"_s)) {
        const QString file = options.value(u"--pdf"_s);
        if (file.isEmpty())
            return Refusal{u"--pdf"_s, u"needs a file name"_s};
        choice.pdfPath = QDir(env.workingFolder).absoluteFilePath(file);
    }
    return std::nullopt;
}

std::optional<Refusal> readDate(const Options &options, const Environment &env, QDate &date)
{
    date = env.today;
    if (!options.has(u"--date"_s))
        return std::nullopt;
    const QString text = options.value(u"--date"_s);
    date = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!date.isValid() || text.size() != 10)
        return Refusal{u"--date"_s, u"\"%1\" is not a date YYYY-MM-DD"_s.arg(text)};
    return std::nullopt;
}

ProgramFolderScope::ProgramFolderScope(const QString &folder)
    : m_previous(QDir::currentPath())
    , m_entered(QDir::setCurrent(folder))
{
}

ProgramFolderScope::~ProgramFolderScope()
{
    QDir::setCurrent(m_previous);
}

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

int putOut(const OutputChoice &choice, const QJsonObject &fields, const QJsonObject &report,
           const report::Page &page, QTextStream &out, QTextStream &err)
{
    if (choice.json) {
        const QJsonObject root{{u"fields"_s, fields}, {u"report"_s, report}};
        out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
        out.flush();
        return Ok;
    }
    if (const auto error = report::writePdf(page, choice.pdfPath))
        return fail(err, *error);
    return Ok;
}

int fail(QTextStream &err, const QString &message)
{
    err << u"zuvuruv-cli: "_s << escapeControls(message) << Qt::endl;
    return OutputFailed;
}

int fail(QTextStream &err, const common::Error &error)
{
    if (const auto *damaged = dynamic_cast<const calendar::CalendarError *>(&error))
        return fail(err, damaged->bothLanguages());
    return fail(err, error.message());
}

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
    if (auto refusal = readOutputChoice(call.options, env, call.choice))
        return refuse(err, *refusal);
    if (auto refusal = readDate(call.options, env, call.today))
        return refuse(err, *refusal);
    return std::nullopt;
}

std::optional<int> readYearList(const ProgramFolderScope &folder, const Environment &env,
                                calendar::CalendarData &calendarData, QStringList &years, QTextStream &err)
{
    if (!folder.entered())
        return fail(err, u"the program's folder cannot be opened: "_s + env.programFolder);
    if (!calendarData.ReadCalendarIndex())
        return fail(err, u"โปรแกรมไม่สามารถทำงานได้ (HOROSCOPE.INI not found)"_s);
    if (const auto damaged = calendarData.CheckCalendarIndex())
        return fail(err, *damaged);
    years = calendarData.YearListItems();
    return std::nullopt;
}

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
