// Loading a calendar file of 134 years (about 49,000 day lines) and looking
// up a day near its end, each measured against the fastest way to have the
// lines at all: one read of the file and a memchr split into views of its
// bytes.
//
//   bench_calendar --benchmark_repetitions=30 --benchmark_report_aggregates_only=true
//   Goals: load <= 3 x baseline, lookup <= 1 x baseline.

#include "calendar/CalendarData.h"
#include "platform/CodePageText.h"
#include "platform/Memory.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Fixture
{
    QTemporaryDir dir;
    QString path;
    QString lastYear, lastMonth, lastDay;

    Fixture()
    {
        path = dir.filePath(u"Calendar134.TXT"_s);
        QStringList lines{u"Year(4) Month(2) Date(2) Years(2) ZodiacOnYearBelowYear(4) "
                          "ZodiacOnMonthBelowMonth(4) ZodiacOnDateBelowDate(4) Time(5) "
                          "(**=LargeFestival/*=SmallFestival) {Calendar=Full} {benchmark}"_s};
        const QDate first(1924, 1, 1), end(2058, 1, 1);
        const qint64 anchor = QDate(2000, 1, 1).toJulianDay();
        for (QDate d = first; d < end; d = d.addDays(1)) {
            const qint64 k = d.toJulianDay() - anchor;
            const int stem = int(((k + 4) % 10 + 10) % 10) + 1;
            const int branch = int(((k + 6) % 12 + 12) % 12) + 1;
            lines << u"%1 %2 %3 41 0105 0303 %4%5 15:27"_s.arg(d.year() + 543)
                         .arg(d.month(), 2, 10, QLatin1Char('0'))
                         .arg(d.day(), 2, 10, QLatin1Char('0'))
                         .arg(stem, 2, 10, QLatin1Char('0'))
                         .arg(branch, 2, 10, QLatin1Char('0'));
        }
        if (const auto written = platform::writeTextLines(path, lines); !written)
            qFatal("%s", qPrintable(written.error()));
        lastYear = u"2600"_s;
        lastMonth = u"12"_s;
        lastDay = u"20"_s;
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Baseline: one read of the file and a memchr split into views.
void BM_ReadAndSplitIntoViews(benchmark::State &state)
{
    const QString path = fixture().path;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        std::vector<std::string_view> lines;
        const char *p = bytes.constData();
        const char *end = p + bytes.size();
        while (p < end) {
            const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const char *lineEnd = lf ? lf : end;
            lines.emplace_back(p, size_t(lineEnd - p));
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_ReadAndSplitIntoViews)->Unit(benchmark::kMillisecond);

void BM_LoadCalendarFile(benchmark::State &state)
{
    const QString path = fixture().path;
    const calendar::LoadInteraction ui;
    for (auto _ : state) {
        calendar::CalendarData data;
        benchmark::DoNotOptimize(data.LoadCalendarFile(path, ui));
        benchmark::DoNotOptimize(data.listboxcalendar.size());
    }
}
BENCHMARK(BM_LoadCalendarFile)->Unit(benchmark::kMillisecond);

void BM_FindCalendarDayNearTheEnd(benchmark::State &state)
{
    Fixture &f = fixture();
    calendar::CalendarData data;
    if (!data.LoadCalendarFile(f.path, {}))
        qFatal("the calendar file cannot be loaded");
    for (auto _ : state)
        benchmark::DoNotOptimize(data.FindCalendarDay(f.lastYear, f.lastMonth, f.lastDay));
    state.counters["lines"] = double(data.listboxcalendar.size());
}
BENCHMARK(BM_FindCalendarDayNearTheEnd)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the program and the command do.
    platform::keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
