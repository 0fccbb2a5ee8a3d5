#include "Outputs.h"
#include "CommandRun.h"
#include "DatesOutput.h"

#include "platform/SafeFile.h"
#include "report/Output.h"

#include <QFile>
#include <QTextStream>

#include <vector>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// Writes the bytes to the environment's standard output, or the process's.
platform::WriteResult writeStandardOutput(const Environment &env, QTextStream &out, const QByteArray &bytes)
{
    out.flush();
    QFile processOutput;
    QIODevice *device = env.standardOutput;
    if (!device) {
        if (!processOutput.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return platform::WriteResult::failure(processOutput.errorString());
        device = &processOutput;
    }
    if (device->write(bytes) != bytes.size())
        return platform::WriteResult::failure(device->errorString());
    if (auto *file = qobject_cast<QFileDevice *>(device); file && !file->flush())
        return platform::WriteResult::failure(file->errorString());
    return platform::WriteResult();
}

struct Pending
{
    const OutputFile *file;
    QByteArray bytes;
    std::optional<platform::StagedWrite> staged; // a file's, once staged
};

} // namespace

int putOut(const CommandContext &c, const Reckoned &result, dates::DayReader *days)
{
    const OutputPlan &plan = c.call.plan;

    // Everything made first.
    std::optional<QJsonArray> listed;
    QList<dates::IcsEvent> events = result.events;
    if (plan.dates && result.lists) {
        auto found = listDays(*days, c.calendar, *result.lists, *plan.dates);
        if (!found)
            return fail(c.err, found.error());
        const QList<dates::ListedDay> &listedDays = *found;
        listed = datesJson(listedDays);
        events = dates::dayEvents(*result.lists, listedDays);
    }
    std::vector<Pending> outputs;
    if (plan.pdf.given()) {
        platform::Result<QByteArray> pdf = report::pdfOf(result.page);
        if (!pdf)
            return fail(c.err, pdf.error());
        outputs.push_back({&plan.pdf, std::move(pdf).value(), {}});
    }
    if (plan.ics.given())
        outputs.push_back({&plan.ics, dates::icsCalendar(events, QDateTime::currentDateTimeUtc()), {}});

    // Every file staged; a failure drops the staged ones, whose targets
    // stay as they were.
    const Pending *toStandardOutput = nullptr;
    for (Pending &output : outputs) {
        if (output.file->standardOutput) {
            toStandardOutput = &output;
            continue;
        }
        output.staged = platform::StagedWrite::stage(output.file->path, output.bytes);
        if (!output.staged->ok())
            return fail(c.err, cannotWriteMessage(*output.file, output.staged->result().error()));
    }

    // What goes to standard output (one output at most, the plan says).
    if (plan.json) {
        c.out << QString::fromUtf8(resultJson(result.fields, result.report, listed));
        c.out.flush();
    } else if (toStandardOutput) {
        if (const auto written = writeStandardOutput(c.env, c.out, toStandardOutput->bytes); !written)
            return fail(c.err, cannotWriteMessage(*toStandardOutput->file, written.error()));
    }

    // The files put in place: devices and pipes first, since their write can
    // still fail, then the renames.
    for (const bool direct : {true, false}) {
        for (Pending &output : outputs) {
            if (!output.staged || output.staged->writesDirectly() != direct)
                continue;
            if (const auto written = output.staged->commit(); !written)
                return fail(c.err, cannotWriteMessage(*output.file, written.error()));
        }
    }
    return Ok;
}

} // namespace cli
