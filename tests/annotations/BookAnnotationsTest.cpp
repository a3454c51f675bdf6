// A book's annotations across closing and reopening: what the side file holds byte for byte,
// what is restored, what LastPage off leaves alone, and where the side file is kept when the
// book's folder cannot take it.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "StoreBytes.h"
#include "annotations/BookAnnotations.h"
#include "book/BookFiles.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using annotations::BookAnnotations;
using annotations::LinkRecord;
using annotations::NoteRecord;
using annotations::ReadingState;
using namespace store_test;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;

// The temporary folder is declared first because the other paths are built from it and C++
// initialises members in declaration order. The annotations come last, so they are destroyed while
// that folder still exists. The constructor writes the book but makes neither a side file nor the
// data folder.
class BookAnnotationsTest : public ::testing::Test {
protected:
    BookAnnotationsTest()
        : book(dir.Write("Books/story.txt", "text")),
          sideFile(dir.File("Books/story.qrm")),
          dataFolder(dir.File("data/quirel/sidefiles")),
          annotations(dataFolder) {}

    // The side file the data folder keeps for the book.
    std::string DataFile() const { return annotations::DataFolderSideFile(dataFolder, book); }

    // Passes on no reading state, so tests that want changes on disk call the fixture's Close
    // first. The settings given here decide through LastPage whether a store is opened, and
    // receive the stored encoding and justification.
    annotations::SavedReading Reopen(settings::ReaderSettings& s) {
        annotations.Close();
        return annotations.Load(book, s);
    }
    // Saves with the fixture's settings, not with an object passed to Reopen. A failed ASSERT_TRUE
    // returns from this helper but not from the test.
    void Close(const ReadingState& state = {}) { ASSERT_TRUE(annotations.CloseBook(true, settings, state)); }

    TempDir dir;
    std::string book;
    std::string sideFile;
    std::string dataFolder;
    settings::ReaderSettings settings;
    BookAnnotations annotations;
};

// The 64 bytes are a 16-byte file header and a 48-byte user header still full of zeros. With
// nothing to restore, the display handed back is the one already in the settings, here 1.
TEST_F(BookAnnotationsTest, TheFirstOpenCreatesAnEmpty64ByteStore) {
    settings.Display = 1;
    const auto saved = annotations.Load(book, settings);
    EXPECT_FALSE(saved.restored);
    EXPECT_EQ(saved.display, 1u);
    EXPECT_EQ(ReadFile(sideFile), FileHeader() + Zeros(48));
    EXPECT_EQ(annotations.SideFile(), sideFile);
    EXPECT_TRUE(annotations.StoreOpen());
}

TEST_F(BookAnnotationsTest, ASaveWritesTheStoreByteForByte) {
    annotations.Load(book, settings);
    annotations.bookmarks.Add(u"Mark", 2, 300);
    annotations.hilights.Insert(u"Lit", 1, 40, 52);
    const std::vector<LinkRecord> links = {LinkRecord::Make(4, 900)};
    settings.Encode = 3;
    settings.Justify = 1;
    settings.Display = 2;
    Close({1234, 5, links});
    HeaderFields f;
    f.position = 1234;
    f.encode = 3;
    f.justify = 1;
    f.display = 2;
    f.bookmarks = 1;
    f.hilights = 1;
    f.chapter = 5;
    f.links = 1;
    // After the 64 header bytes come stream 3 with the links, stream 0 with the bookmarks and
    // stream 1 with the highlights, in that order. One record of each takes 8, 40 and 44 bytes,
    // the used counts given to Slot. The empty notes list gets no slot.
    EXPECT_EQ(ReadFile(sideFile), FileHeader() + UserHeader(f) + Slot(3, 0, 8, Link(4, 900)) +
                                      Slot(0, 0, 40, Bookmark("Mark", 2, 300)) +
                                      Slot(1, 0, 44, Hilight("Lit", 1, 40, 52)));
}

