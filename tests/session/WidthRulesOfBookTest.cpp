// Which rule of widths a book opened is laid out by: a text in a CJK legacy encoding keeps
// every unit from U+00A1 in a cell, as its pages always were; a Unicode text and every
// chapter book are set by Unicode's widths, a chapter book's ambiguous characters and its
// hyphenation by its language.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "codec/Decoders.h"
#include "session/ReadingSession.h"
#include "platform/FixedFontMetrics.h"
#include "support/EpubWriter.h"
#include "support/TempDir.h"

namespace {

using layout::AmbiguousWidth;

TEST(WidthRulesOfBook, FromTheEncodingOfATextAndTheLanguageOfAChapterBook) {
    testing_support::TempDir dir;
    struct Case {
        std::string file;
        std::string bytes;
        std::string language;  // of an EPUB
        std::uint32_t encode;
        bool unicode;
        AmbiguousWidth ambiguous;
    } cases[] = {
        {"gb.txt", "\xD6\xD0\xCE\xC4 S\xA8\xA6rie\r\n", "", codec::kGb, false, AmbiguousWidth::ByNeighbours},
        {"big5.txt", "\xA4\xA4\xA4\xE5\r\n", "", codec::kBig5, false, AmbiguousWidth::ByNeighbours},
        {"utf8.txt", "S\xC3\xA9rie na\xC3\xAFve\n", "", codec::kUtf8, true, AmbiguousWidth::ByNeighbours},
        {"utf16.txt", std::string("\xFF\xFE" "S\0\xE9\0", 6), "", codec::kUtf16, true, AmbiguousWidth::ByNeighbours},
        {"en.epub", "", "en", codec::kGb, true, AmbiguousWidth::Proportional},
        {"ja.epub", "", "ja-JP", codec::kGb, true, AmbiguousWidth::Cell},
        {"none.epub", "", "", codec::kGb, true, AmbiguousWidth::ByNeighbours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path;
        if (c.bytes.empty()) {
            epub_testing::EpubFixture book;
            book.language = c.language;
            book.chapters = {{"ch1.xhtml", "<p>“Grub, ho!”</p>", "One"}};
            path = dir.File(c.file);
            ASSERT_TRUE(epub_testing::WriteEpub(path, book));
        } else {
            path = dir.Write(c.file, c.bytes);
        }
        settings::ReaderSettings options;
        options.Encode = c.encode;
        platform::FixedFontMetrics metrics(8, {16, 16});
        session::ReadingSession reading(options, dir.File("data"));
        reading.SetFonts(metrics);
        reading.SetPageArea({0, 0, 240, 294});
        ASSERT_EQ(reading.Open(path, {.encodeChosen = true}), session::OpenResult::kOpened);
        const layout::WidthRules& rules = reading.pageLayout().widthRules();
        EXPECT_EQ(rules.unicode, c.unicode);
        if (c.unicode) EXPECT_EQ(rules.ambiguous, c.ambiguous);
        // The language words are hyphenated by: only a chapter book says one.
        EXPECT_EQ(rules.language, c.language);
        EXPECT_EQ(reading.pageLayout().ShapedRuns(), c.unicode);
        reading.Close(false);
    }
}

}  // namespace

namespace {

// A window that can be told is not kept waiting for a language's hyphenation patterns:
// the book's pages come without hyphens at once, and again with them, at the same place,
// once a thread has loaded them.
TEST(WidthRulesOfBook, HyphenationPatternsLoadWhileTheFirstPagesShow) {
    testing_support::TempDir dir;
    epub_testing::EpubFixture book;
    book.language = "fr-FR";
    book.chapters = {{"ch1.xhtml", "<p>Comme tout autre système moderne, Debian fonctionne.</p>", "Un"}};
    const std::string path = dir.File("fr.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(path, book));
    settings::ReaderSettings options;
    platform::FixedFontMetrics metrics(8, {16, 16});
    session::ReadingSession reading(options, dir.File("data"));
    std::atomic<int> told{0};
    reading.SetCountNotifier([&] { ++told; });
    reading.SetFonts(metrics);
    reading.SetPageArea({0, 0, 240, 294});
    ASSERT_EQ(reading.Open(path), session::OpenResult::kOpened);
    if (reading.pageLayout().widthRules().language.empty()) {
        for (int wait = 0; wait < 1000 && told == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(told, 1);
        EXPECT_TRUE(reading.TakeCountedPages());
    }
    EXPECT_EQ(reading.pageLayout().widthRules().language, "fr-FR");
    EXPECT_FALSE(reading.TakeCountedPages());
    reading.Close(false);
}

}  // namespace
