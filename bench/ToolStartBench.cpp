// quirel-tool's start for commands that draw nothing (help, text, info, contents), as a
// script running it over many books pays it, against starting /bin/true in the same run.
// The tool with Qt (render) is timed beside them for what a command that paints costs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ReferenceRatio.h"

extern char** environ;

namespace {

const std::string& SmallBook() {
    static const std::string path = [] {
        std::string folder = "/tmp/quirel-tool-start-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        const std::string file = folder + "/small.txt";
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) std::abort();
        std::fputs("\xEF\xBB\xBFA small book.\nIts second line.\n", out);
        std::fclose(out);
        return file;
    }();
    return path;
}

void Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(child, &status, 0);
}

std::string Tool() { return QUIREL_BIN_DIR "/quirel-tool"; }

void BM_StartTrue(benchmark::State& state) {
    for (auto _ : state) Run({"/bin/true"});
}
BENCHMARK(BM_StartTrue)->Unit(benchmark::kMillisecond);

void BM_ToolHelp(benchmark::State& state) {
    for (auto _ : state) Run({Tool(), "help"});
}
BENCHMARK(BM_ToolHelp)->Unit(benchmark::kMillisecond);

void BM_ToolText(benchmark::State& state) {
    for (auto _ : state) Run({Tool(), "text", SmallBook()});
}
BENCHMARK(BM_ToolText)->Unit(benchmark::kMillisecond);

void BM_ToolInfo(benchmark::State& state) {
    for (auto _ : state) Run({Tool(), "info", SmallBook()});
}
BENCHMARK(BM_ToolInfo)->Unit(benchmark::kMillisecond);

void BM_ToolPages(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) Run({Tool(), "pages", SmallBook()});
}
BENCHMARK(BM_ToolPages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunAndCompare(argc, argv, [](const bench::RatioReporter& r) {
        const double floor = r.Seconds("BM_StartTrue") * 1e3;
        if (floor <= 0) return;
        std::printf("\n/bin/true (reference):  %6.2f ms\n", floor);
        for (const char* row : {"BM_ToolHelp", "BM_ToolText", "BM_ToolInfo", "BM_ToolPages"})
            std::printf("%-22s  %6.2f ms (target under 3 for all but pages)\n", row + 3, r.Seconds(row) * 1e3);
    });
}
