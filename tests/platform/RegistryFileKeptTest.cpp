// The settings file stays the user's: a link to it is written through, a folder in its
// place is moved aside rather than leaving every setting unsaved, and a damaged file is
// kept as a ".bad" copy once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "book/BookFixture.h"
#include "platform/FileRegistry.h"
#include "settings/UnsavedSettingsNotice.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::FileRegistry;
using platform::RegRoot;
using platform::RegValue;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;

const std::string kKept = "Quirel Registry 1\n\n[HKEY_CURRENT_USER\\A]\n\"V\"=dword:00000007\n";

// A registry that tells the user of a failure as the reader's does.
FileRegistry Telling(const std::string& path) {
    FileRegistry registry(path);
    registry.SetFailureReport(settings::TellSettingsUnsaved);
    return registry;
}

// Sets A\W to 1 and flushes; what Flush returned.
bool SetAndFlush(const std::string& path) {
    FileRegistry registry = Telling(path);
    return registry.CreateKey(RegRoot::CurrentUser, "A") &&
           registry.SetValue(RegRoot::CurrentUser, "A", "W", RegValue::Dword(1)) && registry.Flush();
}

std::uint32_t ValueOf(const std::string& path, const char* name) {
    FileRegistry registry(path);
    RegValue value;
    return registry.QueryValue(RegRoot::CurrentUser, "A", name, value) ? value.AsDword() : 0xFFFFFFFFu;
}

class RegistryFileKept : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = platform::CurrentServices().messageBox;
        platform::CurrentServices().messageBox = &messages;
    }
    void TearDown() override { platform::CurrentServices().messageBox = saved_; }

    TempDir dir;
    std::string path = dir.File("quirel/registry.reg");
    book_test::RecordingMessageBox messages;

private:
    platform::MessageBox* saved_ = nullptr;
};

TEST_F(RegistryFileKept, ALinkIsWrittenThroughToTheFileItNames) {
    const std::string dotfile = dir.Write("dotfiles/quirel.reg", kKept);
    fs::create_directories(dir.File("quirel"));
    fs::create_symlink("../dotfiles/quirel.reg", path);
    ASSERT_TRUE(SetAndFlush(path));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ValueOf(dotfile, "V"), 7u);
    EXPECT_EQ(ValueOf(dotfile, "W"), 1u);
    EXPECT_FALSE(FileExists(dotfile + ".tmp"));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(RegistryFileKept, AFolderInItsPlaceIsMovedAsideAndTheSettingsAreSaved) {
    dir.Write("quirel/registry.reg/inside.txt", "the user's");
    ASSERT_TRUE(SetAndFlush(path));
    EXPECT_EQ(ValueOf(path, "W"), 1u);
    EXPECT_EQ(ReadFile(path + ".bad/inside.txt"), "the user's");
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(RegistryFileKept, ADamagedFileIsKeptOnceAndItsReadableValuesStay) {
    const std::string damaged = kKept + "[HKEY_CURRENT_USER\\A\n\"X\"=garbage\n";
    dir.Write("quirel/registry.reg", damaged);
    dir.Write("quirel/registry.reg.bad", "an earlier one");
    ASSERT_TRUE(SetAndFlush(path));
    EXPECT_EQ(ValueOf(path, "V"), 7u);
    EXPECT_EQ(ValueOf(path, "W"), 1u);
    EXPECT_EQ(ReadFile(path + ".bad"), "an earlier one");
    EXPECT_EQ(ReadFile(path + ".2.bad"), damaged);
    // The clean file written now is no reason for another copy.
    ASSERT_TRUE(SetAndFlush(path));
    EXPECT_FALSE(FileExists(path + ".3.bad"));
}

TEST_F(RegistryFileKept, SettingsThatCannotBeSavedAreToldOnceWithThePathAndReason) {
    dir.Write("quirel", "a file where the folder should be");
    FileRegistry registry = Telling(path);
    EXPECT_FALSE(registry.CreateKey(RegRoot::CurrentUser, "A") && registry.Flush());
    EXPECT_FALSE(registry.SetValue(RegRoot::CurrentUser, "A", "W", RegValue::Dword(1)) && registry.Flush());
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Cannot save the settings in " + path + ": Not a directory"}));
}

}  // namespace
