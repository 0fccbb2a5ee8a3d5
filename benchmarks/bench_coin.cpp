// The coin search on the shipped calendar data.
//
//   bench_coin --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//   Goals: a warm search (file loaded) under 5 us median, for every one of
//   the 60 pairs of the cycle from several start dates; the first search
//   of a run, loading its file, under 5 ms.
//
// BM_WarmSearch runs 240 searches an iteration ("searches" is their rate,
// its inverse the time of one search); BM_ReadExaminedLines reads
// the same day lines the searches examine (their stem and branch columns,
// decoded as numbers) and nothing else, as the floor a search is compared
// with.

#include "coin/CoinReckoning.h"
#include "platform/Memory.h"

#include <benchmark/benchmark.h>

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

using Start = coin::StartDate;

const QList<Start> &starts()
{
    static const QList<Start> list{{2548, 1, 1}, {2569, 12, 15}, {2530, 6, 30}, {2580, 2, 28}};
    return list;
}

QList<std::pair<int, int>> pairs()
{
    QList<std::pair<int, int>> all;
    for (int stem = 1; stem <= 10; ++stem) {
        for (int branch = 1; branch <= 12; ++branch) {
            if ((stem + branch) % 2 == 0)
                all.append({stem, branch});
        }
    }
    return all;
}

calendar::CalendarData &loadedCalendar()
{
    static calendar::CalendarData data = [] {
        calendar::CalendarData d;
        d.ReadCalendarIndex();
        return d;
    }();
    return data;
}

// One search; damaged data ends the benchmark.
void search(coin::CoinState &s, int stem, int branch, const coin::StartDate &start,
            const coin::SearchContext &context)
{
    if (!coin::RunCoinReckoning(s, stem, branch, start, context))
        qFatal("the calendar data is damaged");
}

// Every pair of the cycle from every start date, one search each.
void BM_WarmSearch(benchmark::State &state)
{
    calendar::CalendarData &data = loadedCalendar();
    coin::SearchContext context;
    context.calendar = &data;
    const auto all = pairs();
    {
        coin::CoinState s;
        search(s, 1, 1, starts().at(0), context);
    }
    qsizetype searches = 0;
    for (auto _ : state) {
        for (const Start &start : starts()) {
            for (const auto &[stem, branch] : all) {
                coin::CoinState s;
                search(s, stem, branch, start, context);
                benchmark::DoNotOptimize(s.LabelAuspiceCoin6);
            }
            searches += all.size();
        }
    }
    state.counters["searches"] = benchmark::Counter(double(searches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WarmSearch)->Unit(benchmark::kMicrosecond);

// The floor: the same day lines the searches above read, each read as a
// day (its date, stem and branch columns) and nothing else done.
void BM_ReadExaminedLines(benchmark::State &state)
{
    calendar::CalendarData &data = loadedCalendar();
    coin::SearchContext context;
    context.calendar = &data;
    QList<std::pair<qsizetype, qsizetype>> ranges; // first line, days read
    for (const Start &start : starts()) {
        for (const auto &[stem, branch] : pairs()) {
            qsizetype days = 0;
            context.daysExamined = &days;
            coin::CoinState s;
            search(s, stem, branch, start, context);
            ranges.append({data.FindCalendarDay(QString::number(start.year), u"%1"_s.arg(start.month, 2, 10, QLatin1Char('0')),
                                                u"%1"_s.arg(start.day, 2, 10, QLatin1Char('0'))),
                           days});
        }
    }
    qsizetype read = 0;
    for (auto _ : state) {
        long sum = 0;
        for (const auto &[first, days] : ranges) {
            for (qsizetype i = first; i < first + days; ++i) {
                const auto day = data.ReadCalendarDayAt(i);
                sum += day ? day->stem + day->branch : 0;
            }
            read += days;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["searches"] =
        benchmark::Counter(double(ranges.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["days_per_search"] = double(read) / double(state.iterations()) / double(ranges.size());
}
BENCHMARK(BM_ReadExaminedLines)->Unit(benchmark::kMicrosecond);

void BM_FirstSearchLoadingItsFile(benchmark::State &state)
{
    for (auto _ : state) {
        calendar::CalendarData data;
        data.ReadCalendarIndex();
        coin::SearchContext context;
        context.calendar = &data;
        coin::CoinState s;
        search(s, 1, 1, starts().at(0), context);
        benchmark::DoNotOptimize(s.LabelAuspiceCoin6);
    }
}
BENCHMARK(BM_FirstSearchLoadingItsFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the program and the command do.
    platform::keepFreedMemoryForReuse();
    QDir::setCurrent(QStringLiteral(ZUVURUV_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
