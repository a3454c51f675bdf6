// The note window's work on a book's notes, over a real side file and a real page layout:
// what Done stores and where the marker shows, Prev and Next through the list, deleting,
// and what a reopened side file gives back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "annotations/BookNotes.h"
#include "annotations/InkTextForm.h"
#include "annotations/NoteContent.h"
#include "annotations/NoteSession.h"
#include "support/LayoutFixture.h"
#include "support/TempDir.h"

namespace {

using namespace annotations;
using testing_support::TempDir;

// Drives NoteSession and BookNotes against a side file in a temporary folder and a laid-out text,
// checking the list, the stored content and the page markers together. Add writes a note at a page
// start, Relayout rebuilds the markers from the list, and Reopen saves and loads so that later
// checks see only what reached the file. The list is ordered by position across all chapters, so
// the indexes in the tests follow from the pages used. The last test leaves out the closing step
// and reads the disk through a second BookAnnotations.
std::u16string Words(int count) {
    std::u16string text;
    for (int i = 0; i < count; ++i) text += u"word" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) + u" ";
    return text;
}

class NoteSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        annotations.Load(book, settings);
        ASSERT_TRUE(annotations.StoreOpen());
        fixture.LayOut(Words(80));
        // The tests use page indexes up to 6, so at least seven pages are needed. The 80 words of
        // six units each give 480 units to spread over them.
        ASSERT_GT(fixture.layout.pageCount(), 6);
    }

    std::uint32_t Start(std::int32_t page) const { return fixture.layout.pages().PageStart(page); }
    void Relayout(std::uint32_t chapter = 0) {
        // Only the given chapter's offsets are passed, so markers set for notes of other chapters
        // do not survive this.
        fixture.layout.Relayout(fixture.Text(), annotations.notes.OffsetsOf(chapter));
    }
    std::vector<std::int32_t> Marked() const {
        std::vector<std::int32_t> pages;
        for (std::int32_t p = 0; p < fixture.layout.pageCount(); ++p)
            if (fixture.layout.pages().Row(p).hasNote) pages.push_back(p);
        return pages;
    }
    // Add Note on `page` of `chapter`, written and Done.
    NoteSession Add(std::int32_t page, std::u16string_view content, std::uint32_t chapter = 0) {
        fixture.layout.GoToPage(page);
        NoteSession session(notes, u"title", chapter, Start(page));
        // The second argument says whether the content was modified; with false a new note is not
        // stored even if there is text.
        session.Save(content, true);
        return session;
    }
    std::vector<std::int32_t> Streams() const {
        std::vector<std::int32_t> ids;
        for (const NoteRecord& r : annotations.notes.records) ids.push_back(r.streamId());
        return ids;
    }
    void Reopen() {
        // A failed assertion here returns from this helper only, so the test itself would run on
        // with the book still closed or unsaved.
        ASSERT_TRUE(annotations.CloseBook(true, settings, {}));
        annotations.Load(book, settings);
    }

    // The members below depend on this order: the book and the store take paths from dir, and
    // notes is built from the store and the layout.
    TempDir dir;
    std::string book = dir.Write("story.txt", "text");
    settings::ReaderSettings settings;
    BookAnnotations annotations{dir.File("data")};
    testing_support::LayoutFixture fixture;
    BookNotes notes{annotations, fixture.layout};
};

TEST_F(NoteSessionTest, DoneWithNothingWrittenStoresNothing) {
    fixture.layout.GoToPage(2);
    NoteSession session(notes, u"title", 0, Start(2));
    EXPECT_FALSE(session.Save(u"", true));
    EXPECT_FALSE(session.Save(u"typed but not modified", false));
    EXPECT_TRUE(annotations.notes.empty());
    EXPECT_FALSE(annotations.notes.changed);
    EXPECT_TRUE(Marked().empty());
    // Stream 10 is what the first note of an empty list would get, so this shows that no content
    // was written without a record.
    EXPECT_TRUE(LoadNoteContent(annotations.store(), 10).empty());
}

TEST_F(NoteSessionTest, DoneStoresANewNoteAtThePageStartAndMarksThePage) {
    fixture.layout.GoToPage(3);
    NoteSession session(notes, u"the selection", 2, Start(3));
    EXPECT_TRUE(session.Save(u"hello", true));
    ASSERT_EQ(annotations.notes.size(), 1u);
    const NoteRecord& record = annotations.notes[0];
    EXPECT_EQ(record.name(), u"the selection");
    EXPECT_EQ(record.chapter(), 2);
    EXPECT_EQ(record.position(), Start(3));
    EXPECT_EQ(record.streamId(), 10);
    EXPECT_TRUE(annotations.notes.changed);
    EXPECT_EQ(Marked(), std::vector<std::int32_t>{3});
    EXPECT_FALSE(session.isNew());
    // Saving it again rewrites the content and leaves the record alone.
    annotations.notes.changed = false;
    // The result tells whether a record was added, not whether the content was written: false
    // here, although the next lines find the new content in place.
    EXPECT_FALSE(session.Save(u"hello again", true));
    EXPECT_EQ(annotations.notes.size(), 1u);
    EXPECT_FALSE(annotations.notes.changed);
    EXPECT_EQ(notes.Content(0), u"hello again");
}

