#include "AuspiceCommand.h"

#include "auspice/AuspiceCalculation.h"
#include "auspice/AuspiceInputs.h"
#include "auspice/AuspicePage.h"
#include "calendar/CalendarData.h"
#include "report/Output.h"
#include "zodiac/Conversion.h"
#include "zodiac/ZodiacVocabulary.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const QString kCaption = u"TOVANE - Zuvuruv 2.88.0"_s;

struct Refusal
{
    QString option;
    QString message;
};

// Makes the program's folder the current directory while it lives.
class FolderScope
{
public:
    explicit FolderScope(const QString &folder)
        : m_old(QDir::currentPath())
        , m_entered(QDir::setCurrent(folder))
    {
    }
    ~FolderScope() { QDir::setCurrent(m_old); }
    bool entered() const { return m_entered; }

private:
    QString m_old;
    bool m_entered;
};

QString personItem(const QString &nn)
{
    const QStringList &items = zodiac::BranchComboItems();
    for (const QString &item : items) {
        if (item.left(2) == nn && nn.size() == 2)
            return item;
    }
    return QString();
}

} // namespace

QString usage()
{
    return u"usage: zuvuruv-cli auspice --back DEG --prominent DEG --perform DEG "
           "--person1 NN --person2 NN|none --year YYYY [--date YYYY-MM-DD] (--json | --pdf FILE)"_s;
}

