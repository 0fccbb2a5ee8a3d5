// Listing ten years of days (3,653 day lines) for one reckoning's result on
// the shipped calendar data, with the files already loaded, beside a plain
// read of the same lines (their day, month and year branch columns decoded
// as numbers and nothing else).
//
//   bench_dates --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//   Goals: BM_ListTenYears <= 2 ms median (every day listed, the worst case);
//   BM_OpenWindow (the dates window built on the program's calendar store,
//   whose files a search has already loaded, three months listed and the
//   window shown on the offscreen platform) <= 8 ms.
//   BM_OpenWindowTextsCold: the same with the store of laid-out texts
//   emptied first, as the first window of a session opens.

#include "calendar/CalendarData.h"
#include "dates/DateList.h"
#include "dates/DatesWindow.h"
#include "dates/ShapedTexts.h"
#include "platform/Memory.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QDate kFrom(2024, 1, 1);
const QDate kTo(2033, 12, 31);

struct Fixture
{
    calendar::CalendarData index; // the program's store
    std::unique_ptr<dates::DayReader> reader;
    dates::BranchLists lists;
    calendar::CalendarData file; // the same lines, for the plain read
    qsizetype firstLine = -1;

    Fixture()
    {
        QDir::setCurrent(QStringLiteral(ZUVURUV_PROGRAM_DIR));
        if (!index.ReadCalendarIndex())
            qFatal("HOROSCOPE.INI not found in %s", ZUVURUV_PROGRAM_DIR);
        reader = std::make_unique<dates::DayReader>(index);
        lists.day = lists.month = lists.year = lists.hour = dates::BranchSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Warm: the files are loaded by the first listing.
        if (!reader->listDays(lists, kFrom, kTo))
            qFatal("the dates cannot be listed");
        file.MemoHoroscopeINI = index.MemoHoroscopeINI;
        const auto name = index.FindCalendarFileForYear(kFrom.year() + 543);
        if (!name || !file.LoadCalendarFile(*name, {}))
            qFatal("the calendar file of %d cannot be loaded", kFrom.year());
        firstLine = file.FindCalendarDay(u"2567"_s, u"01"_s, u"01"_s);
        if (firstLine < 0 || firstLine + kFrom.daysTo(kTo) >= file.listboxcalendar.size())
            qFatal("the ten years are not in one calendar file");
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_ListTenYears(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const auto listed = f.reader->listDays(f.lists, kFrom, kTo);
        benchmark::DoNotOptimize(listed->constData());
    }
    state.counters["days"] = double(kFrom.daysTo(kTo) + 1);
}
BENCHMARK(BM_ListTenYears)->Unit(benchmark::kMicrosecond);

// Floor: the same 3,653 lines, three two-digit columns each.
void BM_ReadTenYearsOfLines(benchmark::State &state)
{
    Fixture &f = fixture();
    const qsizetype count = kFrom.daysTo(kTo) + 1;
    for (auto _ : state) {
        int sum = 0;
        for (qsizetype i = f.firstLine; i < f.firstLine + count; ++i) {
            const QByteArrayView line = f.file.listboxcalendar.bytesAt(i);
            for (qsizetype column : {15, 19, 23})
                sum += (line[column] - '0') * 10 + (line[column + 1] - '0');
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadTenYearsOfLines)->Unit(benchmark::kMicrosecond);

void BM_OpenWindow(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        // As the tabs open it: on the program's store.
        dates::DatesWindow window(f.lists, QDate(2026, 12, 16), nullptr, &f.index);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.days().constData());
    }
}
BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond);

void BM_OpenWindowTextsCold(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        dates::ShapedTexts::shared().clear();
        state.ResumeTiming();
        dates::DatesWindow window(f.lists, QDate(2026, 12, 16), nullptr, &f.index);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.days().constData());
    }
}
BENCHMARK(BM_OpenWindowTextsCold)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    platform::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
