// The texts a window's chapter book converts ahead on a thread for its searches are what
// converting each chapter gives: over Debian's manual, every occurrence of a set of words
// is where a book converting its chapters finds it, and every chapter is as long.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "formats/EpubBook.h"
#include "search/TextSearch.h"
#include "search/UpperCase.h"
#include "session/WholeBookText.h"
#include "support/EpubWriter.h"
#include "support/TempDir.h"

namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::uint32_t> Hits(const session::WholeBookText& whole, std::u16string_view word) {
    const std::u16string pattern = search::UpperCase(word);
    std::vector<std::uint32_t> hits;
    for (std::optional<std::uint32_t> at = search::SearchForward(whole.units, 0, pattern); at;
         at = search::SearchForward(whole.units, *at + 1, pattern))
        hits.push_back(*at);
    return hits;
}

TEST(KeptTexts, SearchesFindWhatConvertingTheChaptersFinds) {
    epub_testing::EpubFixture manual;
    for (int n = 1; n <= 12; ++n) {
        const std::string name = (n < 10 ? "ch0" : "ch") + std::to_string(n) + ".en.html";
        const std::filesystem::path source = "/usr/share/debian-reference/" + name;
        if (!std::filesystem::exists(source)) GTEST_SKIP() << "debian-reference-en is not installed";
        manual.chapters.push_back({name, FileText(source), "Chapter " + std::to_string(n)});
    }
    testing_support::TempDir dir;
    const std::string path = dir.File("manual.epub");
    ASSERT_TRUE(epub_testing::WriteEpub(path, manual));
    std::unique_ptr<formats::EpubBook> ahead, converting;
    ASSERT_EQ(formats::EpubBook::Open(path, {}, ahead), formats::EpubOpen::kOpened);
    ASSERT_EQ(formats::EpubBook::Open(path, {}, converting), formats::EpubOpen::kOpened);
    const std::uint32_t last = ahead->ChapterCount() - 1;
    ahead->WorkAhead({});
    for (int wait = 0; wait < 60000 && !ahead->KeptText(last); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(ahead->KeptText(last));

    std::u16string text;
    for (std::uint32_t chapter = 0; chapter <= last; ++chapter) {
        converting->ChapterText(chapter, text);
        EXPECT_EQ(ahead->KeptText(chapter)->size(), text.size()) << chapter;
    }
    const session::WholeBookText kept = session::JoinChapters(*ahead);
    const session::WholeBookText converted = session::JoinChapters(*converting);
    EXPECT_EQ(kept.chapterStarts, converted.chapterStarts);
    for (const std::u16string_view word : {u"debian", u"apt-get install", u"/etc/", u"The", u"nowhere at all"}) {
        SCOPED_TRACE(std::string(word.begin(), word.end()));
        const std::vector<std::uint32_t> hits = Hits(converted, word);
        EXPECT_EQ(Hits(kept, word), hits);
        if (word != u"nowhere at all") EXPECT_FALSE(hits.empty());
    }
}

}  // namespace