int run(const QStringList &args, const Environment &env, QTextStream &out, QTextStream &err)
{
    const auto refuse = [&err](const QString &option, const QString &message) {
        err << u"zuvuruv-cli: "_s << option << u": "_s << message << Qt::endl;
        return BadInput;
    };

    if (args.isEmpty() || args.first() != u"auspice"_s) {
        err << usage() << Qt::endl;
        return BadInput;
    }
    const QStringList known{u"--back"_s,    u"--prominent"_s, u"--perform"_s, u"--person1"_s,
                            u"--person2"_s, u"--year"_s,      u"--date"_s,    u"--pdf"_s};
    QMap<QString, QString> values;
    bool json = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == u"--json"_s) {
            json = true;
            continue;
        }
        if (!known.contains(a))
            return refuse(a, u"unknown option; "_s + usage());
        if (i + 1 >= args.size())
            return refuse(a, u"needs a value"_s);
        if (values.contains(a))
            return refuse(a, u"given twice"_s);
        values.insert(a, args.at(++i));
    }
    for (const QString &required : {u"--back"_s, u"--prominent"_s, u"--perform"_s, u"--person1"_s,
                                    u"--person2"_s, u"--year"_s}) {
        if (!values.contains(required))
            return refuse(required, u"is required"_s);
    }
    if (json == values.contains(u"--pdf"_s))
        return refuse(u"--json/--pdf"_s, u"give exactly one of --json and --pdf FILE"_s);

    QDate today = env.today;
    if (values.contains(u"--date"_s)) {
        today = QDate::fromString(values.value(u"--date"_s), u"yyyy-MM-dd"_s);
        if (!today.isValid() || values.value(u"--date"_s).size() != 10)
            return refuse(u"--date"_s, u"\"%1\" is not a date YYYY-MM-DD"_s.arg(values.value(u"--date"_s)));
    }
    QString pdfPath;
    if (values.contains(u"--pdf"_s))
        pdfPath = QDir(env.workingFolder).absoluteFilePath(values.value(u"--pdf"_s));

    const FolderScope folder(env.programFolder);
    if (!folder.entered()) {
        err << u"zuvuruv-cli: the program's folder cannot be opened: "_s << env.programFolder << Qt::endl;
        return OutputFailed;
    }

    // The year list as the tab offers it.
    calendar::CalendarData calendarData;
    if (!calendarData.ReadCalendarIndex()) {
        err << u"zuvuruv-cli: โปรแกรมไม่สามารถทำงานได้ (HOROSCOPE.INI not found)"_s << Qt::endl;
        return OutputFailed;
    }
    QStringList years;
    try {
        QString first, last;
        calendarData.ReadCalendarYearRange(first, last);
        for (int y = zodiac::StrToInt(first) + 1; y <= zodiac::StrToInt(last) - 1; ++y)
            years << zodiac::IntToStr(y);
    } catch (const zodiac::ConversionError &e) {
        err << u"zuvuruv-cli: HOROSCOPE.INI: "_s << e.message() << Qt::endl;
        return OutputFailed;
    }

    try {
        auspice::AuspiceState state;
        state.ComboBoxBudhaYearProcess = values.value(u"--year"_s);
        if (!auspice::ComboBoxBudhaYearProcessExit(state, years))
            return refuse(u"--year"_s, u"\"%1\" is not a year of the list (%2 … %3)"_s
                                            .arg(state.ComboBoxBudhaYearProcess, years.value(0),
                                                 years.isEmpty() ? QString() : years.last()));
        const struct
        {
            QString option;
            zodiac::Direction direction;
        } directions[] = {{u"--back"_s, zodiac::Direction::BackOfHome},
                          {u"--prominent"_s, zodiac::Direction::Prominent},
                          {u"--perform"_s, zodiac::Direction::Perform}};
        for (const auto &[option, direction] : directions) {
            state.*zodiac::ViewOf(direction).edit = values.value(option);
            if (!auspice::LeaveDirectionEdit(state, direction))
                return refuse(option, u"\"%1\" is not a degree (0 - 359.9)"_s.arg(values.value(option)));
        }
        state.ComboBoxperson1 = personItem(values.value(u"--person1"_s));
        if (!auspice::ComboBoxperson1Exit(state))
            return refuse(u"--person1"_s, u"\"%1\" is not a branch 01 … 12"_s.arg(values.value(u"--person1"_s)));
        const QString p2 = values.value(u"--person2"_s);
        state.ComboBoxperson2 = p2 == u"none"_s ? auspice::NoPersonText() : personItem(p2);
        if (!auspice::ComboBoxperson2Exit(state) || state.ComboBoxperson2.isEmpty())
            return refuse(u"--person2"_s, u"\"%1\" is not a branch 01 … 12 or none"_s.arg(p2));

        // The calculation runs on the persons' bare names, as the page
        // shows them.
        state.ComboBoxperson1 = auspice::BarePersonText(state.ComboBoxperson1);
        state.ComboBoxperson2 = auspice::BarePersonText(state.ComboBoxperson2);
        auspice::CalculateAuspice(state, today);
        report::Page page = auspice::NewAuspicePage();
        auspice::PrintContext context;
        context.today = today;
        context.windowCaption = kCaption;
        auspice::FillAuspicePage(page, state, context);

        if (json) {
            QJsonObject fields;
            for (const auto &f : auspice::AuspiceState::fields())
                fields.insert(f.name.toString(), state.*f.member);
            QJsonObject items;
            for (const QString &name : auspice::DynamicAuspiceItems()) {
                const report::Item *item = page.item(name);
                if (item->kind == report::ItemKind::Picture)
                    items.insert(name, item->pictureName);
                else if (item->kind == report::ItemKind::Text)
                    items.insert(name, item->caption);
            }
            for (const auspice::YearStarCell &cell : auspice::YearStarCells()) {
                const bool red = page.item(cell.item)->colour == QColor(Qt::red);
                items.insert(cell.item + u".color"_s, red ? u"red"_s : u"normal"_s);
            }
            const QJsonObject root{{u"fields"_s, fields}, {u"report"_s, items}};
            out << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
            out.flush();
            return Ok;
        }
        if (const auto error = report::writePdf(page, pdfPath)) {
            err << u"zuvuruv-cli: "_s << *error << Qt::endl;
            return OutputFailed;
        }
        return Ok;
    } catch (const zodiac::ConversionError &e) {
        err << u"zuvuruv-cli: "_s << e.message() << Qt::endl;
        return OutputFailed;
    }
}

} // namespace cli
