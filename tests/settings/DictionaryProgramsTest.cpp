// The dictionary programs offered for Look up, found on a real search path.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/FileRegistry.h"
#include "settings/DictionaryPrograms.h"
#include "settings/StartupRules.h"
#include "support/TempDir.h"

namespace {

TEST(DictionaryProgramsTest, KnownExecutablesOnThePathFirstFolderWins) {
    testing_support::TempDir dir;
    auto program = [&](const std::string& name, mode_t mode) {
        const std::string path = dir.Write(name, "#!/bin/sh\n");
        ::chmod(path.c_str(), mode);
        return path;
    };
    const std::string sdcv = program("a/sdcv", 0755);
    program("b/sdcv", 0755);                 // a later folder's copy is not offered twice
    const std::string golden = program("b/goldendict", 0755);
    program("a/stardict", 0644);             // not executable
    program("a/otherdict", 0755);            // not a dictionary program the reader knows
    std::filesystem::create_directories(dir.File("a/qstardict"));  // a folder, not a program
    const std::string path = dir.File("a") + "::relative:" + dir.File("b") + ":" + dir.File("missing");
    EXPECT_EQ(settings::InstalledDictionaryPrograms(path), (std::vector<std::string>{golden, sdcv}));
    EXPECT_TRUE(settings::InstalledDictionaryPrograms("").empty());
}

TEST(DictionaryProgramsTest, TheChosenProgramIsWhatTheStartUpProbeReads) {
    testing_support::TempDir dir;
    platform::FileRegistry registry(dir.File("registry.reg"));
    ASSERT_TRUE(settings::SaveDictionaryProgram(registry, "/usr/bin/goldendict"));
    EXPECT_TRUE(settings::DictionaryInfo::Instance().dictionaryAvailable);
    settings::DictionaryInfo probed;
    probed.Probe(registry);
    EXPECT_EQ(probed.dictionaryExePath, "/usr/bin/goldendict");
    EXPECT_TRUE(probed.dictionaryAvailable);

    ASSERT_TRUE(settings::SaveDictionaryProgram(registry, ""));
    EXPECT_FALSE(settings::DictionaryInfo::Instance().dictionaryAvailable);
    settings::DictionaryInfo::Instance() = {};
}

}  // namespace
