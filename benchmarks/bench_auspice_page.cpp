// The auspice page from the accepted inputs to the PDF, as "คำนวณฤกษ์"
// with the page saved as PDF does it, and each share of it: the
// calculation, the new page and its fill, the PDF made in memory, and the
// PDF written to a file through the safe writer (which waits for the disk).
//
//   bench_auspice_page --benchmark_repetitions=30 --benchmark_report_aggregates_only=true
//   Goal: calculation + fill + PDF (BM_WholeRun) under 15 ms median; the
//   PDF under 250 KB. BM_WholeRunToPdfFile adds the safe write to a file.
//
// Runs on the program's own pictures (the build's program folder).

#include "auspice/AuspiceCalculation.h"
#include "auspice/AuspiceInputs.h"
#include "auspice/AuspicePage.h"
#include "auspice/AuspiceReckoning.h"
#include "report/Output.h"
#include "PageBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 12, 15);

auspice::AuspiceState acceptedInputs()
{
    auspice::AuspiceState state;
    QStringList years;
    for (int y = 2468; y <= 2599; ++y)
        years << QString::number(y);
    state.ComboBoxBudhaYearProcess = u"2569"_s;
    auspice::ComboBoxBudhaYearProcessExit(state, years);
    state.Editaspectbackofhome = u"45"_s;
    auspice::LeaveDirectionEdit(state, zodiac::Direction::BackOfHome);
    state.Editaspectprominent = u"90"_s;
    auspice::LeaveDirectionEdit(state, zodiac::Direction::Prominent);
    state.Editaspectperform = u"120"_s;
    auspice::LeaveDirectionEdit(state, zodiac::Direction::Perform);
    state.ComboBoxperson1 = u"01 = ชวด"_s;
    state.ComboBoxperson2 = u"05 = มะโรง"_s;
    return state;
}

auspice::PrintContext context()
{
    auspice::PrintContext c;
    c.today = kToday;
    c.windowCaption = u"TOVANE - Zuvuruv"_s;
    return c;
}

void BM_WholeRun(benchmark::State &state)
{
    qsizetype size = 0;
    for (auto _ : state) {
        auspice::AuspiceState s = acceptedInputs();
        const report::Page page = auspice::RunAuspiceReckoning(s, context());
        const auto pdf = report::pdfOf(page);
        size = pdf ? pdf->size() : 0;
    }
    state.counters["pdf_kB"] = double(size) / 1000;
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

void BM_WholeRunToPdfFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"auspice.pdf"_s);
    for (auto _ : state) {
        auspice::AuspiceState s = acceptedInputs();
        const report::Page page = auspice::RunAuspiceReckoning(s, context());
        const auto checked = report::CheckedPage::check(page);
        if (!checked || !report::writePdf(*checked, path))
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1000;
}
BENCHMARK(BM_WholeRunToPdfFile)->Unit(benchmark::kMillisecond);

void BM_Calculation(benchmark::State &state)
{
    for (auto _ : state) {
        auspice::AuspiceState s = acceptedInputs();
        s.ComboBoxperson1 = auspice::BarePersonText(s.ComboBoxperson1);
        s.ComboBoxperson2 = auspice::BarePersonText(s.ComboBoxperson2);
        auspice::CalculateAuspice(s, kToday);
        benchmark::DoNotOptimize(s.Labelyearstar);
    }
}
BENCHMARK(BM_Calculation)->Unit(benchmark::kMillisecond);

void BM_NewPageAndFill(benchmark::State &state)
{
    auspice::AuspiceState s = acceptedInputs();
    auspice::RunAuspiceReckoning(s, context());
    for (auto _ : state) {
        report::Page page = auspice::BuildAuspicePage(s, context());
        benchmark::DoNotOptimize(page.items().size());
    }
}
BENCHMARK(BM_NewPageAndFill)->Unit(benchmark::kMillisecond);

void BM_PdfInMemory(benchmark::State &state)
{
    auspice::AuspiceState s = acceptedInputs();
    const report::Page page = auspice::RunAuspiceReckoning(s, context());
    qsizetype size = 0;
    for (auto _ : state) {
        const auto pdf = report::pdfOf(page);
        size = pdf ? pdf->size() : 0;
    }
    state.counters["pdf_kB"] = double(size) / 1000;
}
BENCHMARK(BM_PdfInMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv);
}