TEST_F(BookAnnotationsTest, ReopeningRestoresPlaceSettingsListsAndHistory) {
    annotations.Load(book, settings);
    annotations.bookmarks.Add(u"One", 0, 10);
    annotations.bookmarks.Add(u"Two", 2, 20);
    annotations.hilights.Insert(u"Lit", 3, 100, 150);
    // The record goes straight into the vector, past the list's own methods, so the changed flag
    // has to be set by hand.
    annotations.notes.records.push_back(NoteRecord::Make(u"Note", 3, 90, 10));
    annotations.notes.changed = true;
    std::vector<LinkRecord> links;
    for (std::uint32_t i = 0; i < 3; ++i) links.push_back(LinkRecord::Make(i, 1000 * i));
    settings.Encode = 4;
    settings.Justify = 1;
    settings.Display = 2;
    Close({777, 3, links});
    // Copied before the next Load, which replaces the lists in memory; comparing the live lists
    // afterwards would compare them with themselves.
    const auto bookmarks = annotations.bookmarks.records;
    const auto hilights = annotations.hilights.records;
    const auto notes = annotations.notes.records;

    settings::ReaderSettings fresh;
    const auto saved = annotations.Load(book, fresh);
    EXPECT_TRUE(saved.restored);
    EXPECT_EQ(saved.position, 777u);
    EXPECT_EQ(saved.chapter, 3u);
    EXPECT_EQ(saved.display, 2u);
    EXPECT_EQ(fresh.Encode, 4u);
    EXPECT_EQ(fresh.Justify, 1u);
    EXPECT_EQ(fresh.Display, 0u);  // the open-book flow applies the book's orientation
    EXPECT_EQ(saved.links, links);
    EXPECT_EQ(annotations.bookmarks.records, bookmarks);
    EXPECT_EQ(annotations.hilights.records, hilights);
    EXPECT_EQ(annotations.notes.records, notes);
    // Filling the lists from disk must not count as an edit.
    EXPECT_FALSE(annotations.bookmarks.changed || annotations.hilights.changed || annotations.notes.changed);
}

TEST_F(BookAnnotationsTest, AShrunkenBookmarkListHidesItsOldTail) {
    annotations.Load(book, settings);
    for (const char16_t* name : {u"A", u"B", u"C"}) annotations.bookmarks.Add(name, 0, 5);
    Close();
    Reopen(settings);
    annotations.bookmarks.RemoveAt(1);
    Close();
    const std::string bytes = ReadFile(sideFile);
    // The user header starts at offset 16 and its bookmark count lies 24 bytes into it.
    EXPECT_EQ(bytes.substr(16 + 24, 4), Le32(2));
    // Stream 0 still holds the old third record after the two written.
    const std::string stream = bytes.substr(64 + 1 + 12, 120);
    // The slice starts after the 64 header bytes and the 13 that precede a slot's data, and covers
    // three 40-byte records. A and C were written over the first two; the last is the old C.
    EXPECT_EQ(stream, Bookmark("A", 0, 5) + Bookmark("C", 0, 5) + Bookmark("C", 0, 5));
    Reopen(settings);
    // The header's count, not the length of the stream, ends the list, so the stale record stays
    // hidden.
    ASSERT_EQ(annotations.bookmarks.size(), 2u);
    EXPECT_EQ(annotations.bookmarks[1].name(), u"C");
}

TEST_F(BookAnnotationsTest, AnotherBookStartsWithEmptyListsAndDeletingABookTakesItsSideFiles) {
    annotations.Load(book, settings);
    annotations.bookmarks.Add(u"A's", 0, 1);
    annotations.hilights.Insert(u"A's", 0, 1, 2);
    Close();
    const std::string other = dir.Write("Books/other.txt", "text");
    const auto saved = annotations.Load(other, settings);
    EXPECT_FALSE(saved.restored);
    EXPECT_TRUE(annotations.bookmarks.empty() && annotations.hilights.empty() && annotations.notes.empty());

    annotations.Load(book, settings);
    // A directory with something in it takes the name of the temporary copy a save writes first,
    // so this save cannot be made beside the book. The earlier side file stays, and the book ends
    // up with one file in each place.
    fs::create_directories(sideFile + ".tmp/blocker");
    Close();  // this save went to the data folder
    // Has to clear both places, since a file left in either would be found at the next open.
    annotations.RemoveSideFiles();
    EXPECT_FALSE(FileExists(sideFile));
    EXPECT_FALSE(FileExists(DataFile()));
}

