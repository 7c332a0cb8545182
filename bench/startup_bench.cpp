// Start-up benchmark: the time from starting qorzul to the mode dialog shown, from OK to the
// main window shown, and the peak memory, each against a minimal Qt Widgets program doing the
// same two steps (bench/minimal_window.cpp). Prints medians over the runs and the ratios.
//
// Usage: startup_bench [runs]   (binaries found beside this one and in ../src)

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double modeMs = 0; // start to the first window painted
    double mainMs = 0; // first window painted to the second painted
    double peakMiB = 0;
};

// Starts program with stdout on a pipe, notes when each reported line arrives.
Run runOnce(const std::string& program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        // The platform's notes on stderr are not part of the measurement.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0)
            dup2(null, STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("QORZUL_BENCH_STARTUP", "1", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror("exec");
        _exit(127);
    }
    close(pipeFds[1]);
    Run run;
    std::string line;
    char c;
    Clock::time_point modeAt{};
    while (read(pipeFds[0], &c, 1) == 1) {
        if (c != '\n') {
            line += c;
            continue;
        }
        const auto now = Clock::now();
        if (line == "mode-shown") {
            modeAt = now;
            run.modeMs = std::chrono::duration<double, std::milli>(now - start).count();
        } else if (line == "main-shown") {
            run.mainMs = std::chrono::duration<double, std::milli>(now - modeAt).count();
        }
        line.clear();
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.mainMs == 0) {
        std::fprintf(stderr, "%s did not run through (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string find(const std::filesystem::path& here, const std::string& name) {
    for (const auto& candidate : {here / name, here / ".." / "src" / name}) {
        if (std::filesystem::exists(candidate))
            return candidate.string();
    }
    std::fprintf(stderr, "cannot find %s (build it first)\n", name.c_str());
    std::exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const auto here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string programs[2] = {find(here, "qorzul"), find(here, "minimal_window")};

    std::vector<double> mode[2], main[2], peak[2];
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < 2; ++p) { // interleaved, so both see the same machine load
            const Run run = runOnce(programs[p]);
            mode[p].push_back(run.modeMs);
            main[p].push_back(run.mainMs);
            peak[p].push_back(run.peakMiB);
        }
    }
    const double m[2] = {median(mode[0]), median(mode[1])};
    const double w[2] = {median(main[0]), median(main[1])};
    const double k[2] = {median(peak[0]), median(peak[1])};
    std::printf("start-up over %d runs (median)   qorzul   minimal   ratio\n", runs);
    std::printf("start to mode dialog shown (ms) %8.1f %9.1f %7.2f\n", m[0], m[1], m[0] / m[1]);
    std::printf("OK to main window shown (ms)    %8.1f %9.1f %7.2f\n", w[0], w[1], w[0] / w[1]);
    std::printf("peak memory (MiB)               %8.1f %9.1f %7.2f\n", k[0], k[1], k[0] / k[1]);
    return 0;
}
