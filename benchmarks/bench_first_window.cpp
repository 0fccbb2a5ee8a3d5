// Start-up as a user feels it: from starting the program's process to the
// X server mapping its first top-level window, against the same for a bare
// Qt program that shows a four-tab window of the same size (bare_window).
// Each iteration starts both, one after the other, on the X display of
// DISPLAY (an Xvfb without a window manager: nothing else maps windows),
// waits for the MapNotify of a new top-level window and ends the process.
//
//   xvfb-run -a build/benchmarks-bin/bench_first_window
//   Goal: ratio (median of the program's time over the bare one's) <= 1.10.
//
// The program starts from its own folder with a fresh settings folder each
// time (XDG_CONFIG_HOME), as on a first start.
//
// The program reads its font configuration and the Thai dictionary on two
// threads of their own while it starts (shell/TextSetUp.h); the bare one
// reads them in turn. The ratio so counts on a second core being free: on
// one core (taskset -c 0) it is about that of the program without them.

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Display
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;

    Display()
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
        // Every window the root's children map is reported to us.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~Display()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    bool ok() const { return connection && !xcb_connection_has_error(connection) && root; }

    // Waits for a top-level window to be mapped; false after 10 s.
    bool waitForMap(Clock::time_point *mapped)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        const int fd = xcb_get_file_descriptor(connection);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const bool map = (event->response_type & ~0x80) == XCB_MAP_NOTIFY
                                 && reinterpret_cast<xcb_map_notify_event_t *>(event)->event == root;
                std::free(event);
                if (map) {
                    *mapped = Clock::now();
                    return true;
                }
            }
            fd_set read;
            FD_ZERO(&read);
            FD_SET(fd, &read);
            timeval wait{0, 2000};
            ::select(fd + 1, &read, nullptr, nullptr, &wait);
        }
        return false;
    }
};

std::filesystem::path programFolder()
{
    return std::filesystem::path(ZUVURUV_PROGRAM_DIR);
}

// Starts the program, waits for its first window, ends it: the seconds
// from the start to the map, or a negative number on failure.
double timeToFirstWindow(Display &display, const std::string &program, const std::string &configFolder)
{
    const Clock::time_point started = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("XDG_CONFIG_HOME", configFolder.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", configFolder.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (::chdir(programFolder().c_str()) != 0)
            ::_exit(127);
        ::execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    Clock::time_point mapped;
    const bool ok = pid > 0 && display.waitForMap(&mapped);
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return ok ? std::chrono::duration<double>(mapped - started).count() : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartToFirstWindow(benchmark::State &state)
{
    Display display;
    if (!display.ok()) {
        state.SkipWithError("no X display (run under xvfb-run, without a window manager)");
        return;
    }
    const std::string program = (programFolder() / "Zuvuruv").string();
    const std::string bare = std::string(ZUVURUV_BENCHMARKS_DIR) + "/bare_window";
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "zuvuruv-bench-first-window";
    std::vector<double> programTimes, bareTimes;
    int run = 0;
    for (auto _ : state) {
        // A fresh settings folder: every start is a first start.
        const std::filesystem::path folder = config / std::to_string(run++);
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        // Interleaved, so that a slow moment of the machine weighs on both.
        const double b = timeToFirstWindow(display, bare, folder.string());
        const double p = timeToFirstWindow(display, program, folder.string());
        if (p < 0 || b < 0) {
            state.SkipWithError("a program showed no window within 10 s");
            break;
        }
        state.SetIterationTime(p);
        programTimes.push_back(p);
        bareTimes.push_back(b);
    }
    std::filesystem::remove_all(config);
    if (programTimes.empty())
        return;
    state.counters["program_ms"] = median(programTimes) * 1000;
    state.counters["bare_ms"] = median(bareTimes) * 1000;
    state.counters["ratio"] = median(programTimes) / median(bareTimes);
}
BENCHMARK(BM_StartToFirstWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