TEST_F(BookAnnotationsTest, WithLastPageOffSideFilesAreLeftAlone) {
    annotations.Load(book, settings);
    annotations.bookmarks.Add(u"Kept", 0, 1);
    Close({42, 0, {}});
    const std::string before = ReadFile(sideFile);
    // The time stamp catches a rewrite with identical bytes, which comparing the contents would
    // miss.
    const auto stamp = fs::last_write_time(sideFile);

    settings.LastPage = 0;
    // LastPage is off by now, so Load opens no store and the lists start empty although the file
    // holds a bookmark.
    const auto saved = Reopen(settings);
    EXPECT_FALSE(saved.restored);
    EXPECT_TRUE(annotations.bookmarks.empty());
    EXPECT_FALSE(annotations.StoreOpen());
    annotations.bookmarks.Add(u"Lost", 0, 2);
    // With no store open there is nothing to save, and that counts as success.
    EXPECT_TRUE(annotations.CloseBook(true, settings, {99, 0, {}}));
    EXPECT_EQ(ReadFile(sideFile), before);
    EXPECT_EQ(fs::last_write_time(sideFile), stamp);

    const std::string other = dir.Write("Books/other.txt", "text");
    annotations.Load(other, settings);
    annotations.CloseBook(true, settings, {});
    EXPECT_FALSE(FileExists(dir.File("Books/other.qrm")));
    EXPECT_FALSE(FileExists(dataFolder));
}

TEST_F(BookAnnotationsTest, AStoreNeverSavedRestoresNothing) {
    // Position, encoding, bookmark count and the record itself look like a real save, so it is
    // version 0 that makes Load ignore them.
    HeaderFields f;
    f.version = 0;
    f.position = 500;
    f.encode = 4;
    f.bookmarks = 1;
    dir.Write("Books/story.qrm", FileHeader() + UserHeader(f) + Slot(0, 0, 40, Bookmark("Old", 0, 1)));
    const auto saved = annotations.Load(book, settings);
    EXPECT_FALSE(saved.restored);
    EXPECT_EQ(saved.position, 0u);
    EXPECT_EQ(settings.Encode, 1u);
    EXPECT_TRUE(annotations.bookmarks.empty());
    Close();
    // The save puts 20 in the first two bytes of the user header, where the 0 was.
    EXPECT_EQ(ReadFile(sideFile).substr(16, 2), Le16(20));
}

TEST_F(BookAnnotationsTest, StoredValuesTheReaderDoesNotKnowKeepTheSettingsInForce) {
    struct Case {
        const char* what;
        std::uint32_t encode, justify, display, chapter;
        std::uint32_t wantEncode, wantJustify, wantDisplay, wantChapter;
    };
    // The highest known values are 5 for encode, 1 for justify and 2 for display. An unknown value
    // falls back on its own: encode to 1 and justify to 0, the defaults, and display to the 1 set
    // in the loop. The chapter is read as signed, so 0xFFFFFFFB is -5 and becomes 0.
    const Case cases[] = {
        {"all known", 5, 1, 2, 7, 5, 1, 2, 7},
        {"encode past the last", 6, 0, 0, 0, 1, 0, 0, 0},
        {"negative encode", 0xFFFFFFFF, 0, 0, 0, 1, 0, 0, 0},
        {"justify 2", 0, 2, 0, 0, 0, 0, 0, 0},
        {"display 3", 0, 0, 3, 0, 0, 0, 1, 0},
        {"negative chapter", 0, 0, 0, 0xFFFFFFFB, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        HeaderFields f;
        f.encode = c.encode;
        f.justify = c.justify;
        f.display = c.display;
        f.chapter = c.chapter;
        dir.Write("Books/story.qrm", FileHeader() + UserHeader(f));
        // New for each case, since Load writes accepted values into it and they would become the
        // next case's fallback. Display is set to 1 so that a fallback can be told from a stored
        // 0.
        settings::ReaderSettings s;
        s.Display = 1;
        const auto saved = Reopen(s);
        EXPECT_EQ(s.Encode, c.wantEncode) << c.what;
        EXPECT_EQ(s.Justify, c.wantJustify) << c.what;
        EXPECT_EQ(saved.display, c.wantDisplay) << c.what;
        EXPECT_EQ(saved.chapter, c.wantChapter) << c.what;
    }
}

TEST_F(BookAnnotationsTest, ALongStoredHistoryKeepsItsHundredMostRecentEntries) {
    std::string entries;
    for (std::uint32_t i = 0; i < 150; ++i) entries += Link(0, i);
    std::string slots;
    // The 150 links of 8 bytes make 1200, laid out in chunks of 512, 512 and 176; substr shortens
    // the last part by itself.
    for (std::uint32_t c = 0; c * 512 < entries.size(); ++c) {
        const std::string part = entries.substr(c * 512, 512);
        slots += Slot(3, c, static_cast<std::uint32_t>(part.size()), part);
    }
    HeaderFields f;
    f.links = 150;
    dir.Write("Books/story.qrm", FileHeader() + UserHeader(f) + slots);
    const auto saved = annotations.Load(book, settings);
    // The newest entries come first, so the cut drops the tail: positions 0 to 99 stay and 100 to
    // 149 go. The limit falls inside the second chunk, 36 links after the 64 of the first.
    ASSERT_EQ(saved.links.size(), 100u);
    EXPECT_EQ(saved.links.front().position(), 0u);
    EXPECT_EQ(saved.links.back().position(), 99u);
}

TEST_F(BookAnnotationsTest, ClosingATemporaryCopyWithDelQrmLeavesNoSideFile) {
    // These settings are shared by the whole process, so they are copied first and put back at the
    // end.
    settings::ReaderSettings& s = settings::ReaderSettings::Instance();
    const settings::ReaderSettings kept = s;
    for (std::uint32_t delQrm : {1u, 0u}) {
        s = settings::ReaderSettings(dir.Path());
        s.LastFile = dir.Write("VantorelTmp/member.txt", "text");
        s.IsZip = 1;
        s.AutoDel = 1;
        s.DelQRM = delQrm;
        annotations.Load(s.LastFile, s);
        // Without a bookmark the close itself would drop the side file this open made, and the
        // pass with DelQRM 0 would find nothing.
        annotations.bookmarks.Add(u"Mark", 0, 1);
        ASSERT_TRUE(annotations.CloseBook(true, s, {}));
        // Runs after the save, with the path SideFile still reports once the book is closed. The
        // text copy goes in both passes, the side file only in the one with DelQRM 1.
        book::DeleteTempCopy(s, annotations.SideFile());
        EXPECT_FALSE(FileExists(s.LastFile));
        EXPECT_EQ(FileExists(dir.File("VantorelTmp/member.qrm")), delQrm == 0) << delQrm;
    }
    s = kept;
}

struct NotAStoreCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> taken;  // names beside the book already in use
    // Name beside the book under which the original bytes must turn up.
    std::string keptAs;
};