TEST_F(NoteSessionTest, ANoteWithInkAndTextComesBackFromTheSideFile) {
    InkDocument doc;
    // Forty lines of 38 units make 1520 units of text ahead of the strokes, so the content has to
    // be put together from several chunks in the right order.
    for (int line = 0; line < 40; ++line) doc.text += u"A line of the note that fills chunks. ";
    doc.strokes.push_back({0x00FF0000, 3, {{5, 5, 1}, {40.5f, 12, 0.5f}, {80, 90, 0.25f}}});
    doc.strokes.push_back({0x0000FF00, 1.5f, {{200, 10, 1}}});
    Add(4, EncodeInkText(doc));
    Reopen();
    ASSERT_EQ(annotations.notes.size(), 1u);
    const auto session = NoteSession::ForPage(notes, 0, Start(4));
    ASSERT_TRUE(session);
    EXPECT_EQ(DecodeInkText(session->content()), doc);
}

TEST_F(NoteSessionTest, TwoNotesOnOnePageMarkItAndTheNextAfterARelayout) {
    Add(2, u"first");
    Add(2, u"second");
    EXPECT_EQ(annotations.notes[0].position(), Start(2));
    EXPECT_EQ(annotations.notes[1].position(), Start(2));
    Relayout();
    // Both notes have the same offset, and the layout gives the second one to the following page,
    // so page 3 is marked without a note starting there.
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{2, 3}));
    // The second note went before the first, so the first is the last at or before either page.
    for (std::int32_t page : {2, 3}) {
        const auto session = NoteSession::ForPage(notes, 0, Start(page));
        ASSERT_TRUE(session);
        EXPECT_EQ(session->content(), u"first") << page;
    }
    // No note lies at or before page 1, and chapter 1 has none at all, so both lookups come back
    // empty.
    EXPECT_FALSE(NoteSession::ForPage(notes, 0, Start(1)));
    EXPECT_FALSE(NoteSession::ForPage(notes, 1, Start(3)));
}

TEST_F(NoteSessionTest, DeletingOneOfTwoNotesAtOnePositionKeepsTheMarker) {
    Add(2, u"first");
    Add(2, u"second");
    Add(5, u"third");
    Relayout();
    auto session = NoteSession::ForPage(notes, 0, Start(2));
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->Delete());
    // The list was second, first, third, and the session had opened "first". "second" still has
    // the same position, so the markers stay.
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{2, 3, 5}));
    EXPECT_EQ(annotations.notes.cursor, -1);
    // The last note of the position goes, and its page's marker with it.
    EXPECT_TRUE(notes.Delete(0, 0));
    // Only the marker of the page holding the position is cleared. Page 3 keeps the one it got
    // from the shared position, because no relayout has run since.
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{3, 5}));
    // A note of another chapter leaves the markers of this one alone.
    notes.Delete(0, 1);
    // The second argument is the chapter on display. The deleted note belongs to chapter 0 while 1
    // is given, so the marker on page 5 is left.
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(annotations.notes.empty());
    EXPECT_FALSE(notes.Delete(0, 0));
}

TEST_F(NoteSessionTest, AfterDeletingTheFirstOfThreeANewNoteTakesId13) {
    Add(1, u"ten");
    Add(2, u"eleven");
    Add(3, u"twelve");
    ASSERT_EQ(Streams(), (std::vector<std::int32_t>{10, 11, 12}));
    notes.Delete(0, 0);
    Add(4, u"thirteen");
    // Two notes are left, so the count plus ten gives 12, which is in use, and the next free id is
    // 13. Taking 12 would have overwritten the content of "twelve".
    EXPECT_EQ(Streams(), (std::vector<std::int32_t>{11, 12, 13}));
    Reopen();
    EXPECT_EQ(notes.Content(0), u"eleven");
    EXPECT_EQ(notes.Content(1), u"twelve");
    EXPECT_EQ(notes.Content(2), u"thirteen");
    // Deleting removes the content stream as well as the record, so a later note given id 10 does
    // not start with old text.
    EXPECT_TRUE(LoadNoteContent(annotations.store(), 10).empty());
}

