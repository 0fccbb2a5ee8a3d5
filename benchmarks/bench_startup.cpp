// Start-up to a usable window: the program's windows created, the main
// window shown and its start-up work done (settings, calendar index, year
// lists, first values), against a bare window that holds the same controls
// (the same number of each kind) and is shown.
//
//   bench_startup --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//   bench_startup --idle-memory program|bare   resident memory once started
//   Goal: start-up at most 1.2 x the bare window.
//
// Runs on the offscreen platform with the program's own data; the settings
// go to a temporary system folder.

#include "platform/Memory.h"
#include "platform/SystemFolder.h"
#include "shell/Program.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Factory = std::function<QWidget *(QWidget *)>;

// The kinds of control a bare window is made of, most derived first.
const std::vector<std::pair<const char *, Factory>> &kinds()
{
    static const std::vector<std::pair<const char *, Factory>> k{
        {"QTabWidget", [](QWidget *p) { return new QTabWidget(p); }},
        {"QComboBox", [](QWidget *p) { auto *b = new QComboBox(p); b->setEditable(true); return b; }},
        {"QLineEdit", [](QWidget *p) { return new QLineEdit(p); }},
        {"QCheckBox", [](QWidget *p) { return new QCheckBox(u"x"_s, p); }},
        {"QPushButton", [](QWidget *p) { return new QPushButton(u"x"_s, p); }},
        {"QToolButton", [](QWidget *p) { return new QToolButton(p); }},
        {"QLabel", [](QWidget *p) { return new QLabel(u"x"_s, p); }},
        {"QFrame", [](QWidget *p) { return new QFrame(p); }},
    };
    return k;
}

// How many controls of each kind the program's main window holds.
std::map<const char *, int> controlsOfTheMainWindow()
{
    std::map<const char *, int> counts;
    shell::MainWindow window;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // The parts a list or a page control makes for itself (its line
        // edit, drop-down, pages' stack) come with it in the bare window
        // too; counting them again would give the bare window extra work.
        if (QWidget *parent = w->parentWidget();
            parent && (parent->inherits("QComboBox") || parent->inherits("QTabWidget")))
            continue;
        for (const auto &[name, factory] : kinds()) {
            if (w->inherits(name)) {
                ++counts[name];
                break;
            }
        }
    }
    return counts;
}

std::unique_ptr<QWidget> bareWindow(const std::map<const char *, int> &counts)
{
    auto window = std::make_unique<QWidget>();
    window->resize(286, 468);
    for (const auto &[name, factory] : kinds()) {
        const auto found = counts.find(name);
        for (int i = 0; found != counts.end() && i < found->second; ++i)
            factory(window.get())->move(i % 20, i / 20);
    }
    return window;
}

std::unique_ptr<shell::Program> startedProgram()
{
    auto program = std::make_unique<shell::Program>();
    program->start();
    while (program->mainWindow().shellState().LabelFirstStart != u"No"_s)
        QCoreApplication::processEvents();
    return program;
}

void BM_BareWindowShown(benchmark::State &state)
{
    const auto counts = controlsOfTheMainWindow();
    int controls = 0;
    for (const auto &[name, n] : counts)
        controls += n;
    for (auto _ : state) {
        auto window = bareWindow(counts);
        window->show();
        QCoreApplication::processEvents();
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

void BM_ProgramStarted(benchmark::State &state)
{
    for (auto _ : state) {
        auto program = startedProgram();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ProgramStarted)->Unit(benchmark::kMillisecond);

long residentKilobytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // As the program and the command do.
    platform::keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::configureApplication(app);
    QDir::setCurrent(QStringLiteral(ZUVURUV_PROGRAM_DIR));
    QTemporaryDir systemFolder;
    platform::setSystemFolder(systemFolder.path());

    if (argc == 3 && std::strcmp(argv[1], "--idle-memory") == 0) {
        std::unique_ptr<shell::Program> program;
        std::unique_ptr<QWidget> bare;
        if (std::strcmp(argv[2], "program") == 0) {
            program = startedProgram();
        } else {
            bare = bareWindow(controlsOfTheMainWindow());
            bare->show();
        }
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        std::printf("%s: %ld kB resident at idle\n", argv[2], residentKilobytes());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
