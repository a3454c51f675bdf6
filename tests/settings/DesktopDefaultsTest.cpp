// Taking MIME types in a real mimeapps.list and giving them back, with what was there before
// remembered in a real registry file across runs.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileRegistry.h"
#include "settings/DesktopDefaults.h"
#include "support/TempDir.h"

namespace {

using settings::DesktopDefaults;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;

constexpr std::array<std::string_view, 1> kText = {"text/plain"};
// One type has a default in kBefore and the other has none, so a single take both changes a line
// and adds one.
constexpr std::array<std::string_view, 2> kPalm = {"application/vnd.palm", "application/x-aportisdoc"};

class DesktopDefaultsTest : public ::testing::Test {
protected:
    // Each call is a run of its own: a fresh registry object over the same file.
    bool Take(std::span<const std::string_view> types) {
        platform::FileRegistry registry(registryFile_);
        return DesktopDefaults(registry, list_).Take(types);
    }
    bool GiveBack(std::span<const std::string_view> types) {
        platform::FileRegistry registry(registryFile_);
        return DesktopDefaults(registry, list_).GiveBack(types);
    }
    std::string List() const { return ReadFile(list_); }

    // Declared before the two paths, whose initialisers call it: members are initialised in order
    // of declaration.
    TempDir dir_;
    std::string registryFile_ = dir_.File("config/quirel/registry.reg");
    std::string list_ = dir_.File("config/mimeapps.list");
};

// text/plain stands in both sections, so a change that strays from the defaults into the added
// associations shows up in the comparison of the whole file.
constexpr const char* kBefore =
    "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
    "[Default Applications]\ntext/plain=gedit.desktop;kate.desktop;\napplication/vnd.palm=fbreader.desktop;\n";

TEST_F(DesktopDefaultsTest, TakingPutsTheReaderFirstAndGivingBackRestoresTheLine) {
    dir_.Write("config/mimeapps.list", kBefore);
    ASSERT_TRUE(Take(kPalm));
    EXPECT_EQ(List(),
              "[Added Associations]\ntext/plain=gedit.desktop;\n\n"
              "[Default Applications]\ntext/plain=gedit.desktop;kate.desktop;\n"
              "application/vnd.palm=quirel.desktop;fbreader.desktop;\n"
              "application/x-aportisdoc=quirel.desktop;\n");
    ASSERT_TRUE(GiveBack(kPalm));
    EXPECT_EQ(List(), kBefore) << "the old default back, the entry we added gone";
}

// The second take finds the reader already first. If it recorded that line over the earlier one,
// giving back would restore quirel.desktop instead of gedit.desktop and kate.desktop.
TEST_F(DesktopDefaultsTest, TakingTwiceStillRemembersTheDefaultBeforeTheFirst) {
    dir_.Write("config/mimeapps.list", kBefore);
    ASSERT_TRUE(Take(kText));
    ASSERT_TRUE(Take(kText));
    ASSERT_TRUE(GiveBack(kText));
    EXPECT_EQ(List(), kBefore);
    ASSERT_TRUE(GiveBack(kText)) << "giving back what is not ours changes nothing";
    EXPECT_EQ(List(), kBefore);
}

TEST_F(DesktopDefaultsTest, ANewerChoiceMadeElsewhereIsLeftAlone) {
    dir_.Write("config/mimeapps.list", kBefore);
    ASSERT_TRUE(Take(kText));
    // The reader is still listed but no longer first, which is what marks the newer choice: giving
    // back neither restores the old line nor takes the reader out of this one.
    const std::string chosenLater =
        "[Default Applications]\ntext/plain=mousepad.desktop;quirel.desktop;\n";
    dir_.Write("config/mimeapps.list", chosenLater);
    ASSERT_TRUE(GiveBack(kText));
    EXPECT_EQ(List(), chosenLater);
    // The record went with the give-back, so a later take remembers the newer choice.
    ASSERT_TRUE(Take(kText));
    ASSERT_TRUE(GiveBack(kText));
    // A record left over from the first take would bring back gedit.desktop and kate.desktop here.
    EXPECT_EQ(List(), chosenLater);
}

TEST_F(DesktopDefaultsTest, WithoutAListTheFileIsMadeAndGivingBackLeavesNoEntry) {
    ASSERT_TRUE(Take(kText));
    EXPECT_EQ(List(), "[Default Applications]\ntext/plain=quirel.desktop;\n");
    ASSERT_TRUE(GiveBack(kText));
    // Only the entry goes; the section header and the file stay.
    EXPECT_EQ(List(), "[Default Applications]\n");
}

// No take ran, so there is no remembered line to restore: the reader is first, its name is
// dropped, and gedit.desktop moves up to be the default.
TEST_F(DesktopDefaultsTest, AReaderMadeDefaultByHandStepsOutOfTheList) {
    dir_.Write("config/mimeapps.list", "[Default Applications]\ntext/plain=quirel.desktop;gedit.desktop;\n");
    ASSERT_TRUE(GiveBack(kText));
    EXPECT_EQ(List(), "[Default Applications]\ntext/plain=gedit.desktop;\n");
}

TEST_F(DesktopDefaultsTest, AListThatCannotBeReadIsNeitherReplacedNorRemembered) {
    // A directory at the list's path exists but can't be read as a file, which is a different case
    // from a missing list, where a take makes a new one.
    std::filesystem::create_directories(list_);
    EXPECT_FALSE(Take(kText));
    EXPECT_TRUE(std::filesystem::is_directory(list_));
    std::filesystem::remove(list_);
    dir_.Write("config/mimeapps.list", kBefore);
    ASSERT_TRUE(GiveBack(kText));
    // Had the failed take left a record, giving back could have rewritten this line from it.
    EXPECT_EQ(List(), kBefore) << "no record of a take that never happened";
    EXPECT_FALSE(FileExists(list_ + ".tmp"));
}

TEST_F(DesktopDefaultsTest, AGivingBackThatCannotBeWrittenKeepsTheDefaultToGiveBackLater) {
    // The reader listed behind another, which only the remembered line brings back.
    const char* before = "[Default Applications]\ntext/plain=gedit.desktop;quirel.desktop;\n";
    // Without the record, dropping the reader's name would leave gedit.desktop alone, so the final
    // comparison passes only if the whole line was remembered.
    dir_.Write("config/mimeapps.list", before);
    ASSERT_TRUE(Take(kText));
    // The child keeps the directory from being empty, so it can't simply be replaced by a file of
    // that name.
    std::filesystem::create_directories(list_ + ".tmp/blocker");  // the new list cannot be made
    EXPECT_FALSE(GiveBack(kText));
    std::filesystem::remove_all(list_ + ".tmp");
    // This succeeds in full only because the failed attempt kept its record: the record may go
    // only once the list has been written.
    ASSERT_TRUE(GiveBack(kText));
    EXPECT_EQ(List(), before);
}

}  // namespace