TEST_F(NoteSessionTest, PrevAndNextWalkEveryChapterInListOrderAndSaveAnEditFirst) {
    Add(1, u"ch2 early", 2);
    Add(3, u"ch0 middle", 0);
    Add(5, u"ch1 late", 1);
    auto session = NoteSession::ForPage(notes, 0, Start(3));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->index(), 1u);
    // The edit is saved to the current note before the index moves; the other way round it would
    // land in the neighbour.
    EXPECT_TRUE(session->Step(-1, u"ch0 middle, edited", true));
    EXPECT_EQ(session->content(), u"ch2 early");
    EXPECT_FALSE(session->Step(-1, u"ch2 early", false));  // the first: a beep, nothing else
    EXPECT_EQ(session->index(), 0u);
    EXPECT_TRUE(session->Step(+1, u"ch2 early", false));
    EXPECT_EQ(session->content(), u"ch0 middle, edited");
    EXPECT_TRUE(session->Step(+1, u"ch0 middle, edited", false));
    EXPECT_EQ(session->content(), u"ch1 late");
    // There is no next note, so the step fails, but the edit is still saved, as the content read
    // after reopening shows.
    EXPECT_FALSE(session->Step(+1, u"ch1 late, edited at the end", true));
    Reopen();
    EXPECT_EQ(notes.Content(1), u"ch0 middle, edited");
    EXPECT_EQ(notes.Content(2), u"ch1 late, edited at the end");
}

TEST_F(NoteSessionTest, StepFromAWrittenNewNoteStoresItFirst) {
    Add(1, u"old");
    fixture.layout.GoToPage(4);
    NoteSession session(notes, u"new", 0, Start(4));
    EXPECT_FALSE(session.Step(-1, u"", false));  // nothing written: nothing to walk from
    EXPECT_TRUE(annotations.notes.size() == 1);
    EXPECT_TRUE(session.Step(-1, u"written", true));
    // The session now shows the old note, so this flag is what still tells the caller that a
    // record was added on the way.
    EXPECT_TRUE(session.storedNew());
    EXPECT_EQ(session.content(), u"old");
    // The new note's position is after the old one's, so it went in at index 1 and the step back
    // led to index 0.
    EXPECT_EQ(notes.Content(1), u"written");
    EXPECT_EQ(Marked(), (std::vector<std::int32_t>{1, 4}));
}

TEST_F(NoteSessionTest, AShorterContentLeavesNoTailOfTheOldOne) {
    // Stream 10 holds a content whose record was lost (the list was never saved).
    ASSERT_TRUE(StoreNoteContent(annotations.store(), 10, std::u16string(700, u'x')));
    Add(1, u"new");
    // The empty list hands out id 10 again, the stream that already holds 700 units. Storing "new"
    // must therefore drop the chunks beyond its own end.
    ASSERT_EQ(Streams(), std::vector<std::int32_t>{10});
    EXPECT_EQ(notes.Content(0), u"new");
    notes.Rewrite(0, std::u16string(600, u'y'));
    notes.Rewrite(0, u"short");
    Reopen();
    EXPECT_EQ(notes.Content(0), u"short");
}

TEST_F(NoteSessionTest, ARecordNamingOneOfTheStoresOwnStreamsNeverTouchesIt) {
    Add(1, u"a note");
    Reopen();
    // Appending directly skips the sorted insertion, which is harmless to the order here because
    // page 6 comes after page 1.
    annotations.notes.records.push_back(NoteRecord::Make(u"bad", 0, Start(6), 2));
    auto session = NoteSession::ForPage(notes, 0, Start(6));
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->content().empty());
    session->Save(u"written over it", true);
    // Stream 2 is not accepted for a note, so saving moves the record to a new id: two records
    // plus ten gives 12.
    EXPECT_EQ(annotations.notes[1].streamId(), 12);
    EXPECT_EQ(notes.Content(1), u"written over it");
    Reopen();
    ASSERT_EQ(annotations.notes.size(), 2u);
    EXPECT_EQ(notes.Content(0), u"a note");
    EXPECT_EQ(notes.Content(1), u"written over it");
}

// The reader ends without closing the book (a crash, a kill): what the side file on disk
// then gives a new start.
TEST_F(NoteSessionTest, ANoteStoredOrDeletedIsOnDiskWithItsRecordBeforeTheBookCloses) {
    // This BookNotes is given a function that saves the store, which it must run after each stored
    // or deleted note. The fixture's own notes object has none and reaches the disk through
    // Reopen.
    BookNotes saving{annotations, fixture.layout,
                     [this] { return annotations.Save(settings, {Start(2), 0, {}}); }};
    const auto afterACrash = [this] {
        // A second object reads the same side file while the first is still open, so it sees only
        // what has been written to disk and not what is held in memory.
        BookAnnotations restarted{dir.File("data")};
        settings::ReaderSettings fresh;
        restarted.Load(book, fresh);
        std::vector<std::u16string> contents;
        for (const NoteRecord& r : restarted.notes.records)
            contents.push_back(LoadNoteContent(restarted.store(), r.streamId()));
        return contents;
    };
    fixture.layout.GoToPage(2);
    NoteSession(saving, u"first", 0, Start(2)).Save(u"kept", true);
    fixture.layout.GoToPage(5);
    NoteSession(saving, u"second", 0, Start(5)).Save(u"deleted next", true);
    EXPECT_EQ(afterACrash(), (std::vector<std::u16string>{u"kept", u"deleted next"}));
    saving.Delete(1, 0);
    // The deletion must be saved too, or the restart would bring the second note back.
    EXPECT_EQ(afterACrash(), std::vector<std::u16string>{u"kept"});
}

}  // namespace
