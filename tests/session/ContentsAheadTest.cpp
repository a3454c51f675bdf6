// A chapter book without a table of contents, opened for a window: its titles and contents
// come from its headings, worked out on the core's thread while the first page shows, and
// are then what a session working them out on the spot gives.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "formats/ChapterBook.h"
#include "platform/FixedFontMetrics.h"
#include "platform/ForegroundFirst.h"
#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"
#include "support/EpubWriter.h"
#include "support/TempDir.h"

namespace {

constexpr std::uint32_t kParts = 600;

// Headings in a few of the parts, none in the first: every other part takes its title from
// one before it.
epub_testing::EpubFixture FewHeadings() {
    epub_testing::EpubFixture book;
    book.navigation = book.ncx = false;
    for (std::uint32_t part = 0; part < kParts; ++part) {
        const std::string n = std::to_string(part);
        std::string markup = "<p>Part " + n + " begins.</p>";
        if (part % 150 == 7) markup += "<h2>Heading " + n + "</h2><p>After it.</p><h3>Under " + n + "</h3>";
        book.chapters.push_back({"p" + n + ".xhtml", markup + "<p>Part " + n + " ends.</p>"});
    }
    return book;
}

class ContentsAhead : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(epub_testing::WriteEpub(path_, FewHeadings())); }
    std::unique_ptr<session::ReadingSession> Start(bool window) {
        auto started = std::make_unique<session::ReadingSession>(options_, dir_.File("data"));
        if (window) started->SetCountNotifier([this] { told_.fetch_add(1); });
        started->SetFonts(metrics_);
        started->SetPageArea({0, 0, 240, 294});
        return started;
    }
    // The title the status line shows at `chapter`'s start and after its text.
    static std::vector<std::optional<std::u16string>> Titles(session::ReadingSession& reading) {
        std::vector<std::optional<std::u16string>> titles;
        for (const std::uint32_t chapter : {0u, 6u, 7u, 8u, 300u, 307u, kParts - 1}) {
            for (const std::uint32_t offset : {0u, 1000u}) {
                reading.GoToPlace({chapter, offset});
                titles.push_back(reading.PlaceTitle());
            }
        }
        return titles;
    }

    testing_support::TempDir dir_;
    std::string path_ = dir_.File("parts.epub");
    settings::ReaderSettings options_;
    platform::FixedFontMetrics metrics_{8, {16, 16}};
    std::atomic<int> told_{0};
};

TEST_F(ContentsAhead, TheWindowIsToldAndGetsWhatWorkingThemOutAtOnceGives) {
    auto atOnce = Start(false);
    ASSERT_EQ(atOnce->Open(path_), session::OpenResult::kOpened);
    const std::vector<formats::ContentsEntry> expected = atOnce->Contents();
    ASSERT_EQ(expected.size(), 8u);
    const auto expectedTitles = Titles(*atOnce);
    EXPECT_EQ(expectedTitles.front(), std::u16string()) << "only later parts have headings";

    // The scan waits while the window brings its first page to the screen.
    platform::HoldBackgroundWork();
    auto window = Start(true);
    ASSERT_EQ(window->Open(path_), session::OpenResult::kOpened);
    const formats::ChapterBook& book = *window->document().chapterBook;
    if (book.ContentsPending()) {
        EXPECT_EQ(window->PlaceTitle(), std::nullopt);
        EXPECT_TRUE(window->Contents().empty());
    }
    platform::ReleaseBackgroundWork();
    for (int wait = 0; wait < 60000 && told_ == 0; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(told_.exchange(0), 1);
    EXPECT_TRUE(window->TakeCountedPages());
    EXPECT_FALSE(book.ContentsPending());

    const std::vector<formats::ContentsEntry> got = window->Contents();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].level, expected[i].level);
        EXPECT_EQ(got[i].title, expected[i].title);
        EXPECT_EQ(got[i].chapter, expected[i].chapter);
        EXPECT_EQ(got[i].offset, expected[i].offset);
    }
    EXPECT_EQ(Titles(*window), expectedTitles);
    EXPECT_EQ(told_, 0) << "going through the book waits for nothing more";
}

// A book closed while its headings are worked out stops their thread and is not reported.
TEST_F(ContentsAhead, ClosingTheBookStopsTheWork) {
    auto window = Start(true);
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(window->Open(path_), session::OpenResult::kOpened);
        window->Close(false);
    }
    EXPECT_FALSE(window->TakeCountedPages());
}

}  // namespace
