/*
 * Checks that a collection gathers the offsets of a text in a chapter, up to a fixed limit, and
 * keeps both the list and the text between calls. The fixture owns one chapter text and one
 * collection; a test fills the text, runs Collect and reads back the outcome, the hits and the
 * stored text. Lines is handed the chapter again, so the text must still be the one that was
 * collected from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/Collection.h"
#include "search/ContextLine.h"
#include "support/LayoutFixture.h"

namespace {

using search::CollectOutcome;

// Each copy is ten units long with "needle" at its offset 2, so occurrence i starts at 10 * i + 2.
std::u16string Occurrences(std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) text += u"a needle, ";
    return text;
}

class CollectionTest : public ::testing::Test {
protected:
    CollectOutcome Collect(std::u16string_view typed) {
        return collection.Collect({text.data(), text.size()}, typed);
    }
    std::vector<std::uint32_t> Hits() const {
        return {collection.hits().begin(), collection.hits().end()};
    }

    std::u16string text;
    search::Collection collection;
};

TEST_F(CollectionTest, FourHundredOfFourHundredAndFifty) {
    text = Occurrences(450);
    EXPECT_EQ(Collect(u"NEEDLE"), CollectOutcome::Found);
    ASSERT_EQ(collection.hits().size(), search::kMaxCollectHits);
    for (std::size_t i = 0; i < search::kMaxCollectHits; ++i) ASSERT_EQ(collection.hits()[i], 10 * i + 2);
    std::vector<std::u16string> lines = collection.Lines({text.data(), text.size()});
    ASSERT_EQ(lines.size(), search::kMaxCollectHits);
    EXPECT_EQ(lines[399], search::ContextLine({text.data(), text.size()}, 3992));
    EXPECT_EQ(collection.text(), u"NEEDLE");
}

TEST_F(CollectionTest, OccurrencesDoNotOverlapAndFollowTheSearchRules) {
    // After "aa" at 0 and 2 a single "a" is left at 4, so there is no third pair. The colour code
    // takes units 8 to 11 and splits the first "word"; "rd " fills 12 to 14, which puts the whole
    // one at 15.
    text = u"aaaaa wo" + testing_support::FontColor(0x00FF) + u"rd word";
    EXPECT_EQ(Collect(u"aa"), CollectOutcome::Found);
    EXPECT_EQ(Hits(), (std::vector<std::uint32_t>{0, 2}));
    EXPECT_EQ(Collect(u"Word"), CollectOutcome::Found);
    EXPECT_EQ(Hits(), (std::vector<std::uint32_t>{15}));
}

TEST_F(CollectionTest, NothingFoundEmptiesTheListAnEmptyTextKeepsIt) {
    text = Occurrences(3);
    Collect(u"needle");
    EXPECT_EQ(Collect(u""), CollectOutcome::EmptyText);
    EXPECT_EQ(collection.hits().size(), 3u);
    EXPECT_EQ(collection.text(), u"");
    EXPECT_EQ(Collect(u"thread"), CollectOutcome::NotFound);
    EXPECT_TRUE(collection.hits().empty());
    EXPECT_EQ(collection.text(), u"thread");  // as typed, for the message
}

TEST_F(CollectionTest, KeptUntilClearedAndOnlyRowsItHoldsAreChosen) {
    text = Occurrences(2);
    Collect(u"needle");
    EXPECT_EQ(collection.HitAt(1), 12u);
    EXPECT_EQ(collection.HitAt(2), std::nullopt);
    collection.Clear();
    EXPECT_TRUE(collection.hits().empty());
    EXPECT_EQ(collection.HitAt(0), std::nullopt);
    EXPECT_EQ(collection.text(), u"needle");
}

TEST_F(CollectionTest, TheTextIsCutToWhatTheEditBoxHolds) {
    collection.SetText(std::u16string(search::kMaxCollectText + 5, u'x'));
    EXPECT_EQ(collection.text().size(), search::kMaxCollectText);
}

}  // namespace
