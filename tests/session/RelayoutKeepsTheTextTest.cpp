// The book text is const once loaded: a change of orientation, smart line feed or no line
// feed lays the same units out again, without the file, and the pages are those a fresh
// open of the book in the new settings lays out.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "codec/Decoders.h"
#include "platform/FixedFontMetrics.h"
#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"
#include "support/TempDir.h"

namespace {

// Hard-wrapped prose with CR LF line ends that smart line feed joins at its commas, blank
// lines before it, and the dashes and box lines vertical writing draws turned.
std::string WrappedBook() {
    std::string book = "\r\n\r\nA Title\r\n";
    for (int i = 0; i < 120; ++i) {
        book += "Line " + std::to_string(i) + " runs on, and then\r\nit wraps to the next line\r\n";
        book += "and ends here.\r\n\r\n";
        book += "\xE4\xBB\x96\xE8\xAF\xB4\xE2\x80\x94\xE2\x80\x94\xE8\xBF\x99\xEF\xBC\x8C\r\n";  // 他说——这，
        book += "\xE4\xB8\x8B\xEF\xBD\x9C\xE2\x94\x80\xE2\x94\x80\xE3\x80\x82\r\n";           // 下｜──。
    }
    return book;
}

struct Laid {
    std::u16string text;
    std::vector<std::uint32_t> starts;
    std::vector<std::uint32_t> joined;
};

Laid LaidOut(const session::ReadingSession& s) {
    Laid laid;
    laid.text.assign(s.Text().begin(), s.Text().end());
    for (const layout::PageEntry& row : s.pageLayout().pages().rows()) laid.starts.push_back(row.start);
    const auto joined = s.pageLayout().pages().joined().offsets();
    laid.joined.assign(joined.begin(), joined.end());
    return laid;
}

struct Setting {
    const char* name;
    std::uint32_t display;
    std::uint32_t smartCR;
    std::uint32_t justify;
};

class RelayoutKeepsTheText : public ::testing::Test {
protected:
    std::unique_ptr<session::ReadingSession> Start() {
        auto started = std::make_unique<session::ReadingSession>(options_, dir_.File("data"));
        started->SetFonts(metrics_);
        started->SetPageArea({0, 0, 240, 294});
        return started;
    }
    // A fresh open of the same bytes, under a name of its own so that no side file of
    // another open steers it.
    Laid FreshOpen(const std::string& bytes, const std::string& name) {
        auto fresh = Start();
        EXPECT_EQ(fresh->Open(dir_.Write(name, bytes)), session::OpenResult::kOpened);
        Laid laid = LaidOut(*fresh);
        fresh->Close(false);
        return laid;
    }

    testing_support::TempDir dir_;
    settings::ReaderSettings options_;
    platform::FixedFontMetrics metrics_{8, {16, 16}};
};

TEST_F(RelayoutKeepsTheText, OtherSettingsLayOutTheSameUnitsAsAFreshOpenWithoutTheFile) {
    const std::string bytes = WrappedBook();
    options_.Encode = codec::kUtf8;
    options_.Display = 0;
    options_.SmartCR = 1;
    options_.Justify = 0;
    auto reading = Start();
    const std::string path = dir_.Write("wrapped.txt", bytes);
    ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
    const Laid first = LaidOut(*reading);
    ASSERT_GT(first.starts.size(), 10u);
    ASSERT_FALSE(first.joined.empty());
    ASSERT_EQ(std::remove(path.c_str()), 0);

    const Setting settings[] = {
        {"vertical", 1, 1, 0},           {"vertical, smart line feed off", 1, 0, 0},
        {"landscape", 2, 1, 0},          {"landscape, no line feed", 2, 1, 1},
        {"portrait, smart line feed off", 0, 0, 0}, {"portrait again", 0, 1, 0},
        {"vertical again", 1, 1, 0},
    };
    int opened = 0;
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        options_.Display = s.display;
        options_.SmartCR = s.smartCR;
        options_.Justify = s.justify;
        // As the window does after the settings sheet: fonts and page area, then the pages.
        reading->RebuildLayout();
        reading->RelayoutKeepingPlace();
        const Laid again = LaidOut(*reading);
        EXPECT_TRUE(again.text == first.text) << "the text is the one loaded, unit for unit";
        const Laid fresh = FreshOpen(bytes, "fresh" + std::to_string(++opened) + ".txt");
        EXPECT_TRUE(fresh.text == first.text);
        EXPECT_EQ(again.starts, fresh.starts);
        EXPECT_EQ(again.joined, fresh.joined);
        // The blank lines that open the text are joined unless no line end breaks a line.
        EXPECT_EQ(again.joined.empty(), s.justify != 0);
    }
    reading->Close(false);
}

}  // namespace
