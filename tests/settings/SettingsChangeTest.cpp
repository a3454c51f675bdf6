// What closing the settings sheet must do, decided from the values before and after, and
// the registry steps of that decision reaching the store file.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "settings/RegPath.h"
#include "settings/SettingsChange.h"
#include "support/TempDir.h"

namespace {

using settings::CompareSettings;
using settings::OpenBookState;
using settings::ReaderSettings;
using settings::SettingsChange;
using settings::SettingsSnapshot;
using Dword = std::uint32_t ReaderSettings::*;

// The flags say whether a book is open and whether it is a packaged one. A reload needs an open
// book, and a new encoding asks for one only when that book is not packaged.
const OpenBookState kTextBook{true, false, "Story"};
const OpenBookState kPackagedBook{true, true, "Novel"};
const OpenBookState kNoBook{false, false, ""};

// Builds a new snapshot at each call, so a test can edit one copy and compare it with an untouched
// one. The folder is the same each time, as the two must start out equal.
SettingsSnapshot Initial() { return {ReaderSettings("/home/reader/Documents"), {}}; }

// Starts out as nothing to do. Each setter switches steps on and returns the object, so a table
// row can chain them, and a step the row does not name is expected to stay off.
struct Expected {
    bool save = false;
    bool relayout = false;
    bool reload = false;
    // Empty means the caption is left alone, which differs from a caption set to empty text.
    std::optional<std::string> title;
    bool txt = false, palm = false, html = false;

