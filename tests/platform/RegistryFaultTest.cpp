// The settings file under faults: a flush stopped at any of its file steps, or with one of
// them failing, leaves the file as the last flush wrote it or as this one writes it, never
// half-written, and a flush that reports success has written.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "support/FaultSweep.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::FileFaults;
using platform::FileRegistry;
using platform::FileStep;
using platform::RegRoot;
using platform::RegValue;
using testing_support::FirstStep;
using testing_support::ReadFile;
using testing_support::SweepFaults;
using testing_support::TempDir;

// The flushes under test and the reader below must use the same key, or the reader would report
// the value as missing.
constexpr std::string_view kKey = "Software\\Vantorel\\Quirel\\Ver1.0";

// The values a fresh reader of the file finds: FontSize, and FontName when there is one.
std::pair<std::uint32_t, std::string> Values(const std::string& path) {
    FileRegistry registry(path);
    RegValue size, name;
    // The marker text keeps a lost key or value apart from a stored number.
    if (!registry.QueryValue(RegRoot::CurrentUser, kKey, "FontSize", size)) return {0, "missing"};
    registry.QueryValue(RegRoot::CurrentUser, kKey, "FontName", name);
    // The low byte is enough for the 1 and 2 stored here; a value of the wrong length becomes
    // 0xFFFF and matches neither state.
    return {size.bytes.size() == 4 ? size.bytes[0] : 0xFFFF, std::string(name.bytes.begin(), name.bytes.end())};
}

// Each test starts from a file holding only FontSize 1, kept both as text, to restore it, and as
// values, to compare with.
class RegistryFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileRegistry first(path);
        ASSERT_TRUE(first.CreateKey(RegRoot::CurrentUser, kKey));
        ASSERT_TRUE(first.SetValue(RegRoot::CurrentUser, kKey, "FontSize", RegValue::Dword(1)));
        ASSERT_TRUE(first.Flush());
        earlier = ReadFile(path);
        before = Values(path);
    }

    void Reset() const {
        std::error_code ignored;
        // A stopped flush can leave its temporary file behind; usually there is none, so the error
        // is ignored.
        fs::remove(path + ".tmp", ignored);
        dir.Write("quirel/registry.reg", earlier);
    }

    bool Flush() {
        FileRegistry registry(path);
        bool ok = registry.SetValue(RegRoot::CurrentUser, kKey, "FontSize", RegValue::Dword(2));
        // The long name makes the new file much larger than the old one, so a partly written file
        // would match neither state.
        ok = ok && registry.SetValue(RegRoot::CurrentUser, kKey, "FontName", RegValue::String(std::string(5000, 'x')));
        return ok && registry.Flush();
    }

    // Must stay declared before the path, which is initialised from it.
    TempDir dir;
    std::string path = dir.File("quirel/registry.reg");
    std::string earlier;
    std::pair<std::uint32_t, std::string> before;
};

TEST_F(RegistryFaultTest, AStoppedFlushLeavesTheLastFileUntilTheRenameAndTheNewOneAfter) {
    Reset();
    ASSERT_TRUE(Flush());
    const auto after = Values(path);
    ASSERT_NE(after, before);
    const auto steps = SweepFaults(
        FileFaults::Kind::Stop, [&] { Reset(); }, [&] { Flush(); },
        [&](std::uint64_t k, const std::vector<FileStep>& all) {
            // Steps count from 1 and a stop comes before its step is done. If the rename were step
            // 5, a stop at 5 would leave the old file and a stop at 6 the new one.
            const bool renamed = k > FirstStep(all, FileStep::Rename);
            EXPECT_EQ(Values(path), renamed ? after : before) << "step " << k;
            if (renamed) return;
            // Runs without a Reset, so the flush has to cope with whatever the stopped one left.
            EXPECT_TRUE(Flush()) << "after a stop at step " << k;
            EXPECT_EQ(Values(path), after) << "after a stop at step " << k;
        });
    const std::uint64_t rename = FirstStep(steps, FileStep::Rename);
    // Keeps the unsigned index below from wrapping around.
    ASSERT_GE(rename, 2u);
    // The step just before the rename: the new content must be on disk before it takes the old
    // file's name.
    EXPECT_EQ(steps[rename - 2], FileStep::Sync);
    EXPECT_EQ(steps.back(), FileStep::Sync);
}

TEST_F(RegistryFaultTest, AFailingStepLeavesAWholeFileAndSuccessMeansWritten) {
    Reset();
    ASSERT_TRUE(Flush());
    const auto after = Values(path);
    for (const FileFaults::Kind kind : {FileFaults::Kind::Fail, FileFaults::Kind::FailWrites}) {
        bool flushed = false;
        SweepFaults(
            kind, [&] { Reset(); }, [&] { flushed = Flush(); },
            [&](std::uint64_t k, const std::vector<FileStep>&) {
                const auto now = Values(path);
                // Both are allowed, because a step failing after the rename reports failure with
                // the new file already in place.
                EXPECT_TRUE(now == before || now == after) << "step " << k;
                if (flushed) {
                    EXPECT_EQ(now, after) << "step " << k;
                }
                // Unlike a stopped flush, a failed one goes on running and has to remove its
                // temporary file.
                EXPECT_FALSE(fs::exists(path + ".tmp")) << "step " << k;
            });
    }
}

}  // namespace
