// The reading session without a window: a packaged book opened, a link followed and
// walked back, the pages laid out for another size, a bookmark kept, and the book
// reopened where it was left.

#include <gtest/gtest.h>

#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"
#include "platform/FixedFontMetrics.h"
#include "support/TempDir.h"

namespace {

constexpr std::uint32_t kChineseChapter = 2;  // the guide's entry 1 is its information

class ReadingSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        book_ = dir_.Write("guide.qrk", testing_support::ReadFile(
                                            QUIREL_SOURCE_DIR "/src/resources/samples/quirel-guide.qrk"));
    }

    // A session as the reader starts one: fonts, then the page area.
    std::unique_ptr<session::ReadingSession> Start(platform::Rect area) {
        auto started = std::make_unique<session::ReadingSession>(options_, dir_.File("data"));
        started->SetFonts(metrics_);
        started->SetPageArea(area);
        return started;
    }

    // The page on screen holds `offset`.
    static void ExpectOnScreen(const session::ReadingSession& s, std::uint32_t offset) {
        const layout::PageLayout& layout = s.pageLayout();
        EXPECT_LE(layout.pages().PageStart(layout.currentPage()), offset);
        if (layout.currentPage() + 1 < layout.pageCount()) {
            EXPECT_GT(layout.pages().PageStart(layout.currentPage() + 1), offset);
        }
    }

    testing_support::TempDir dir_;
    std::string book_;
    settings::ReaderSettings options_;
    platform::FixedFontMetrics metrics_{8, {16, 16}};
};

TEST_F(ReadingSessionTest, APlaceSurvivesLinksARelayoutAndAReopen) {
    auto reading = Start({0, 0, 240, 294});
    ASSERT_EQ(reading->Open(book_), session::OpenResult::kOpened);
    ASSERT_GT(reading->pageLayout().pageCount(), 3);
    reading->GoToPage(3);
    const std::uint32_t origin = reading->CurrentPageStart();
    EXPECT_EQ(reading->readingOffset(), origin);

    ASSERT_TRUE(reading->FollowLink(true, kChineseChapter));
    EXPECT_EQ(reading->currentChapter(), kChineseChapter);
    EXPECT_EQ(reading->readingOffset(), 0u);
    EXPECT_TRUE(reading->CanLastLink());
    EXPECT_FALSE(reading->CanReturn());

    ASSERT_TRUE(reading->LastLink());
    EXPECT_EQ(reading->currentChapter(), 0u);
    EXPECT_EQ(reading->CurrentPageStart(), origin);
    EXPECT_TRUE(reading->CanReturn());
    ASSERT_TRUE(reading->Return());
    EXPECT_EQ(reading->currentChapter(), kChineseChapter);
    EXPECT_FALSE(reading->CanReturn());
    ASSERT_TRUE(reading->LastLink());
    EXPECT_EQ(reading->CurrentPageStart(), origin);

    reading->SetPageArea({0, 0, 400, 500});
    reading->RelayoutKeepingPlace();
    EXPECT_EQ(reading->readingOffset(), origin) << "a relayout does not move the place";
    ExpectOnScreen(*reading, origin);
    const std::uint32_t widePage = reading->CurrentPageStart();

    reading->annotations().bookmarks.Add(u"here", reading->currentChapter(), origin);
    reading->Close(true);
    EXPECT_FALSE(reading->IsOpen());
    EXPECT_TRUE(reading->Text().empty());

    auto again = Start({0, 0, 400, 500});
    ASSERT_EQ(again->Open(book_), session::OpenResult::kOpened);
    EXPECT_EQ(again->currentChapter(), 0u);
    EXPECT_EQ(again->CurrentPageStart(), widePage) << "the side file keeps the page on screen";
    ASSERT_EQ(again->annotations().bookmarks.size(), 1u);
    EXPECT_EQ(again->annotations().bookmarks[0].position(), origin);
    EXPECT_FALSE(again->CanLastLink()) << "Last Link took the one entry there was";
}

// The side file is read before the text: the Encode it keeps decides how the text is read.
TEST_F(ReadingSessionTest, TheSideFileEncodeDecodesTheTextAndARefusedBookLeavesNothingOpen) {
    const std::string text = dir_.Write("big5.txt", std::string("\xA4\xA4\xA4\xE5", 4));  // 中文 in Big5
    options_.Encode = codec::kBig5;
    auto reading = Start({0, 0, 240, 294});
    // Chosen, as in the settings sheet: the side file keeps it though the book stays on its
    // first page.
    ASSERT_EQ(reading->Open(text, {.encodeChosen = true}), session::OpenResult::kOpened);
    EXPECT_EQ(std::u16string(reading->Text().begin(), reading->Text().end()), u"中文");
    reading->Close(true);

    options_.Encode = codec::kGb;
    ASSERT_EQ(reading->Open(text), session::OpenResult::kOpened);
    EXPECT_EQ(options_.Encode, codec::kBig5) << "the book's own Encode comes back";
    EXPECT_EQ(std::u16string(reading->Text().begin(), reading->Text().end()), u"中文");
    reading->Close(true);

    EXPECT_EQ(reading->Open(dir_.File("missing.txt")), session::OpenResult::kRefused);
    EXPECT_FALSE(reading->IsOpen());
    EXPECT_TRUE(reading->Text().empty());
    EXPECT_EQ(reading->CurrentPageStart(), 0u);
}

}  // namespace
