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

struct Start
{
    QString year;
    QString month; // long item
    QString day;
};

const QList<Start> &starts()
{
    static const QList<Start> list{{u"2548"_s, u"01 = มกราคม"_s, u"01"_s},
                                   {u"2569"_s, u"12 = ธันวาคม"_s, u"15"_s},
                                   {u"2530"_s, u"06 = มิถุนายน"_s, u"30"_s},
                                   {u"2580"_s, u"02 = กุมภาพันธ์"_s, u"28"_s}};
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

coin::CoinState chosen(const Start &start, int stem, int branch)
{
    coin::CoinState s;
    s.ComboBoxYY = start.year;
    s.ComboBoxMM = start.month;
    s.ComboBoxDD = start.day;
    coin::SetStem(s, stem);
    coin::SetBranch(s, branch);
    s.pairReady = true;
    return s;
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

// Every pair of the cycle from every start date, one search each.
void BM_WarmSearch(benchmark::State &state)
{
    calendar::CalendarData &data = loadedCalendar();
    coin::SearchContext context;
    context.calendar = &data;
    const auto all = pairs();
    {
        coin::CoinState s = chosen(starts().at(0), 1, 1);
        coin::ButtonCalAuspiceCoinClick(s, context);
    }
    qsizetype searches = 0;
    for (auto _ : state) {
        for (const Start &start : starts()) {
            for (const auto &[stem, branch] : all) {
                coin::CoinState s = chosen(start, stem, branch);
                coin::ButtonCalAuspiceCoinClick(s, context);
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
            coin::CoinState s = chosen(start, stem, branch);
            coin::ButtonCalAuspiceCoinClick(s, context);
            ranges.append({data.FindCalendarDay(start.year, s.ComboBoxMM.left(2), start.day), days});
        }
    }
    qsizetype read = 0;
    for (auto _ : state) {
        long sum = 0;
        for (const auto &[first, days] : ranges) {
            for (qsizetype i = first; i < first + days; ++i) {
                const calendar::CalendarDay day = data.ReadCalendarDayAt(i);
                sum += day.stem + day.branch;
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
        coin::CoinState s = chosen(starts().at(0), 1, 1);
        coin::ButtonCalAuspiceCoinClick(s, context);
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
