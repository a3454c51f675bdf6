/*
 * Checks the find commands within one chapter: where a search starts and goes on, what the dialog
 * is offered, what a failure leaves behind and how the collected list is kept. The controller
 * under test talks to WindowStandIn, which lays out real text, takes its dialog answers from a
 * queue and records requests and pages shown. A test lays out a text, queues answers, runs
 * commands and then reads those records and the messages. Answers are used up in order, so they
 * must be queued in the order the dialogs will open.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "search/FindController.h"
#include "support/LayoutFixture.h"

namespace {

using testing_support::LayoutFixture;

// The main window as the find commands see it: a real layout of a real text, with the
// dialogs answered from a script and every page shown recorded.
class WindowStandIn : public search::FindHost, public LayoutFixture {
public:
    // One scripted reply. With `ok` false the text is still written into the request, so the
    // controller has to go by the result and ignore the text.
    struct FindAnswer {
        bool ok;
        std::u16string text;
        bool downwards = true;
    };
    struct Shown {
        std::uint32_t start, end;
        std::int32_t page;
        bool operator==(const Shown&) const = default;
    };

    std::span<const char16_t> ChapterText() override { return {text.data(), text.size()}; }
    std::uint32_t PageTop() override { return layout.pages().PageStart(layout.currentPage()); }
    std::u16string SelectedText() override { return selectedText; }
    void ShowOccurrence(std::uint32_t start, std::uint32_t end) override {
        // The layout moves first, so that the page recorded is the one the occurrence lies on.
        layout.GoToOffset(start);
        shown.push_back({start, end, layout.currentPage()});
    }
    // Recorded like an occurrence with equal start and end, so tests that count `shown` count
    // these as well.
    void ShowOffset(std::uint32_t offset) override { ShowOccurrence(offset, offset); }

    bool RunFindDialog(search::FindRequest& request) override {
        // What the controller offered is noted before the answer overwrites it, with the history
        // copied so that later finds do not change the record.
        asked.push_back({request.text, request.downwards,
                         {request.history.begin(), request.history.end()}});
        // A used-up script counts as Cancel, so a test can let the dialog open without preparing
        // an answer.
        if (findAnswers.empty()) return false;
        FindAnswer answer = findAnswers.front();
        findAnswers.pop_front();
        request.text = answer.text;
        request.downwards = answer.downwards;
        return answer.ok;
    }
    std::optional<std::uint32_t> RunFindingCollections(search::Collection& collection,
                                                        std::span<const char16_t> chapter) override {
        ++collectionDialogs;
        // The hook plays the user's part and may fill the collection, so it has to run before the
        // chosen row is looked up.
        if (onCollectionDialog) onCollectionDialog(collection, chapter);
        if (chosenRow < 0) return std::nullopt;
        return collection.HitAt(static_cast<std::size_t>(chosenRow));
    }

    struct Asked {
        std::u16string text;
        bool downwards;
        std::vector<std::u16string> history;
    };
    std::u16string selectedText;
    std::deque<FindAnswer> findAnswers;
    std::vector<Asked> asked;
    std::vector<Shown> shown;
    int collectionDialogs = 0;
    int chosenRow = -1;
    std::function<void(search::Collection&, std::span<const char16_t>)> onCollectionDialog;
};

// A message box that runs `whileShown` in its nested loop, as posted commands would.
class NestedLoopMessageBox : public book_test::RecordingMessageBox {
public:
    platform::MessageAnswer Show(std::string_view text, platform::MessageIcon icon,
                                 platform::MessageButtons buttons) override {
        // Runs before the text is recorded: commands tried in the hook meet a message that is
        // still open.
        if (whileShown) whileShown();
        return RecordingMessageBox::Show(text, icon, buttons);
    }
    std::function<void()> whileShown;
};

class FindControllerTest : public ::testing::Test {
protected:
    FindControllerTest() {
        // The message box is shared through the current services, so the previous one is kept and
        // put back when the test ends.
        saved_ = platform::CurrentServices().messageBox;
        platform::CurrentServices().messageBox = &messages;
        window.settings.SmartCR = 0;
    }
    ~FindControllerTest() override { platform::CurrentServices().messageBox = saved_; }

    // Lines of at most ten units, three lines a page.
    void LayOutLines(const std::vector<std::u16string>& lines) {
        std::u16string text;
        // The separator goes in front of a line once there is text before it, so no empty line is
        // added at the end.
        for (const std::u16string& line : lines) text += (text.empty() ? u"" : u"\r") + line;
        window.LayOut(text);
    }
    // Text that is not there gives 0xFFFFFFFF, which is npos cut to 32 bits.
    std::uint32_t Offset(std::u16string_view what, std::size_t from = 0) const {
        return static_cast<std::uint32_t>(window.text.find(what, from));
    }
    void Answer(std::u16string text, bool downwards = true) {
        window.findAnswers.push_back({true, std::move(text), downwards});
    }

    WindowStandIn window;
    NestedLoopMessageBox messages;
    search::FindController find{window};

private:
    platform::MessageBox* saved_ = nullptr;
};

// Pages of three lines: "cat" on pages 0, 1 (its last line) and 3.
const std::vector<std::u16string> kCatPages = {
    u"one cat",  u"two",     u"three",      // page 0
    u"four",     u"five",    u"six cat",    // page 1
    u"seven",    u"eight",   u"nine",       // page 2
    u"ten cat",  u"eleven",  u"twelve",     // page 3
};

TEST_F(FindControllerTest, TheFirstFindStartsAtTheTopOfThePageOnScreen) {
    LayOutLines(kCatPages);
    ASSERT_EQ(window.layout.pageCount(), 4);
    // The joined text puts them at 4, 32 and 57. Each search starts one past the previous hit so
    // as not to find it again.
    const std::uint32_t page0Cat = Offset(u"cat"), page1Cat = Offset(u"cat", page0Cat + 1),
                        page3Cat = Offset(u"cat", page1Cat + 1);
    struct {
        const char* name;
        std::int32_t page;
        bool downwards;
        std::uint32_t found;
        std::int32_t pageShown;
    } cases[] = {
        {"downwards from page 0", 0, true, page0Cat, 0},
        {"downwards from page 2 skips page 1", 2, true, page3Cat, 3},
        {"upwards from page 2", 2, false, page1Cat, 1},
        {"upwards from page 1 passes its own", 1, false, page0Cat, 0},
        {"upwards from page 3 passes its own", 3, false, page1Cat, 1},
    };
    // One controller serves all the rows: Find starts from the page on screen even while an
    // earlier search is in progress. Upwards, only what ends by the page's top counts: page 1
    // starts at 18, so its own "cat" at 32 is passed and the one at 4 is found.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.layout.GoToPage(c.page);
        window.shown.clear();
        Answer(u"CAT", c.downwards);
        find.Find();
        ASSERT_EQ(window.shown.size(), 1u);
        EXPECT_EQ(window.shown[0], (WindowStandIn::Shown{c.found, c.found + 3, c.pageShown}));
        EXPECT_EQ(find.findText(), u"CAT");
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FindControllerTest, FindNextGoesOnFromTheLastOccurrenceWithoutWrappingAround) {
    window.LayOut(u"aaaaa");
    Answer(u"aa");
    find.Find();
    find.FindNext();
    EXPECT_EQ(window.shown, (std::vector<WindowStandIn::Shown>{{0, 2, 0}, {2, 4, 0}}));
    find.FindNext();  // "a" is left, no wrap to the start
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Not Found! \"aa\""});
    EXPECT_EQ(messages.icons, std::vector<platform::MessageIcon>{platform::MessageIcon::Error});
    // A failed search is ended by emptying its text, while the last match keeps its place.
    EXPECT_EQ(find.findText(), u"");
    EXPECT_EQ(find.matchStart(), 2u);
    EXPECT_EQ(find.matchEnd(), 4u);

    // With no search in progress Find Next asks again, and the dialog remembers the text.
    find.FindNext();
    ASSERT_EQ(window.asked.size(), 2u);
    EXPECT_EQ(window.asked[1].text, u"aa");
}

TEST_F(FindControllerTest, UpwardsFindNextGoesOnFromTheStartOfTheLastOccurrence) {
    LayOutLines(kCatPages);
    window.layout.GoToPage(3);
    Answer(u"Cat", false);  // found in any case, named as typed
    find.Find();
    // Find went up from the top of page 3 and stopped at 32; this looks before 32 and finds the
    // one at 4.
    find.FindNext();
    ASSERT_EQ(window.shown.size(), 2u);
    EXPECT_EQ(window.shown[1].start, Offset(u"cat"));
    find.FindNext();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Not Found! \"Cat\""});
}

TEST_F(FindControllerTest, AtEitherEndOfTheChapterNothingHappens) {
    window.LayOut(u"end cat");
    Answer(u"cat");
    find.Find();
    // The search would start at 7, the length of the text, so there is nothing to look through and
    // no message. In "aaaaa" one unit was left to search, and that failure is reported.
    find.FindNext();  // the occurrence ends the text
    window.layout.GoToPage(0);
    Answer(u"one", false);
    find.Find();      // upwards from the first page's top
    EXPECT_EQ(window.shown.size(), 1u);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(find.findText(), u"ONE");  // still in progress
}

TEST_F(FindControllerTest, TheDialogOpensWithTheSelectionOrTheLastTextAndTheLastDirection) {
    window.LayOut(u"Tree tree TREE \u00e9t\u00e9");
    window.findAnswers = {{true, u"Tree"}, {true, u"tree", false}, {false, u"ignored"},
                          {true, u"TREE"}, {true, u"\u00e9t\u00e9"}, {true, u"\u00c9T\u00c9"}};
    for (int i = 0; i < 6; ++i) {
        // Only the fourth dialog has a selection, which must win over the text of the last search.
        window.selectedText = i == 3 ? u"picked" : u"";
        find.Find();
    }
    ASSERT_EQ(window.asked.size(), 6u);
    EXPECT_EQ(window.asked[0].text, u"");
    EXPECT_TRUE(window.asked[0].downwards);
    EXPECT_EQ(window.asked[1].text, u"Tree");
    EXPECT_EQ(window.asked[2].text, u"tree");
    EXPECT_FALSE(window.asked[2].downwards);
    EXPECT_EQ(window.asked[3].text, u"picked");
    EXPECT_EQ(window.asked[4].text, u"TREE");
    // No duplicates regardless of case, each in the form first used.
    EXPECT_EQ(window.asked[5].history, (std::vector<std::u16string>{u"Tree", u"\u00e9t\u00e9"}));
    // The sixth text differs from the fifth only in case, so the list is still two long after it.
    // The cancelled "ignored" was not added either.
    EXPECT_EQ(find.history().entries().size(), 2u);
}

TEST_F(FindControllerTest, CancelOrAnEmptyTextSearchesNothing) {
    window.LayOut(u"abc abc");
    Answer(u"abc");
    find.Find();
    window.findAnswers.push_back({false, u"abc"});
    find.Find();
    EXPECT_EQ(find.matchEnd(), 0u);  // back at the page's top, though nothing was searched
    EXPECT_EQ(find.findText(), u"ABC");
    Answer(u"");
    find.Find();
    // An empty answer ends the search in progress, whereas the cancel before it left the text in
    // place.
    EXPECT_EQ(find.findText(), u"");
    EXPECT_EQ(window.shown.size(), 1u);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FindControllerTest, CommandsWhileNotFoundIsShownAreIgnored) {
    window.LayOut(u"abc");
    Answer(u"xyz");
    // Has to be still in the queue after the message closes: a Find let through during the message
    // would use it up.
    Answer(u"abc");
    messages.whileShown = [this] {
        messages.whileShown = nullptr;
        // If let through, these would open a dialog or show a second message, which the counts
        // below would reveal.
        find.FindNext();
        find.Find();
        find.FindingCollections();
        EXPECT_TRUE(find.busy());
    };
    find.Find();
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(window.asked.size(), 1u);
    EXPECT_EQ(window.collectionDialogs, 0);
    EXPECT_FALSE(find.busy());
    find.Find();  // and afterwards they run again
    EXPECT_EQ(window.shown.size(), 1u);
}

TEST_F(FindControllerTest, ANewTextEndsTheSearchInProgress) {
    window.LayOut(u"abc abc");
    Answer(u"abc");
    find.Find();
    find.TextReplaced();
    window.LayOut(u"x");
    // With no search left to go on with, this opens the dialog a second time; no answer is queued,
    // so it ends there.
    find.FindNext();
    EXPECT_EQ(window.asked.size(), 2u);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FindControllerTest, FindingCollectionsShowsThePageChosenAndKeepsItsListUntilARelayout) {
    LayOutLines(kCatPages);
    window.onCollectionDialog = [](search::Collection& collection, std::span<const char16_t> text) {
        // Collects only into an empty list, so a list that was kept is not built again.
        if (collection.hits().empty()) collection.Collect(text, collection.text());
    };
    find.CollectSelection(u"cat");
    window.chosenRow = 2;
    find.FindingCollections();
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].page, 3);
    const std::uint32_t third = find.collection().hits()[2];
    EXPECT_EQ(window.shown[0].start, third);
    EXPECT_EQ(window.shown[0].end, third + 3) << "the match is shown selected";

    window.chosenRow = -1;
    window.onCollectionDialog = nullptr;
    // With the hook gone nothing here refills the list, so the three hits are those of the first
    // dialog.
    find.FindingCollections();
    EXPECT_EQ(find.collection().hits().size(), 3u);
    EXPECT_EQ(window.shown.size(), 1u);
    // The hits are dropped with the old layout, but the text stays ready to be collected again.
    find.Relaid();
    EXPECT_TRUE(find.collection().hits().empty());
    EXPECT_EQ(find.collection().text(), u"cat");
}

}  // namespace
