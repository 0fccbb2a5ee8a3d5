// zuvuruv-calendar-gen OUTPUT_FOLDER [FILE_NAME...]
//
// Writes the calendar index "HOROSCOPE.INI" and the calendar files that it
// names into the program's folder, for the Buddhist years 2467 (1924, a 甲子
// year) to 2600, in Windows-874 with CRLF line ends. When the build lists the
// file names it expects, any difference from the files written stops it.

#include "CalendarBuilder.h"
#include "common/ProgramInfo.h"
#include "tools/common/Windows874.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;
using namespace tools::calendar;

namespace {

constexpr int kFirstBuddhistYear = 2467;
constexpr int kLastBuddhistYear = 2600;
constexpr int kBuddhistEraOffset = 543;

QStringList generate(const QDir &folder)
{
    const int firstYear = kFirstBuddhistYear - kBuddhistEraOffset;
    const int lastYear = kLastBuddhistYear - kBuddhistEraOffset;
    // One year more at the front: the first days need the Lichun and the
    // month term of the year before.
    const std::vector<SolarTerm> terms = computeSolarTerms(firstYear - 1, lastYear);
    const std::vector<DayRecord> days = buildCalendar(QDate(firstYear, 1, 1), QDate(lastYear, 12, 31), terms);
    const QList<CalendarFileEntry> files = planCalendarFiles(kFirstBuddhistYear, kLastBuddhistYear);

    for (const CalendarFileEntry &file : files) {
        QStringList lines{headerLine()};
        for (const DayRecord &day : days) {
            if (day.buddhistYear >= file.firstBuddhistYear && day.buddhistYear <= file.lastBuddhistYear)
                lines << formatDayLine(day);
        }
        tools::writeFileAtomically(folder.filePath(file.fileName), tools::encodeWindows874Lines(lines));
    }

    QStringList index{
        u"; "_s + common::programName() + u": ดัชนีแฟ้มปฏิทิน (ปี พ.ศ. แรก, ปี พ.ศ. สุดท้าย, ชื่อแฟ้ม)"_s,
        u"; ปีที่อยู่ในสองแฟ้ม ใช้แฟ้มที่อยู่บรรทัดหลัง"_s,
    };
    index << indexLines(files);
    tools::writeFileAtomically(folder.filePath(u"HOROSCOPE.INI"_s), tools::encodeWindows874Lines(index));

    QStringList written{u"HOROSCOPE.INI"_s};
    for (const CalendarFileEntry &file : files)
        written << file.fileName;
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zuvuruv-calendar-gen OUTPUT_FOLDER [FILE_NAME...]\n");
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "zuvuruv-calendar-gen: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    try {
        QStringList written = generate(folder);
        QStringList expected = args.mid(2);
        if (!expected.isEmpty()) {
            written.sort();
            expected.sort();
            if (written != expected) {
                std::fprintf(stderr, "zuvuruv-calendar-gen: wrote %s, but the build expects %s\n",
                             qPrintable(written.join(u' ')), qPrintable(expected.join(u' ')));
                return 1;
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zuvuruv-calendar-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