// A damaged or foreign file is never destroyed: it is kept under a free ".bad" name and a
// new store takes its place, found there at the next open.
TEST_F(BookAnnotationsTest, AFileThatIsNotAStoreIsKeptAsBadAndANewStoreTakesItsPlace) {
    // The names tried run .bad, .2.bad, .3.bad, so with the first two taken the file becomes
    // story.qrm.3.bad. The short case does not fill the 16-byte header; the one after it has a
    // full header, but with sizes other than the store's.
    const std::vector<NotAStoreCase> cases = {
        {"foreign text", "not a side file", {}, "story.qrm.bad"},
        {"short", "CF", {}, "story.qrm.bad"},
        {"record file of other sizes", FileHeader(100, 8) + Zeros(8), {}, "story.qrm.bad"},
        {"earlier ones kept", "again", {"story.qrm.bad", "story.qrm.2.bad"}, "story.qrm.3.bad"},
    };
    for (const NotAStoreCase& c : cases) {
        // Clears the .bad files of the previous case, which would change the name the next one
        // gets.
        fs::remove_all(dir.File("Books"));
        book = dir.Write("Books/story.txt", "text");
        for (const std::string& name : c.taken) dir.Write("Books/" + name, "older");
        dir.Write("Books/story.qrm", c.bytes);
        annotations.Load(book, settings);
        EXPECT_EQ(annotations.SideFile(), sideFile) << c.what;
        EXPECT_EQ(ReadFile(dir.File("Books/" + c.keptAs)), c.bytes) << c.what;
        for (const std::string& name : c.taken) EXPECT_EQ(ReadFile(dir.File("Books/" + name)), "older") << c.what;
        annotations.bookmarks.Add(u"Mark", 0, 1);
        Close({5, 0, {}});
        const auto saved = Reopen(settings);
        EXPECT_TRUE(saved.restored) << c.what;
        EXPECT_EQ(saved.position, 5u) << c.what;
        EXPECT_EQ(annotations.bookmarks.size(), 1u) << c.what;
        EXPECT_FALSE(FileExists(DataFile())) << c.what;
        // Lets go of the side file before the next case deletes its folder.
        annotations.Close();
    }
}

