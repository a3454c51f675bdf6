#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/BookFixture.h"
#include "platform/Services.h"
#include "search/FindController.h"

namespace {

// A book of chapters as the find commands see it: each chapter's text, the one on screen
// and where its page starts.
class ChapteredBook final : public search::FindHost {
public:
    explicit ChapteredBook(std::vector<std::u16string> texts) : chapters(std::move(texts)) {}

    std::span<const char16_t> ChapterText() override { return chapters[chapter]; }
    std::uint32_t PageTop() override { return pageTop; }
    std::u16string SelectedText() override { return {}; }
    void ShowOccurrence(std::uint32_t start, std::uint32_t) override {
        pageTop = start;
        shown.push_back({chapter, start});
    }
    void ShowOffset(std::uint32_t offset) override { pageTop = offset; }
    bool RunFindDialog(search::FindRequest& request) override {
        request.text = answer;
        request.downwards = downwards;
        return true;
    }
    std::optional<std::uint32_t> RunFindingCollections(search::Collection&,
                                                       std::span<const char16_t>) override {
        return std::nullopt;
    }
    std::uint32_t Chapter() override { return chapter; }
    std::uint32_t ChapterCount() override { return static_cast<std::uint32_t>(chapters.size()); }
    bool LoadChapterForSearch(std::uint32_t index) override {
        if (index >= chapters.size()) return false;
        loaded.push_back(index);
        chapter = index;
        pageTop = 0;
        if (controller) controller->TextReplaced();  // as the session tells the window
        return true;
    }
    std::optional<std::span<const char16_t>> ChapterTextForSearch(std::uint32_t index) override {
        if (index >= chapters.size()) return std::nullopt;
        return chapters[index];
    }

    std::vector<std::u16string> chapters;
    std::uint32_t chapter = 0;
    std::uint32_t pageTop = 0;
    std::u16string answer;
    bool downwards = true;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> shown;  // chapter, offset
    std::vector<std::uint32_t> loaded;  // the chapters a search loaded, in turn
    search::FindController* controller = nullptr;
};

class FindAcrossChapters : public ::testing::Test {
protected:
    FindAcrossChapters() {
        saved_ = platform::CurrentServices().messageBox;
        platform::CurrentServices().messageBox = &messages;
        // The controller is built on the book, so the link back can be set only now that both
        // exist.
        book.controller = &find;
    }
    ~FindAcrossChapters() override { platform::CurrentServices().messageBox = saved_; }

    ChapteredBook book{{u"a cat here", u"no such thing", u"dog, then a cat", u"last dog"}};
    search::FindController find{book};
    book_test::RecordingMessageBox messages;

private:
    platform::MessageBox* saved_ = nullptr;
};

TEST_F(FindAcrossChapters, FindNextGoesOnIntoTheFollowingChapters) {
    book.answer = u"cat";
    find.Find();
    find.FindNext();
    using Hit = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(book.shown, (std::vector<Hit>{{0, 2}, {2, 12}}));
    EXPECT_EQ(book.loaded, std::vector<std::uint32_t>{2}) << "the chapter between is searched, not loaded";
    find.FindNext();  // none after it: back where the search stood, and said so
    EXPECT_EQ(book.chapter, 2u);
    EXPECT_EQ(book.pageTop, 12u);
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_TRUE(find.findText().empty());
}

TEST_F(FindAcrossChapters, UpwardsIntoThePrecedingChapters) {
    book.chapter = 3;
    book.answer = u"cat";
    book.downwards = false;
    book.pageTop = 5;
    find.Find();
    find.FindNext();
    using Hit = std::pair<std::uint32_t, std::uint32_t>;
    EXPECT_EQ(book.shown, (std::vector<Hit>{{2, 12}, {0, 2}}));
    EXPECT_EQ(book.loaded, (std::vector<std::uint32_t>{2, 0}));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(FindAcrossChapters, TextNowhereInTheRestOfTheBookLeavesThePlace) {
    book.chapter = 1;
    book.pageTop = 3;
    book.answer = u"horse";
    find.Find();
    EXPECT_TRUE(book.shown.empty());
    EXPECT_EQ(book.chapter, 1u);
    EXPECT_EQ(book.pageTop, 3u);
    EXPECT_TRUE(book.loaded.empty());
    EXPECT_EQ(messages.texts.size(), 1u);
}

}  // namespace
