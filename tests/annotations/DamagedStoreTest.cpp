// Damaged side files: the book still opens with what can be read, nothing is read past the
// file's records, and neither opening nor the next save makes the file worse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreBytes.h"
#include "annotations/BookAnnotations.h"
#include "support/TempDir.h"

namespace {

using annotations::BookAnnotations;
using namespace store_test;
using testing_support::ReadFile;
using testing_support::TempDir;

// Counts in the order bookmarks, highlights, notes, links, which the braces in the case tables
// rely on.
struct Loaded {
    std::size_t bookmarks = 0, hilights = 0, notes = 0, links = 0;
    bool operator==(const Loaded&) const = default;
};

// Makes 40-byte records at positions 0, 10, 20 and so on, so three of them fill the 120 bytes the
// cases below cut up.
std::string Bookmarks(int n) {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += Bookmark("B" + std::to_string(i), 0, 10u * i);
    return bytes;
}

class DamagedStoreTest : public ::testing::Test {
protected:
    DamagedStoreTest()
        : book(dir.Write("story.txt", "text")), sideFile(dir.File("story.qrm")),
          annotations(dir.File("data")) {}

    Loaded Load(const std::string& bytes) {
        dir.Write("story.qrm", bytes);
        annotations.Close();
        settings::ReaderSettings s;
        const auto saved = annotations.Load(book, s);
        // Load hands the link history back and the caller has to keep it, so it is held here for
        // SaveAndReload to pass on. Otherwise that save would write an empty history and the link
        // count would fall.
        lastLinks = saved.links;
        return Counts(saved);
    }
    Loaded Counts(const annotations::SavedReading& saved) const {
        return {annotations.bookmarks.size(), annotations.hilights.size(), annotations.notes.size(),
                saved.links.size()};
    }
    // Saves without changes and loads again.
    Loaded SaveAndReload() {
        settings::ReaderSettings s;
        EXPECT_TRUE(annotations.CloseBook(true, s, {0, 0, lastLinks}));
        return Counts(annotations.Load(book, s));
    }

    TempDir dir;
    std::string book;
    std::string sideFile;
    BookAnnotations annotations;
    std::vector<annotations::LinkRecord> lastLinks;
};

TEST_F(DamagedStoreTest, CountsAndChunksThatDisagreeWithTheFile) {
    HeaderFields three;
    three.bookmarks = 3;
    const std::string head = FileHeader();
    const std::string records = Bookmarks(3);
    // Takes the fields by value, so a change made for one case does not reach the next.
    auto with = [](HeaderFields f, auto change) { change(f); return UserHeader(f); };
    struct Case {
        const char* what;
        std::string bytes;
        Loaded loaded;
    };
    // A list gets the smaller of the header's count and the whole records that can be read; a
    // negative count means zero. Data starts 13 bytes into a slot, so a cut at 113 leaves 100
    // bytes, two records, while 300 keeps the full 120. With chunks of 60 and 60 the second record
    // straddles the boundary and is not pieced together, which leaves one. A used count of 600 is
    // over the 512 a chunk holds, so that chunk gives nothing.
    const Case cases[] = {
        {"as written", head + UserHeader(three) + Slot(0, 0, 120, records), {3, 0, 0, 0}},
        {"count over the stream",
         head + with(three, [](HeaderFields& f) { f.bookmarks = 1000; }) + Slot(0, 0, 120, records), {3, 0, 0, 0}},
        {"largest count", head + with(three, [](HeaderFields& f) { f.bookmarks = 0x7FFFFFFF; }) + Slot(0, 0, 120, records),
         {3, 0, 0, 0}},
        {"negative count", head + with(three, [](HeaderFields& f) { f.bookmarks = 0x80000000; }) + Slot(0, 0, 120, records),
         {0, 0, 0, 0}},
        {"counts without streams",
         head + with(three, [](HeaderFields& f) { f.hilights = f.notes = f.links = 9; }), {0, 0, 0, 0}},
        {"a partial record at the stream's end", head + UserHeader(three) + Slot(0, 0, 100, records), {2, 0, 0, 0}},
        {"the only chunk's used count over 512", head + UserHeader(three) + Slot(0, 0, 600, records), {0, 0, 0, 0}},
        {"a record across a short chunk",
         head + UserHeader(three) + Slot(0, 0, 60, records.substr(0, 60)) + Slot(0, 1, 60, records.substr(60)),
         {1, 0, 0, 0}},
        {"cut after the used bytes", head + UserHeader(three) + Slot(0, 0, 120, records).substr(0, 300), {3, 0, 0, 0}},
        {"cut inside the used bytes", head + UserHeader(three) + Slot(0, 0, 120, records).substr(0, 113), {2, 0, 0, 0}},
        {"cut inside the chunk header", head + UserHeader(three) + Slot(0, 0, 120, records).substr(0, 12), {0, 0, 0, 0}},
        {"cut in a chunk of impossible size",
         head + UserHeader(three) + Slot(0, 0, 600, records).substr(0, 300), {0, 0, 0, 0}},
        {"the user header cut short", head + UserHeader(three).substr(0, 30), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.bytes), c.loaded) << c.what;
        // Checked before SaveAndReload, which is free to write the file.
        EXPECT_EQ(ReadFile(sideFile), c.bytes) << c.what << ": opening wrote the file";
        EXPECT_EQ(SaveAndReload(), c.loaded) << c.what << ": the save lost records";
    }
}

