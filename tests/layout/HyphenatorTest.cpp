// The hyphenation dictionaries: which file a book's language tag finds (and that no tag
// finds one outside the folder), where the installed patterns cut words, and that a
// dictionary is loaded once and read from several threads alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "layout/HyphenDictionaries.h"
#include "platform/Utf.h"
#include "support/TempDir.h"

namespace {

using layout::HyphenDictionaries;
using testing_support::TempDir;

std::u32string Utf32(std::string_view utf8) {
    std::u32string word;
    const std::u16string units = platform::Utf8ToUtf16(std::string(utf8));
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        word += c;
    }
    return word;
}

// The word with a '-' at each cut the hyphenator offers.
std::string Cut(const layout::Hyphenator& hyphenator, std::string_view word) {
    const std::u32string letters = Utf32(word);
    std::vector<bool> after;
    hyphenator.Points(letters, after);
    std::u16string shown;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        shown += static_cast<char16_t>(letters[i]);  // the words here are all of the BMP
        if (after[i]) shown += u'-';
    }
    return platform::Utf16ToUtf8(shown);
}

TEST(HyphenDictionaries, ATagFindsItsRegionsFileThenItsLanguagesThenItsLikeliestRegions) {
    TempDir dir;
    for (const char* name : {"hyph_fr.dic", "hyph_de_DE.dic", "hyph_en_US.dic", "hyph_en_GB.dic",
                             "hyph_pt_BR.dic", "hyph_pt_PT.dic"})
        dir.Write("dicts/" + std::string(name), "UTF-8\n");
    const HyphenDictionaries dictionaries(dir.File("dicts"));
    const struct {
        const char* tag;
        const char* file;  // "" for none
    } cases[] = {
        {"fr", "hyph_fr.dic"},        {"fr-CA", "hyph_fr.dic"},      {"fr_FR", "hyph_fr.dic"},
        {"de", "hyph_de_DE.dic"},     {"de-AT", "hyph_de_DE.dic"},   {"en", "hyph_en_US.dic"},
        {"en-GB", "hyph_en_GB.dic"},  {"EN-us", "hyph_en_US.dic"},   {"eng", "hyph_en_US.dic"},
        {"fra", "hyph_fr.dic"},       {"pt", "hyph_pt_BR.dic"},      {"pt-PT", "hyph_pt_PT.dic"},
        {" de-CH ", "hyph_de_DE.dic"}, {"en-Latn-US", "hyph_en_US.dic"},
        {"ja", ""},                   {"ru", ""},                    {"", ""},
        {"und", ""},                  {"x-fr", ""},                  {"fr-", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const std::string file = dictionaries.FileFor(c.tag);
        EXPECT_EQ(file.empty() ? "" : std::filesystem::path(file).filename().string(), c.file);
        EXPECT_TRUE(file.empty() || file.rfind(dir.File("dicts/"), 0) == 0) << file;
    }
}

// A book's language is outside input: whatever it says, only a file of the folder is read.
TEST(HyphenDictionaries, NoTagReachesAFileOutsideTheFolder) {
    TempDir dir;
    dir.Write("dicts/hyph_fr.dic", "UTF-8\n");
    for (const char* name : {"hyph_xx.dic", "hyph_.dic", "outside/hyph_fr.dic"})
        dir.Write(name, "UTF-8\n");
    const HyphenDictionaries dictionaries(dir.File("dicts"));
    for (const char* tag : {"../hyph_xx", "..", "../outside/hyph_fr", "fr/../../outside", "/fr",
                            "fr-..", "xx/../..", "fr\n../../etc/passwd", "fr%2F..", ".", "fr-FR/.."}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(dictionaries.FileFor(tag), "");
        EXPECT_EQ(dictionaries.For(tag), nullptr);
    }
}

TEST(Hyphenator, TheInstalledPatternsCutWordsWithTwoLettersOrMoreOnEachSide) {
    const struct {
        const char* language;
        const char* word;
        const char* cut;
    } cases[] = {
        {"fr", "hyphénation", "hy-phé-na-tion"},
        {"fr", "extraordinaire", "ex-tra-or-di-naire"},
        {"fr", "été", "été"},
        // The German patterns are in ISO 8859-1.
        {"de", "größer", "grö-ßer"},
        {"de", "silbentrennung", "sil-ben-tren-nung"},
        {"de", "dvořák", "dvořák"},  // ř is not in ISO 8859-1
        // The English ones keep three letters after a cut.
        {"en", "hyphenation", "hy-phen-ation"},
        {"en", "computer", "com-puter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto hyphenator = HyphenDictionaries::Installed().For(c.language);
        ASSERT_NE(hyphenator, nullptr) << c.language;
        EXPECT_GE(hyphenator->LeftMin(), 2);
        EXPECT_GE(hyphenator->RightMin(), 2);
        EXPECT_EQ(Cut(*hyphenator, c.word), c.cut);
    }
}

// The old German orthography's "Schiffahrt" is cut "Schiff-fahrt": a cut that changes the
// letters is not one the layout can draw.
TEST(Hyphenator, ACutThatRespellsTheWordIsLeftOut) {
    TempDir dir;
    dir.Write("hyph_xx.dic", "UTF-8\nLEFTHYPHENMIN 2\nRIGHTHYPHENMIN 2\nn1g\nf1f/ff=f,1,2\n");
    const auto hyphenator = HyphenDictionaries(dir.Path()).For("xx");
    ASSERT_NE(hyphenator, nullptr);
    EXPECT_EQ(Cut(*hyphenator, "schiffahrt"), "schiffahrt");
    EXPECT_EQ(Cut(*hyphenator, "singing"), "sin-ging");
}

TEST(Hyphenator, AFileThatIsNoDictionaryOrOfAnUnknownEncodingHyphenatesNothing) {
    TempDir dir;
    dir.Write("hyph_aa.dic", "NO-SUCH-CHARSET\nn1g\n");
    dir.Write("hyph_bb.dic", "");
    std::filesystem::create_directories(dir.File("hyph_cc.dic"));
    const HyphenDictionaries dictionaries(dir.Path());
    for (const char* tag : {"aa", "bb", "cc"}) EXPECT_EQ(dictionaries.For(tag), nullptr) << tag;
}

TEST(HyphenDictionaries, AFileIsLoadedOnceAndCutsAlikeFromEveryThread) {
    const HyphenDictionaries& installed = HyphenDictionaries::Installed();
    const auto french = installed.For("fr");
    ASSERT_NE(french, nullptr);
    // hyph_fr_FR.dic and hyph_fr.dic are the same file.
    EXPECT_EQ(installed.For("fr-FR"), french);
    EXPECT_EQ(installed.For("fr_CA"), french);
    EXPECT_NE(installed.For("en"), french);

    const std::vector<std::string> words = {"hyphénation", "extraordinaire", "intégrité",
                                            "procédure", "automatiquement", "informations"};
    std::vector<std::string> alone;
    for (const std::string& word : words) alone.push_back(Cut(*french, word));
    std::vector<std::vector<std::string>> seen(4);
    std::vector<std::thread> threads;
    for (auto& mine : seen)
        threads.emplace_back([&] {
            const auto shared = HyphenDictionaries::Installed().For("fr");
            for (int round = 0; round < 200; ++round)
                for (const std::string& word : words) mine.push_back(Cut(*shared, word));
        });
    for (std::thread& thread : threads) thread.join();
    for (const auto& mine : seen)
        for (std::size_t i = 0; i < mine.size(); ++i) ASSERT_EQ(mine[i], alone[i % words.size()]);
}

}  // namespace
