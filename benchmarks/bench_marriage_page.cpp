// The wedding page from the accepted inputs to the PDF, as "คำนวณฤกษ์"
// with the page saved as PDF does it, and its shares: the compatibility,
// the new page and its fill, and the PDF made in memory.
//
//   bench_marriage_page --benchmark_repetitions=30 --benchmark_report_aggregates_only=true
//   Goal: the whole run under 50 ms median.
//
// Runs on the program's own pictures (the build's program folder).

#include "marriage/MarriageReckoning.h"
#include "report/Output.h"
#include "PageBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Groom 2489 and bride 2477 (eleven usable branches), the groom's father
// and the bride's mother given.
marriage::MarriageState acceptedInputs()
{
    QStringList years;
    for (int y = 2468; y <= 2599; ++y)
        years << QString::number(y);
    marriage::MarriageState s;
    marriage::YearBoxExit(s, marriage::Spouse::Groom, u"2489"_s, years);
    marriage::YearBoxExit(s, marriage::Spouse::Bride, u"2477"_s, years);
    marriage::ParentBoxExit(s, marriage::Parent::GroomFather, u"03 = ขาล"_s);
    marriage::ParentBoxExit(s, marriage::Parent::BrideMother, u"12 = กุน"_s);
    return s;
}

const report::PrintContext kContext{QDate(2026, 12, 15), u"/"_s, u"TOVANE - Zuvuruv"_s};

void BM_WholeRunToPdfFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"marriage.pdf"_s);
    for (auto _ : state) {
        marriage::MarriageState s = acceptedInputs();
        const report::Page page = marriage::RunMarriageReckoning(s, kContext);
        const auto checked = report::CheckedPage::check(page);
        if (!checked || !report::writePdf(*checked, path))
            state.SkipWithError("the PDF was not written");
    }
    state.counters["pdf_kB"] = double(QFileInfo(path).size()) / 1000;
}
BENCHMARK(BM_WholeRunToPdfFile)->Unit(benchmark::kMillisecond);

void BM_Compatibility(benchmark::State &state)
{
    for (auto _ : state) {
        marriage::MarriageState s = acceptedInputs();
        marriage::ButtonCalcAuspiceMarryClick(s);
        benchmark::DoNotOptimize(s.labelusedrasee1);
    }
}
BENCHMARK(BM_Compatibility)->Unit(benchmark::kMicrosecond);

void BM_PageFill(benchmark::State &state)
{
    marriage::MarriageState s = acceptedInputs();
    marriage::ButtonCalcAuspiceMarryClick(s);
    for (auto _ : state) {
        const report::Page page = marriage::BuildMarriagePage(s, kContext);
        benchmark::DoNotOptimize(page.items().size());
    }
}
BENCHMARK(BM_PageFill)->Unit(benchmark::kMicrosecond);

void BM_PdfInMemory(benchmark::State &state)
{
    marriage::MarriageState s = acceptedInputs();
    const report::Page page = marriage::RunMarriageReckoning(s, kContext);
    for (auto _ : state) {
        const auto pdf = report::pdfOf(page);
        benchmark::DoNotOptimize(pdf ? pdf->size() : 0);
    }
}
BENCHMARK(BM_PdfInMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runPageBenchmarks(argc, argv);
}
