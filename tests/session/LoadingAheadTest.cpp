// A long text opened in a session that can be told when threads are done: its reading place
// shows from the part decoded first, and the text, the page table, the headings and the
// place it ends with are those of the synchronous open, in every encoding, at the start,
// the middle and the end, in each orientation and with smart line feed on and off. A close,
// a relayout or a jump during the load leaves nothing stale. A reopen finds its place by
// the runs the last open kept, and runs that are wrong for the file leave no trace.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <thread>

#include "annotations/AnnotationStore.h"
#include "annotations/KeptRunsStream.h"

#include "book/CBookDoc.h"
#include "codec/Decoders.h"
#include "codec/EncodedText.h"
#include "platform/FixedFontMetrics.h"
#include "session/ReadingSession.h"
#include "settings/ReaderSettings.h"
#include "support/RealBooks.h"
#include "support/TempDir.h"

namespace {

using testing_support::LoadRealBook;

// A real chapter with LF line ends, again and again, past the size that is loaded ahead.
std::u16string LongProse(const char* chapter) {
    std::u16string prose;
    for (char16_t unit : LoadRealBook(chapter)) {
        if (unit == u'\n' && !prose.empty() && prose.back() == u'\r') prose.pop_back();
        prose.push_back(unit == u'\r' ? u'\n' : unit);
    }
    std::u16string book;
    while (!prose.empty() && book.size() < book::CBookDoc::kLoadAheadBytes + (600u << 10)) book += prose;
    return book;
}

// UTF-16 with its byte-order mark, as a text must be to be read as UTF-16.
std::vector<std::uint8_t> Encoded(const std::u16string& text, std::uint32_t encoding) {
    const std::string charset = std::string(codec_fixture::IconvCharset(encoding)) + "//TRANSLIT";
    std::vector<std::uint8_t> bytes = codec_fixture::Encode(text, charset.c_str()).value_or(std::vector<std::uint8_t>{});
    if (encoding == codec::kUtf16) bytes.insert(bytes.begin(), {0xFF, 0xFE});
    return bytes;
}

enum class Place { kStart, kMiddle, kEnd };

struct Case {
    const char* name;
    const char* chapter;
    std::uint32_t encoding;
    std::uint32_t display;
    std::uint32_t smartCR;
    Place place;
};

constexpr Case kCases[] = {
    {"GB, portrait, from the start", "ch02.zh-cn.html", codec::kGb, 0, 1, Place::kStart},
    {"GB, vertical, middle", "ch02.zh-cn.html", codec::kGb, 1, 0, Place::kMiddle},
    {"Big5, landscape, end", "ch01.zh-tw.html", codec::kBig5, 2, 1, Place::kEnd},
    {"Big5, portrait, middle", "ch01.zh-tw.html", codec::kBig5, 0, 0, Place::kMiddle},
    {"Shift-JIS, vertical, end", "ch02.ja.html", codec::kShiftJis, 1, 1, Place::kEnd},
    {"EUC-JP, landscape, from the start", "ch02.ja.html", codec::kEucJp, 2, 0, Place::kStart},
    {"UTF-8, portrait, end", "ch02.zh-cn.html", codec::kUtf8, 0, 1, Place::kEnd},
    {"UTF-16 with its mark, vertical, middle", "ch02.ja.html", codec::kUtf16, 1, 1, Place::kMiddle},
};

struct Laid {
    std::u16string text;
    std::vector<std::uint32_t> starts;
    std::vector<formats::ContentsEntry> contents;
    std::uint32_t encode = 0;
};

class LoadingAhead : public ::testing::Test {
protected:
    std::unique_ptr<session::ReadingSession> Start(platform::Rect area = kArea) {
        auto started = std::make_unique<session::ReadingSession>(options_, dir_.File("data"));
        started->SetFonts(metrics_);
        started->SetPageArea(area);
        return started;
    }
    // A session that loads and counts on threads, as the window's does.
    std::unique_ptr<session::ReadingSession> StartAhead(platform::Rect area = kArea) {
        auto started = Start(area);
        started->SetCountNotifier([this] { ready_.fetch_add(1); });
        return started;
    }
    // Waits for the thread's word, as the window waits for its queued call, and takes
    // what it has ready.
    bool TakeWhenReady(session::ReadingSession& s) {
        for (int i = 0; i < 60000 && ready_.load() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (ready_.exchange(0) == 0) return false;
        return s.TakeCountedPages();
    }
    bool Finish(session::ReadingSession& s) {
        while (s.Counting())
            if (!TakeWhenReady(s)) return false;
        return true;
    }
    static Laid LaidOut(session::ReadingSession& s) {
        Laid laid;
        laid.text.assign(s.Text().begin(), s.Text().end());
        for (const layout::PageEntry& row : s.pageLayout().pages().rows()) laid.starts.push_back(row.start);
        laid.contents = s.Contents();
        return laid;
    }
    static void ExpectSame(const Laid& got, const Laid& expected) {
        EXPECT_TRUE(got.text == expected.text) << "the text differs";
        ASSERT_EQ(got.starts.size(), expected.starts.size());
        EXPECT_TRUE(got.starts == expected.starts) << "the page starts differ";
        ASSERT_EQ(got.contents.size(), expected.contents.size());
        for (std::size_t i = 0; i < got.contents.size(); ++i) {
            EXPECT_EQ(got.contents[i].offset, expected.contents[i].offset) << "heading " << i;
            EXPECT_TRUE(got.contents[i].title == expected.contents[i].title) << "heading " << i;
        }
    }
    // Writes the book of `c` and opens it synchronously; with a place other than the start,
    // leaves it at a page there in the side file. The laid-out result, and the page start
    // of the place.
    std::pair<Laid, std::uint32_t> Synchronous(const Case& c, const std::string& path) {
        options_.Display = c.display;
        options_.SmartCR = c.smartCR;
        options_.Encode = codec::kGb;
        auto reading = Start();
        EXPECT_EQ(reading->Open(path), session::OpenResult::kOpened);
        Laid laid = LaidOut(*reading);
        laid.encode = options_.Encode;
        std::uint32_t place = 0;
        if (c.place != Place::kStart) {
            const std::int32_t pages = reading->pageLayout().pageCount();
            reading->GoToPage(c.place == Place::kMiddle ? pages / 2 : pages - 2);
            place = reading->CurrentPageStart();
        }
        reading->Close(true);
        return {std::move(laid), place};
    }

    static constexpr platform::Rect kArea{0, 0, 240, 294};
    testing_support::TempDir dir_;
    settings::ReaderSettings options_;
    platform::FixedFontMetrics metrics_{8, {16, 16}};
    std::atomic<int> ready_{0};
};

TEST_F(LoadingAhead, TheWholeTextEndsAsTheSynchronousOpenLeavesIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::u16string prose = LongProse(c.chapter);
        if (prose.empty()) GTEST_SKIP() << "debian-reference is not installed";
        const std::vector<std::uint8_t> bytes = Encoded(prose, c.encoding);
        ASSERT_FALSE(bytes.empty());
        const std::string path = dir_.Write("long.txt", bytes);
        const auto [expected, place] = Synchronous(c, path);

        auto reading = StartAhead();
        ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
        ASSERT_TRUE(reading->Loading()) << "the book was decoded at once";
        EXPECT_TRUE(reading->Counting());
        EXPECT_EQ(reading->CurrentPageStart(), place);
        // The pages shown before the text is in are the table's own.
        const auto firstRow = std::find(expected.starts.begin(), expected.starts.end(), place);
        ASSERT_NE(firstRow, expected.starts.end());
        const layout::PageTable& ahead = reading->pageLayout().pages();
        for (std::int32_t page = 0; page < ahead.pageCount() && firstRow + page < expected.starts.end(); ++page)
            EXPECT_EQ(ahead.PageStart(page), firstRow[page]) << "page " << page << " ahead";

        const std::int32_t percentWhileLoading = reading->Progress();
        ASSERT_TRUE(Finish(*reading));
        EXPECT_FALSE(reading->Loading());
        EXPECT_NEAR(percentWhileLoading, reading->Progress(), 1) << "the percent holds when the table comes";
        Laid got = LaidOut(*reading);
        got.encode = options_.Encode;
        ExpectSame(got, expected);
        EXPECT_EQ(got.encode, expected.encode);
        EXPECT_EQ(reading->CurrentPageStart(), place);
        EXPECT_EQ(reading->readingOffset(), place);
        reading->Close(false);
        std::remove(reading->sideFilePath().c_str());
    }
}

// Closing during the load keeps the place read; a relayout during it shows the place in
// the new size and ends with the new size's table; a jump the part does not hold is shown
// once the text is in.
TEST_F(LoadingAhead, ACloseARelayoutOrAJumpDuringTheLoadLeaveNothingStale) {
    const Case c{"GB, portrait, middle", "ch02.zh-cn.html", codec::kGb, 0, 1, Place::kMiddle};
    const std::u16string prose = LongProse(c.chapter);
    if (prose.empty()) GTEST_SKIP() << "debian-reference is not installed";
    const std::string path = dir_.Write("long.txt", Encoded(prose, c.encoding));
    const auto [expected, place] = Synchronous(c, path);

    auto reading = StartAhead();
    ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
    ASSERT_TRUE(reading->Loading());
    reading->Close(true);
    EXPECT_FALSE(reading->IsOpen());
    EXPECT_TRUE(reading->Text().empty());
    ready_.store(0);
    ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
    EXPECT_EQ(reading->CurrentPageStart(), place) << "the close kept the place";

    constexpr platform::Rect kWide{0, 0, 400, 500};
    reading->SetPageArea(kWide);
    reading->RelayoutKeepingPlace();
    EXPECT_TRUE(reading->Loading());
    EXPECT_EQ(reading->CurrentPageStart(), place);
    EXPECT_EQ(reading->pageLayout().geometry().clientRect.right, kWide.right);
    ASSERT_TRUE(Finish(*reading));
    auto wide = Start(kWide);
    ASSERT_EQ(wide->Open(path), session::OpenResult::kOpened);
    ExpectSame(LaidOut(*reading), LaidOut(*wide));
    wide->Close(false);
    reading->Close(false);

    reading = StartAhead();
    ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
    ASSERT_TRUE(reading->Loading());
    const std::uint32_t far = expected.starts[expected.starts.size() / 8];
    reading->GoToOffset(far);
    EXPECT_EQ(reading->readingOffset(), far);
    EXPECT_EQ(reading->CurrentPageStart(), place) << "the part does not hold it yet";
    ASSERT_TRUE(Finish(*reading));
    EXPECT_EQ(reading->CurrentPageStart(), far);
    ExpectSame(LaidOut(*reading), expected);
    reading->Close(false);
}

// A file whose first run is plain ASCII leaves UTF-8 open: the rest settles it. Chinese in
// UTF-8 after it makes the whole UTF-8, and the text is decoded again; in GB it stays GB.
TEST_F(LoadingAhead, TheRestOfTheFileSettlesWhatItsFirstRunLeftOpen) {
    const std::u16string prose = LongProse("ch02.zh-cn.html");
    if (prose.empty()) GTEST_SKIP() << "debian-reference is not installed";
    std::u16string front;
    for (int line = 0; front.size() < (1400u << 10); ++line)
        front += u"Line " + std::u16string(1, static_cast<char16_t>(u'a' + line % 26)) + u" of the front matter.\n";
    for (std::uint32_t encoding : {codec::kUtf8, codec::kGb}) {
        SCOPED_TRACE(encoding);
        const std::string path = dir_.Write("mixed.txt", Encoded(front + prose, encoding));
        const auto [expected, place] = Synchronous({"mixed", "", encoding, 0, 0, Place::kStart}, path);
        EXPECT_EQ(expected.encode, encoding);
        auto reading = StartAhead();
        ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
        ASSERT_TRUE(reading->Loading());
        ASSERT_TRUE(Finish(*reading));
        Laid got = LaidOut(*reading);
        got.encode = options_.Encode;
        ExpectSame(got, expected);
        EXPECT_EQ(got.encode, encoding);
        reading->Close(false);
    }
}

// The side file of a book read on threads keeps the units of its runs. A reopen shows its
// place from them without counting: runs wrong by a thousand units (the file rewritten
// with its size and time kept) put the part shown a thousand units off, and still the text,
// table and place end as the synchronous open leaves them. Once the file's time is not the
// kept one, the runs are not taken.
TEST_F(LoadingAhead, AReopenFindsItsPlaceByTheRunsItsLastOpenKept) {
    const Case c = kCases[3];  // Big5, portrait, middle
    const std::u16string prose = LongProse(c.chapter);
    if (prose.empty()) GTEST_SKIP() << "debian-reference is not installed";
    const std::string path = dir_.Write("long.txt", Encoded(prose, c.encoding));
    const auto [expected, place] = Synchronous(c, path);
    const std::u16string_view atPlace = std::u16string_view(expected.text).substr(place, 200);
    auto shownAtPlace = [&](const session::ReadingSession& s) {
        return std::u16string(s.Text().subspan(place, 200).begin(), s.Text().subspan(place, 200).end());
    };
    auto reopen = [&](bool partRight) {
        ready_.store(0);
        auto reading = StartAhead();
        EXPECT_EQ(reading->Open(path), session::OpenResult::kOpened);
        EXPECT_TRUE(reading->Loading());
        EXPECT_EQ(reading->CurrentPageStart(), place);
        EXPECT_EQ(shownAtPlace(*reading) == atPlace, partRight);
        EXPECT_TRUE(Finish(*reading));
        ExpectSame(LaidOut(*reading), expected);
        EXPECT_EQ(reading->CurrentPageStart(), place);
        reading->Close(false);
    };
    auto sideFile = [&](auto&& use) {
        annotations::AnnotationStore store;
        ASSERT_EQ(store.Open(dir_.File("long.qrm")), annotations::CRecordFile::OpenResult::kOpened);
        use(store);
        store.Close();
    };

    {
        auto reading = StartAhead();
        ASSERT_EQ(reading->Open(path), session::OpenResult::kOpened);
        ASSERT_TRUE(Finish(*reading));
        reading->Close(true);
    }
    book::KeptRuns kept;
    sideFile([&](annotations::AnnotationStore& store) { kept = annotations::ReadKeptRuns(store); });
    ASSERT_GE(kept.units.size(), 3u);
    EXPECT_EQ(std::accumulate(kept.units.begin(), kept.units.end(), std::uint64_t{0}), expected.text.size());
    EXPECT_EQ(kept.encode, c.encoding);
    reopen(true);

    kept.units[0] -= 1000;
    sideFile([&](annotations::AnnotationStore& store) {
        ASSERT_TRUE(annotations::WriteKeptRuns(store, kept));
        ASSERT_TRUE(store.Commit());
    });
    reopen(false);

    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
    reopen(true);
}

}  // namespace
