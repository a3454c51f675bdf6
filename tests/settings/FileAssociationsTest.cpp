/*
 * Checks how FileAssociations reads its ownership flags from a registry file, registers the
 * program's own type and writes the per-extension defaults. Each case seeds a fresh store in a
 * temporary folder, makes one call, then compares the flags or the stored texts. Written values
 * are read back through a second FileRegistry on the same file, so a call passes only when its
 * values have reached the disk and not just the memory of the first object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "settings/FileAssociations.h"
#include "settings/RegPath.h"
#include "support/TempDir.h"

namespace {

using platform::FileRegistry;
using settings::FileAssociations;
using settings::RegPath::ReadString;
using settings::RegPath::WriteString;
using testing_support::TempDir;

// A failed read leaves the text as it was, so an absent value comes back as "<missing>". That
// keeps it apart from a stored empty string, which the "Palm off" and "EPUB off" cases expect.
std::string Read(platform::Registry& registry, const std::string& path) {
    std::string text = "<missing>";
    ReadString(registry, path, text);
    return text;
}

// The values present before the check, and the three flags expected after it.
struct OwnedCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> stored;
    bool txt, palm, html;
};

// Palm ownership is decided by .prc and HTML ownership by .html. The last case stores the
// program's class under .pdb and .htm alone and still expects every flag to be false.
TEST(FileAssociationsCheck, OwnedWhenTheDefaultIsQuirelInAnyCase) {
    const std::vector<OwnedCase> cases = {
        {"nothing registered", {}, false, false, false},
        {"any case counts",
         {{"HKCR\\.txt\\Default", "qUiReL"},
          {"HKCR\\.prc\\Default", "QUIREL"},
          {"HKCR\\.html\\Default", "Quirel"}},
         true,
         true,
         true},
        {"other programs' classes",
         {{"HKCR\\.txt\\Default", "txtfile"},
          {"HKCR\\.prc\\Default", ""},
          {"HKCR\\.html\\Default", "Quirel2"}},
         false,
         false,
         false},
        {".pdb and .htm are not consulted",
         {{"HKCR\\.pdb\\Default", "Quirel"}, {"HKCR\\.htm\\Default", "Quirel"}},
         false,
         false,
         false},
    };
    for (const OwnedCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        FileRegistry registry(dir.File("registry.reg"));
        for (const auto& [path, text] : c.stored) ASSERT_TRUE(WriteString(registry, path, text));
        // Starting from true means that a false in the table has to come from the check and not
        // from a default.
        FileAssociations associations{true, true, true};
        associations.CheckAndRegister(registry, "/usr/bin/quirel");
        EXPECT_EQ(associations.txtOwned, c.txt);
        EXPECT_EQ(associations.palmOwned, c.palm);
        EXPECT_EQ(associations.htmlOwned, c.html);
    }
}

// Both passes use one file, so the second has to replace the path left by the first. The first
// path contains a space, which is why the open command needs quotes around the executable as well
// as around %1, while the icon text takes the bare path followed by ",-102".
TEST(FileAssociationsCheck, RegistersTheTypeForTheCurrentExecutableAtEveryStart) {
    TempDir dir;
    std::string file = dir.File("quirel/registry.reg");
    for (std::string executable : {"/opt/quirel old/bin/quirel", "/usr/bin/quirel"}) {
        SCOPED_TRACE(executable);
        FileAssociations associations;
        FileRegistry registry(file);
        associations.CheckAndRegister(registry, executable);
        // Opened while the first registry is still alive, so the values must have been flushed by
        // CheckAndRegister itself and not by a destructor.
        FileRegistry later(file);
        EXPECT_EQ(Read(later, "HKCR\\Quirel\\DefaultIcon\\Default"), executable + ",-102");
        EXPECT_EQ(Read(later, "HKCR\\Quirel\\Shell\\Open\\Command\\Default"),
                  "\"" + executable + "\" \"%1\"");
        EXPECT_EQ(Read(later, "HKCR\\.qrk\\Default"), "Quirel");
    }
}

// Pointers to members let one loop drive every pair of flag and Apply method. The expected list
// serves twice: its paths are seeded with a stale text first, and its texts are compared
// afterwards.
struct ApplyCase {
    const char* what;
    bool FileAssociations::*flag;
    bool on;
    void (FileAssociations::*apply)(platform::Registry&) const;
    std::vector<std::pair<const char*, const char*>> expected;
};

// Switching a type off does not delete the value. Text goes back to "txtfile", HTML to "htmlfile",
// and Palm and EPUB to an empty string. Palm and HTML each write two extensions, although the
// start-up check reads just one of the two.
TEST(FileAssociationsApply, WritesWhatEachFlagAsksFor) {
    const std::vector<ApplyCase> cases = {
        {"txt on",
         &FileAssociations::txtOwned,
         true,
         &FileAssociations::ApplyTxt,
         {{"HKCR\\.txt\\Default", "Quirel"}}},
        {"txt off",
         &FileAssociations::txtOwned,
         false,
         &FileAssociations::ApplyTxt,
         {{"HKCR\\.txt\\Default", "txtfile"}}},
        {"Palm on",
         &FileAssociations::palmOwned,
         true,
         &FileAssociations::ApplyPalm,
         {{"HKCR\\.prc\\Default", "Quirel"}, {"HKCR\\.pdb\\Default", "Quirel"}}},
        {"Palm off",
         &FileAssociations::palmOwned,
         false,
         &FileAssociations::ApplyPalm,
         {{"HKCR\\.prc\\Default", ""}, {"HKCR\\.pdb\\Default", ""}}},
        {"HTML on",
         &FileAssociations::htmlOwned,
         true,
         &FileAssociations::ApplyHtml,
         {{"HKCR\\.htm\\Default", "Quirel"}, {"HKCR\\.html\\Default", "Quirel"}}},
        {"HTML off",
         &FileAssociations::htmlOwned,
         false,
         &FileAssociations::ApplyHtml,
         {{"HKCR\\.htm\\Default", "htmlfile"}, {"HKCR\\.html\\Default", "htmlfile"}}},
        {"EPUB on",
         &FileAssociations::epubOwned,
         true,
         &FileAssociations::ApplyEpub,
         {{"HKCR\\.epub\\Default", "Quirel"}}},
        {"EPUB off",
         &FileAssociations::epubOwned,
         false,
         &FileAssociations::ApplyEpub,
         {{"HKCR\\.epub\\Default", ""}}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string file = dir.File("registry.reg");
        FileRegistry registry(file);
        // Start from the opposite state, so that every expected value has to be written.
        for (const auto& [path, text] : c.expected) WriteString(registry, path, "stale");
        FileAssociations associations;
        // Member access binds tighter than the pointer-to-member operator, so this sets the field
        // that c.flag points to. The call below needs its parentheses because a function call
        // binds tighter too.
        associations.*c.flag = c.on;
        (associations.*c.apply)(registry);
        FileRegistry later(file);
        for (const auto& [path, text] : c.expected) EXPECT_EQ(Read(later, path), text) << path;
    }
}

}  // namespace