// Where the side file is kept when the book's folder cannot take it.
TEST_F(BookAnnotationsTest, ASideFileThatCannotBeReadIsLeftAndTheStoreKeptInTheDataFolder) {
    // A non-empty directory sits where the side file should be. Unlike a file with foreign
    // contents it is not renamed to .bad; it stays, and the store goes elsewhere.
    fs::create_directories(sideFile + "/inside");
    annotations.Load(book, settings);
    EXPECT_EQ(annotations.SideFile(), DataFile());
    annotations.bookmarks.Add(u"Mark", 0, 1);
    Close({5, 0, {}});
    EXPECT_TRUE(fs::is_directory(sideFile + "/inside"));
    EXPECT_FALSE(FileExists(sideFile + ".bad"));
    const auto saved = Reopen(settings);
    EXPECT_EQ(saved.position, 5u);
    EXPECT_EQ(annotations.bookmarks.size(), 1u);
}

// Turning "Using QRM File" on with the book open: what the store held comes back, and what
// is added then is saved with it.
TEST_F(BookAnnotationsTest, TurningTheStoreOnWithABookOpenKeepsWhatIsAddedThen) {
    annotations.Load(book, settings);
    annotations.bookmarks.Add(u"Old", 0, 3);
    Close({4, 0, {}});
    // The order matters: the first pass uses the file saved above with its one bookmark, the
    // second deletes it and starts from none.
    for (const bool existing : {true, false}) {
        if (!existing) fs::remove(sideFile);
        settings.LastPage = 0;
        annotations.Load(book, settings);
        EXPECT_FALSE(annotations.StoreOpen());
        settings.LastPage = 1;
        // Works on the book last given to Load and fills the lists from its side file, or makes a
        // new one: 1 bookmark or 0. Adding one gives 2 or 1, with the new one at position 9 last
        // in both passes.
        ASSERT_TRUE(annotations.OpenStoreForOpenBook()) << existing;
        EXPECT_EQ(annotations.bookmarks.size(), existing ? 1u : 0u) << existing;
        annotations.bookmarks.Add(u"New", 0, 9);
        Close({9, 0, {}});
        Reopen(settings);
        ASSERT_EQ(annotations.bookmarks.size(), existing ? 2u : 1u) << existing;
        EXPECT_EQ(annotations.bookmarks.records.back().position(), 9u) << existing;
        annotations.Close();
    }
}

TEST_F(BookAnnotationsTest, ASideFileThatCannotBeCreatedBesideTheBookGoesToTheDataFolder) {
    // The copy that would become the side file cannot be written beside the book.
    fs::create_directories(sideFile + ".tmp/blocker");
    // Making a first store goes through the same temporary copy as a save, so the blocked name
    // stops the creation too.
    annotations.Load(book, settings);
    EXPECT_FALSE(FileExists(sideFile));
    EXPECT_EQ(annotations.SideFile(), DataFile());
    EXPECT_EQ(ReadFile(DataFile()), FileHeader() + Zeros(48));
    annotations.bookmarks.Add(u"Mark", 0, 1);
    Close({8, 0, {}});
    // The book's folder has no side file: the data folder's is found.
    const auto saved = Reopen(settings);
    EXPECT_EQ(saved.position, 8u);
    EXPECT_EQ(annotations.bookmarks.size(), 1u);
}

TEST_F(BookAnnotationsTest, ASaveTheBookFolderRefusesGoesToTheDataFolderAndIsFoundThere) {
    annotations.Load(book, settings);
    Close({1, 0, {}});
    const std::string before = ReadFile(sideFile);
    Reopen(settings);
    fs::create_directories(sideFile + ".tmp/blocker");
    annotations.bookmarks.Add(u"Later", 0, 2);
    Close({2, 0, {}});
    EXPECT_EQ(ReadFile(sideFile), before);
    EXPECT_EQ(annotations.SideFile(), DataFile());
    // Both exist now; the newer one, the data folder's, holds the last save.
    fs::last_write_time(sideFile, fs::last_write_time(DataFile()) - std::chrono::seconds(10));
    // Position 2 and the bookmark belong to the second save; picking the older file would give 1
    // and an empty list.
    const auto saved = Reopen(settings);
    EXPECT_EQ(saved.position, 2u);
    EXPECT_EQ(annotations.bookmarks.size(), 1u);
}