    Expected& Save() { save = true; return *this; }
    Expected& Relayout() { relayout = true; return *this; }
    Expected& Reload() { reload = true; return *this; }
    Expected& Title(std::string text) { title = std::move(text); return *this; }
    Expected& Switch(bool t, bool p, bool h) { txt = t; palm = p; html = h; return *this; }
};

// Checks all seven steps with EXPECT rather than ASSERT, so one run reports each step that is
// wrong and not just the first.
void ExpectChange(const SettingsChange& got, const Expected& want) {
    EXPECT_EQ(got.save, want.save);
    EXPECT_EQ(got.relayout, want.relayout);
    EXPECT_EQ(got.reload, want.reload);
    EXPECT_EQ(got.title, want.title);
    EXPECT_EQ(got.applyTxt, want.txt);
    EXPECT_EQ(got.applyPalm, want.palm);
    EXPECT_EQ(got.applyHtml, want.html);
}

struct Case {
    const char* what;
    std::function<void(SettingsSnapshot&)> edit;
    OpenBookState book;
    Expected expected;
};

TEST(CompareSettings, EachKindOfChangeAsksForItsSteps) {
    const std::vector<Case> cases = {
        {"nothing changed", [](SettingsSnapshot&) {}, kTextBook, Expected()},
        {"Show Title off: saved, caption back to the program's name",
         [](SettingsSnapshot& s) { s.settings.ShowTitle = 0; }, kTextBook,
         Expected().Save().Title("Quirel")},
        {"background only: saved, no new pages",
         [](SettingsSnapshot& s) { s.settings.BGCRef = 0x00C0FFEE; }, kTextBook,
         Expected().Save()},
        {"smart line feed off: the text never held the joins, nothing to reload",
         [](SettingsSnapshot& s) { s.settings.SmartCR = 0; }, kTextBook,
         Expected().Save().Relayout()},
        {"ruby readings off: the chapter is converted again",
         [](SettingsSnapshot& s) { s.settings.RubyText = 0; }, kTextBook,
         Expected().Save().Relayout().Reload()},
        {"publisher styles off: the chapter is converted again",
         [](SettingsSnapshot& s) { s.settings.PublisherStyles = 0; }, kTextBook,
         Expected().Save().Relayout().Reload()},
        {"smart line feed off with no book open: nothing to reload",
         [](SettingsSnapshot& s) { s.settings.SmartCR = 0; }, kNoBook,
         Expected().Save().Relayout()},
        {"encoding of a text book: decoded again",
         [](SettingsSnapshot& s) { s.settings.Encode = 5; }, kTextBook,
         Expected().Save().Relayout().Reload()},
        {"encoding with a packaged book: its chapters keep their own",
         [](SettingsSnapshot& s) { s.settings.Encode = 5; }, kPackagedBook,
         Expected().Save().Relayout()},
        {"font family in another case only: the same family",
         [](SettingsSnapshot& s) { s.settings.FontName = "TAHOMA"; }, kTextBook, Expected()},
        {"another font family", [](SettingsSnapshot& s) { s.settings.FontName = "DejaVu Serif"; },
         kTextBook, Expected().Save().Relayout()},
        {"unzip folder in another case: another folder here",
         [](SettingsSnapshot& s) { s.settings.UnzipPath = "/home/reader/documents/vantoreltmp/"; },
         kTextBook, Expected().Save()},
        {"interface language: saved for the next start, the page stays",
         [](SettingsSnapshot& s) { s.settings.InterfaceLanguage = "ja"; }, kTextBook,
         Expected().Save()},
        {"txt association only: switched, nothing saved",
         [](SettingsSnapshot& s) { s.associations.txtOwned = true; }, kTextBook,
         Expected().Switch(true, false, false)},
        {"all three associations",
         [](SettingsSnapshot& s) { s.associations = {true, true, true}; }, kNoBook,
         Expected().Switch(true, true, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsSnapshot after = Initial();
        c.edit(after);
        ExpectChange(CompareSettings(Initial(), after, c.book), c.expected);
    }
}

// The reverse of the table row that turns the title off: ShowTitle goes from 0 to its default, so
// the caption has to be worked out again from the book in hand.
TEST(CompareSettings, TheCaptionFollowsShowTitleAndTheBookInHand) {
    SettingsSnapshot before = Initial();
    before.settings.ShowTitle = 0;
    const SettingsSnapshot after = Initial();
    EXPECT_EQ(CompareSettings(before, after, kTextBook).title, "Story");
    // On the Select Book screen there is no title to show, whatever the last book was.
    EXPECT_EQ(CompareSettings(before, after, kNoBook).title, "Quirel");
}

// Vertical forms are drawn, not stored, and smart line feed's joins are the layout's: no
// turn of the page and no line-end setting reads the file again, whichever book is open.
TEST(CompareSettings, OrientationAndLineEndSettingsOnlyRelayOut) {
    struct Turn {
        std::uint32_t from, to;
    };
    for (const Turn& t : {Turn{1, 0}, Turn{1, 2}, Turn{0, 1}, Turn{0, 2}, Turn{2, 0}}) {
        SCOPED_TRACE(std::to_string(t.from) + " to " + std::to_string(t.to));
        SettingsSnapshot before = Initial();
        SettingsSnapshot after = Initial();
        before.settings.Display = t.from;
        after.settings.Display = t.to;
        after.settings.SmartCR ^= 1;
        after.settings.Justify ^= 1;
        for (const OpenBookState& book : {kTextBook, kPackagedBook}) {
            SettingsChange change = CompareSettings(before, after, book);
            EXPECT_TRUE(change.relayout);
            EXPECT_FALSE(change.reload);
        }
    }
}

TEST(CompareSettings, EverySettingOfTheSheetIsSavedAndTheLayoutOnesRelayOut) {
    struct Field {
        const char* name;
        Dword field;
        bool layout;
    };
    const std::vector<Field> fields = {
        {"SmartCR", &ReaderSettings::SmartCR, true},
        {"LineBreakRules", &ReaderSettings::LineBreakRules, true},
        {"Hyphenate", &ReaderSettings::Hyphenate, true},
        {"PublisherStyles", &ReaderSettings::PublisherStyles, true},
        {"HilightCRef", &ReaderSettings::HilightCRef, true},
        {"HyperCRef", &ReaderSettings::HyperCRef, true},
        {"NameCRef", &ReaderSettings::NameCRef, true},
        {"FontCRef", &ReaderSettings::FontCRef, true},
        {"LineSpace", &ReaderSettings::LineSpace, true},
        {"CharSpace", &ReaderSettings::CharSpace, true},
        {"Encode", &ReaderSettings::Encode, true},
        {"FontSize", &ReaderSettings::FontSize, true},
        {"Justify", &ReaderSettings::Justify, true},
        {"Display", &ReaderSettings::Display, true},
        {"UseFontColor", &ReaderSettings::UseFontColor, true},
        {"BGCRef", &ReaderSettings::BGCRef, false},
        {"FullScreen", &ReaderSettings::FullScreen, false},
        {"ShowTitle", &ReaderSettings::ShowTitle, false},
        {"LastPage", &ReaderSettings::LastPage, false},
        {"UseHTML", &ReaderSettings::UseHTML, false},
        {"AutoScroll", &ReaderSettings::AutoScroll, false},
        {"UnzipEncode", &ReaderSettings::UnzipEncode, false},
        {"AutoDel", &ReaderSettings::AutoDel, false},
        {"DelQRM", &ReaderSettings::DelQRM, false},
        {"ActionKey", &ReaderSettings::ActionKey, false},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        SettingsSnapshot after = Initial();
        after.settings.*f.field ^= 1;
        SettingsChange change = CompareSettings(Initial(), after, kPackagedBook);
        EXPECT_TRUE(change.save);
        EXPECT_EQ(change.relayout, f.layout);
    }
}

// Alters four fields at once and still expects no step, so a save asked for on account of any one
// of them fails the test.
TEST(CompareSettings, WhatTheSheetDoesNotEditIsNotItsToSave) {
    SettingsSnapshot after = Initial();
    after.settings.UseClick = 1;
    after.settings.IsZip = 1;
    after.settings.LastFile = "/books/a.txt";
    after.settings.LastFolder = "/books";
    ExpectChange(CompareSettings(Initial(), after, kTextBook), Expected());
}

// Opens a second registry on the same file, so it sees what reached the disk and not what another
// registry object holds in memory. The preset text survives when the value is absent, which tells
// a missing value from one stored as empty.
std::string Stored(const std::string& file, const std::string& path) {
    platform::FileRegistry registry(file);
    std::string text = "<missing>";
    settings::RegPath::ReadString(registry, path, text);
    return text;
}

TEST(ApplyStoredChanges, SwitchesOnlyTheChangedAssociationsAndSavesWhenAsked) {
    testing_support::TempDir dir;
    const std::string file = dir.File("config/registry.reg");
    platform::FileRegistry registry(file);
    ReaderSettings settings("/home/reader/Documents");
    settings.FontSize = 9;
    // The third association is owned too, but its apply flag is never set below, so the .html key
    // must stay missing to the end.
    settings::FileAssociations associations{true, false, true};

    SettingsChange switchOnly;
    switchOnly.applyTxt = true;
    switchOnly.applyPalm = true;
    settings::ApplyStoredChanges(switchOnly, settings, associations, registry);
    EXPECT_EQ(Stored(file, "HKCR\\.txt\\Default"), "Quirel");
    // An association that is not owned is written as an empty string, not left missing, and the
    // one palm flag covers both .prc and .pdb.
    EXPECT_EQ(Stored(file, "HKCR\\.prc\\Default"), "");
    EXPECT_EQ(Stored(file, "HKCR\\.pdb\\Default"), "");
    EXPECT_EQ(Stored(file, "HKCR\\.html\\Default"), "<missing>");
    ReaderSettings loaded("/home/reader/Documents");
    {
        platform::FileRegistry later(file);
        loaded.Load(later);
    }
    EXPECT_EQ(loaded.FontSize, 1u) << "saved without a change to save";

    SettingsChange saveOnly;
    saveOnly.save = true;
    // Now only the save flag is set, so FontSize 9 reaches the file and the associations are left
    // as they were.
    settings::ApplyStoredChanges(saveOnly, settings, associations, registry);
    platform::FileRegistry later(file);
    loaded.Load(later);
    EXPECT_EQ(loaded.FontSize, 9u);
    EXPECT_EQ(Stored(file, "HKCR\\.html\\Default"), "<missing>");
}

}  // namespace
