#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "platform/FileRegistry.h"
#include "platform/FileSnapshot.h"
#include "platform/RegistryText.h"
#include "support/TempDir.h"

namespace {

using platform::FileRegistry;
using platform::RegRoot;
using platform::RegValue;
using testing_support::FileExists;
using testing_support::TempDir;

constexpr std::string_view kKey = "Software\\Race";
constexpr int kRounds = 80;

enum Exit { kOk = 0, kFlushFailed = 10, kMalformed = 11, kWentBack = 12, kNeverRead = 13 };

// Lower case, as the parsed tree keys its values.
std::string ValueName(int writer, int round) {
    return "w" + std::to_string(writer) + "_" + std::to_string(round);
}

// A pipe that every child waits on until the parent closes it, so that they all start
// at the same moment.
struct Gate {
    int fds[2] = {-1, -1};

    void Wait() {
        close(fds[1]);
        char byte;
        while (read(fds[0], &byte, 1) < 0) {
        }
    }
    void Open() {
        close(fds[0]);
        close(fds[1]);
    }
};

int RunWriter(const std::string& path, int writer) {
    FileRegistry registry(path);
    if (!registry.CreateKey(RegRoot::CurrentUser, kKey)) return kFlushFailed;
    // A value of its own per round: a flush that lost another copy's value would lose it
    // for good, as nobody writes it again.
    for (int round = 1; round <= kRounds; ++round) {
        registry.SetValue(RegRoot::CurrentUser, kKey, ValueName(writer, round),
                          RegValue::Dword(static_cast<std::uint32_t>(round)));
        if (!registry.Flush()) return kFlushFailed;
    }
    return kOk;
}

// The race key's values by lower-case name.
std::map<std::string, std::uint32_t> RaceValues(const platform::RegistryTree& tree) {
    std::map<std::string, std::uint32_t> values;
    if (const platform::RegistryKey* key = tree.Find(RegRoot::CurrentUser, kKey))
        for (const auto& [lower, entry] : key->values) values[lower] = entry.value.AsDword();
    return values;
}

// Reads the file as another program would, without the lock, until `stopFlag` appears:
// every version must be complete, and no value may vanish once seen.
int RunReader(const std::string& path, const std::string& stopFlag) {
    std::map<std::string, std::uint32_t> seen;
    int reads = 0;
    for (bool last = false; !last;) {
        last = FileExists(stopFlag);
        platform::FileSnapshot snapshot = platform::FileSnapshot::Read(path, 1 << 20);
        if (snapshot.state != platform::FileState::Read) continue;
        ++reads;
        if (!snapshot.bytes.starts_with("Quirel Registry 1\n") || !snapshot.bytes.ends_with("\n"))
            return kMalformed;
        platform::RegistryParse parse = platform::RegistryText::Parse(snapshot.bytes);
        if (parse.skippedLines != 0) return kMalformed;
        std::map<std::string, std::uint32_t> now = RaceValues(parse.tree);
        for (const auto& [name, round] : seen)
            if (now[name] != round) return kWentBack;
        seen = std::move(now);
    }
    return reads > 0 ? kOk : kNeverRead;
}

// Runs `body` in a child process that waits at the gate first; returns its pid.
template <typename Body>
pid_t Spawn(Gate& gate, Body body) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    gate.Wait();
    _exit(body());
}

int ExitCode(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Two copies flush different values over and over at the same moment while a third
// program keeps reading the file.
TEST(FileRegistryRace, TwoWritersKeepBothSetsAndNoReaderSeesHalfAFile) {
    TempDir dir;
    std::string path = dir.File("quirel/registry.reg");
    std::string stopFlag = dir.File("stop");
    Gate gate;
    ASSERT_EQ(pipe(gate.fds), 0);
    pid_t reader = Spawn(gate, [&] { return RunReader(path, stopFlag); });
    pid_t writers[2] = {Spawn(gate, [&] { return RunWriter(path, 0); }),
                        Spawn(gate, [&] { return RunWriter(path, 1); })};
    gate.Open();
    EXPECT_EQ(ExitCode(writers[0]), kOk);
    EXPECT_EQ(ExitCode(writers[1]), kOk);
    dir.Write("stop", "");
    EXPECT_EQ(ExitCode(reader), kOk);

    platform::RegistryParse parse = platform::RegistryText::Parse(testing_support::ReadFile(path));
    EXPECT_EQ(parse.skippedLines, 0u);
    std::map<std::string, std::uint32_t> values = RaceValues(parse.tree);
    EXPECT_EQ(values.size(), 2u * kRounds);
    for (int writer = 0; writer < 2; ++writer)
        for (int round = 1; round <= kRounds; ++round)
            EXPECT_EQ(values[ValueName(writer, round)], static_cast<std::uint32_t>(round));
}

}  // namespace