TEST_F(BookAnnotationsTest, ASaveNoPlaceTakesFailsAndLeavesTheSideFileAsItWas) {
    annotations.Load(book, settings);
    annotations.bookmarks.Add(u"First", 0, 1);
    Close({1, 0, {}});
    const std::string before = ReadFile(sideFile);
    Reopen(settings);
    annotations.bookmarks.Add(u"Second", 0, 2);
    fs::create_directories(sideFile + ".tmp/blocker");
    // With a regular file at data/quirel the folder below it cannot be made, so the save has
    // neither place to go to.
    dir.Write("data/quirel", "a file where the data folder would be");
    EXPECT_FALSE(annotations.CloseBook(true, settings, {2, 0, {}}));
    EXPECT_EQ(ReadFile(sideFile), before);
}

}  // namespace

namespace {

// Books only looked into leave no side file: the one their open made goes again at close,
// unless something was kept. One that was there before stays whatever happens.
TEST_F(BookAnnotationsTest, ASideFileMadeForNothingGoesAtClose) {
    struct Case {
        const char* what;
        const char* before;  // the side file's bytes before the open, or null for none
        ReadingState state;
        bool bookmark;
        bool chosen;
        bool kept;
    };
    const std::vector<LinkRecord> links = {LinkRecord::Make(1, 2)};
    // Has to outlive the cases, one of which points into it through c_str().
    const std::string empty = FileHeader() + Zeros(48);
    // A new position, a chapter, a link, a bookmark or a chosen encoding is each enough to keep
    // the file. The last two cases add nothing, but a file was there before the open, and even a
    // foreign one set aside makes the new store stay.
    const Case cases[] = {
        {"looked into", nullptr, {0, 0, {}}, false, false, false},
        {"read on", nullptr, {120, 0, {}}, false, false, true},
        {"another chapter", nullptr, {0, 2, {}}, false, false, true},
        {"a link followed", nullptr, {0, 0, links}, false, false, true},
        {"bookmarked", nullptr, {0, 0, {}}, true, false, true},
        {"encoding chosen", nullptr, {0, 0, {}}, false, true, true},
        {"there before", empty.c_str(), {0, 0, {}}, false, false, true},
        {"foreign file kept aside", "not a store", {0, 0, {}}, false, false, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir.File("Books"));
        book = dir.Write("Books/story.txt", "text");
        if (c.before) dir.Write("Books/story.qrm", c.before);
        annotations.Load(book, settings);
        if (c.bookmark) annotations.bookmarks.Add(u"Mark", 0, 1);
        if (c.chosen) annotations.KeepChosenSettings();
        EXPECT_TRUE(annotations.CloseBook(true, settings, c.state)) << c.what;
        EXPECT_EQ(FileExists(sideFile), c.kept) << c.what;
        EXPECT_FALSE(FileExists(DataFile())) << c.what;
    }
}

// An orientation, encoding or justification other than the one the book opened with was
// chosen for it, by the sheet or otherwise: the side file keeps it.
TEST_F(BookAnnotationsTest, ASettingChangedSinceTheOpenIsKept) {
    for (std::uint32_t settings::ReaderSettings::*field :
         {&settings::ReaderSettings::Display, &settings::ReaderSettings::Encode, &settings::ReaderSettings::Justify}) {
        fs::remove_all(dir.File("Books"));
        book = dir.Write("Books/story.txt", "text");
        settings = settings::ReaderSettings();
        annotations.Load(book, settings);
        // Fixes the values the close compares against, so it has to come before the change below.
        annotations.BookOpened(settings);
        // Picks a value other than the one at opening: Display and Justify go from 0 to 1, Encode
        // from 1 to 0. With no place, link or bookmark to save, this change is the one reason to
        // keep the file.
        settings.*field = settings.*field == 0 ? 1 : 0;
        EXPECT_TRUE(annotations.CloseBook(true, settings, {0, 0, {}}));
        EXPECT_TRUE(FileExists(sideFile));
    }
}

TEST_F(BookAnnotationsTest, ABookThatDidNotOpenLeavesNoSideFile) {
    annotations.Load(book, settings);
    ASSERT_TRUE(FileExists(sideFile));
    // Load has already made the side file when an open fails later, so this takes it away again
    // and closes the store.
    annotations.CloseUnopened();
    EXPECT_FALSE(FileExists(sideFile));
    EXPECT_FALSE(annotations.StoreOpen());

    // These are the same 64 bytes a new store has: what spares the file is that it existed before
    // Load, not what it holds.
    dir.Write("Books/story.qrm", FileHeader() + Zeros(48));
    annotations.Load(book, settings);
    annotations.CloseUnopened();
    EXPECT_TRUE(FileExists(sideFile)) << "a side file that was there stays";
}

}  // namespace
