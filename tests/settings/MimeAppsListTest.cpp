/*
 * Exercises MimeAppsList on texts in memory and on real files: lookup of a type's default, edits
 * that must leave the rest of the text as it was, and loading and saving. Lookups and edits
 * concern the [Default Applications] group alone, even when other groups name the same type. The
 * edit cases compare the whole resulting text, so a lost comment or a moved blank line fails as
 * surely as a wrong entry.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/MimeAppsList.h"
#include "support/TempDir.h"

namespace {

using settings::MimeAppsList;
using testing_support::ReadFile;
using testing_support::TempDir;

// A list as people and desktops leave it: comments, another group with the same type, and
// spaces around '='.
constexpr const char* kUsersList =
    "# edited by hand\n"
    "[Added Associations]\n"
    "text/plain=gedit.desktop;\n"
    "\n"
    "[Default Applications]\n"
    "text/html = firefox.desktop;\n"
    "image/png=eog.desktop;\n"
    "\n"
    "[Removed Associations]\n"
    "text/plain=vim.desktop;\n";

// The value comes back with its closing semicolon but without the spaces around '='. text/plain
// stands in the added and removed groups of the sample, yet has no default there.
TEST(MimeAppsListRead, FindsOnlyTheDefaultApplicationsEntry) {
    MimeAppsList list(kUsersList);
    EXPECT_EQ(list.DefaultFor("text/html"), "firefox.desktop;");
    EXPECT_EQ(list.DefaultFor("TEXT/HTML"), "firefox.desktop;") << "types ignore case";
    EXPECT_EQ(list.DefaultFor("text/plain"), std::nullopt) << "other groups do not count";
    EXPECT_EQ(MimeAppsList("[Default Applications]\na/b=x;\na/b=y;\n").DefaultFor("a/b"), "y;")
        << "the last of two entries is the one in force";
}

// The edit is a plain function pointer, so the lambdas in the table cannot capture anything and
// must carry their own arguments.
struct EditCase {
    const char* what;
    const char* before;
    void (*edit)(MimeAppsList&);
    const char* after;
};

// A replaced entry loses its spaces around '=', while untouched lines keep theirs, as text/html
// shows in the first two cases. When the group is missing, an unfinished last line first gets its
// line break, then a blank line and the group follow. Removal takes both text/plain entries of the
// group but leaves the commented one and the one under [Added Associations].
TEST(MimeAppsListEdit, ChangesTheOneEntryAndKeepsEveryOtherLine) {
    const std::vector<EditCase> cases = {
        {"an entry is replaced in place", kUsersList,
         [](MimeAppsList& l) { l.SetDefault("text/html", "quirel.desktop;firefox.desktop;"); },
         "# edited by hand\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
         "[Default Applications]\ntext/html=quirel.desktop;firefox.desktop;\nimage/png=eog.desktop;\n"
         "\n[Removed Associations]\ntext/plain=vim.desktop;\n"},
        {"a new entry joins the group before its blank line", kUsersList,
         [](MimeAppsList& l) { l.SetDefault("text/plain", "quirel.desktop;"); },
         "# edited by hand\n[Added Associations]\ntext/plain=gedit.desktop;\n\n"
         "[Default Applications]\ntext/html = firefox.desktop;\nimage/png=eog.desktop;\n"
         "text/plain=quirel.desktop;\n\n[Removed Associations]\ntext/plain=vim.desktop;\n"},
        {"the group is made when missing, after a blank line",
         "[Added Associations]\ntext/plain=gedit.desktop;",
         [](MimeAppsList& l) { l.SetDefault("text/plain", "quirel.desktop;"); },
         "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
         "text/plain=quirel.desktop;\n"},
        {"an empty file gets the group alone", "",
         [](MimeAppsList& l) { l.SetDefault("text/plain", "quirel.desktop;"); },
         "[Default Applications]\ntext/plain=quirel.desktop;\n"},
        {"removing takes every entry of the type and nothing else",
         "[Default Applications]\ntext/plain=a;\nimage/png=b;\n#text/plain=c;\ntext/plain=d;\n"
         "[Added Associations]\ntext/plain=e;\n",
         [](MimeAppsList& l) { l.RemoveDefault("text/plain"); },
         "[Default Applications]\nimage/png=b;\n#text/plain=c;\n[Added Associations]\ntext/plain=e;\n"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        MimeAppsList list(c.before);
        c.edit(list);
        EXPECT_EQ(list.Text(), c.after);
    }
}

// Splitting trims spaces and drops empty pieces, so the doubled semicolon adds no id. Joining puts
// a semicolon after the last id too.
TEST(MimeAppsListIds, SplitAndJoinAsTheDesktopWritesThem) {
    EXPECT_EQ(settings::SplitDesktopIds(" a.desktop;;b.desktop ; c.desktop"),
              (std::vector<std::string>{"a.desktop", "b.desktop", "c.desktop"}));
    EXPECT_TRUE(settings::SplitDesktopIds("").empty());
    EXPECT_EQ(settings::JoinDesktopIds({"a.desktop", "b.desktop"}), "a.desktop;b.desktop;");
}

TEST(MimeAppsListFile, AMissingFileIsEmptyAndAnUnreadableOneIsNotTouched) {
    TempDir dir;
    // Stale content is put in first, so that the empty text after loading a missing file proves
    // Load discards what the list held before.
    MimeAppsList list("[Default Applications]\nstale=x;\n");
    EXPECT_TRUE(list.Load(dir.File("none/mimeapps.list")));
    EXPECT_EQ(list.Text(), "");

    // A folder exists but cannot be read as a list, which separates a failed read from a missing
    // file: the first returns false, the second true.
    std::filesystem::create_directories(dir.File("folder.list"));
    EXPECT_FALSE(list.Load(dir.File("folder.list"))) << "a folder is no list";
    EXPECT_EQ(list.Text(), "");
}

// Covers a list kept in one folder and linked from another. Save is given the link but has to
// update the file behind it; replacing the link with a regular file would leave the target stale.
TEST(MimeAppsListFile, SavesThroughALinkAndKeepsThePermissions) {
    TempDir dir;
    const std::string target = dir.Write("dotfiles/mimeapps.list", "[Default Applications]\n");
    // 0640 differs from the 0644 that a new file gets under the common umask of 022, so a save
    // that forgets to carry the mode over is noticed.
    chmod(target.c_str(), 0640);
    const std::string link = dir.File("config/mimeapps.list");
    std::filesystem::create_directories(dir.File("config"));
    std::filesystem::create_symlink(target, link);

    MimeAppsList list;
    ASSERT_TRUE(list.Load(link));
    list.SetDefault("text/plain", "quirel.desktop;");
    ASSERT_TRUE(list.Save(link));

    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link stays a link";
    // Read through the target's own path, to show that the new text arrived there and not in a
    // file put in the link's place.
    EXPECT_EQ(ReadFile(target), "[Default Applications]\ntext/plain=quirel.desktop;\n");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // No temporary file may stay beside the target after a successful save.
    EXPECT_FALSE(testing_support::FileExists(target + ".tmp"));
}

}  // namespace