TEST_F(DamagedStoreTest, ATruncatedStoreLoadsAPrefixOfEachListWhereverItIsCut) {
    // A store as the reader writes it: every list and a note's content.
    std::string full;
    {
        settings::ReaderSettings s;
        annotations.Load(book, s);
        // The 20 bookmarks of 40 bytes and 15 highlights of 44 make 800 and 660 bytes, so both
        // lists run into a second 512-byte chunk and a cut can separate the two.
        for (int i = 0; i < 20; ++i) annotations.bookmarks.Add(u"Bookmark", 0, 100u * i);
        for (std::uint32_t i = 0; i < 15; ++i) annotations.hilights.Insert(u"Lit", 0, 10 * i, 10 * i + 5);
        annotations.notes.records.push_back(annotations::NoteRecord::Make(u"Note", 0, 0, 10));
        annotations.notes.changed = true;
        const std::u16string content(400, u'n');
        // Stream 10 is the number the note above was made with. WriteStream is given bytes, so the
        // 400 characters count as 800.
        const int slot = annotations.store().OpenStream(10);
        annotations.store().WriteStream(slot, content.data(), content.size() * 2);
        annotations.store().CloseStream(slot);
        const std::vector links(5, annotations::LinkRecord::Make(1, 2));
        ASSERT_TRUE(annotations.CloseBook(true, s, {0, 0, links}));
        full = ReadFile(sideFile);
    }
    const Loaded whole = Load(full);
    ASSERT_EQ(whole, (Loaded{20, 15, 1, 5}));
    // Copied, since the loads below replace the list.
    const auto bookmarks = annotations.bookmarks.records;
    // Starts at 16 so that the file header stays whole; a shorter file would not count as a store.
    // The step of 7 shares no factor with the 40- and 44-byte records or the 512-byte chunks, so
    // the cuts fall at varied places inside them.
    for (std::size_t length = 16; length < full.size(); length += 7) {
        const std::string cut = full.substr(0, length);
        const Loaded loaded = Load(cut);
        EXPECT_LE(loaded.bookmarks, whole.bookmarks) << length;
        // A count within bounds is not enough: the records must be the first ones of the full
        // list, in order and undamaged.
        EXPECT_TRUE(std::equal(annotations.bookmarks.records.begin(), annotations.bookmarks.records.end(),
                               bookmarks.begin()))
            << length;
        EXPECT_LE(loaded.hilights, whole.hilights) << length;
        EXPECT_LE(loaded.notes, whole.notes) << length;
        EXPECT_LE(loaded.links, whole.links) << length;
        EXPECT_EQ(ReadFile(sideFile), cut) << length;
        EXPECT_EQ(SaveAndReload(), loaded) << length;
    }
}

}  // namespace
