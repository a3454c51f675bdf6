// The link history: most recent first, bounded with the oldest dropped, and Return's
// re-push of what Last Link took.

#include <gtest/gtest.h>

#include "navigation/LinkHistory.h"

namespace {

using navigation::LinkHistory;

TEST(LinkHistory, PopsMostRecentFirstAndNothingWhenEmpty) {
    LinkHistory history;
    history.Push(100, 1);
    history.Push(200, 2);
    auto top = history.Pop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->position(), 200u);
    EXPECT_EQ(top->chapter(), 2u);
    // Only two entries were pushed, so this pop takes the last one and the next must come back
    // empty.
    EXPECT_EQ(history.Pop()->position(), 100u);
    EXPECT_FALSE(history.Pop());
    EXPECT_EQ(history.Count(), 0u);
}

TEST(LinkHistory, A101stPushDropsTheOldestEntry) {
    LinkHistory history;
    // Runs 101 times, one more than the default capacity, with positions 0 to 1000.
    for (std::uint32_t i = 0; i <= 100; ++i) history.Push(i * 10, i);
    EXPECT_EQ(history.Count(), 100u);
    std::optional<annotations::LinkRecord> last;
    // Pops run from newest to oldest, so the hundredth yields the oldest entry still held.
    for (int i = 0; i < 100; ++i) last = history.Pop();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->position(), 10u);  // the second push's origin; the first is gone
    EXPECT_FALSE(history.Pop());
}

TEST(LinkHistory, RePushPutsTheLastPoppedEntryBackOnTop) {
    LinkHistory history;
    history.Push(100, 1);
    history.Push(200, 2);
    // The result is discarded on purpose: the history itself has to remember what it popped.
    history.Pop();
    history.RePush();
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.entries().front().position(), 200u);
    EXPECT_EQ(history.entries().front().chapter(), 2u);
}

TEST(LinkHistory, AppendKeepsStoredOrderAndStopsAtTheCapacity) {
    LinkHistory history(2);
    // Make takes the position as its second argument, while Push takes it first.
    history.Append(annotations::LinkRecord::Make(1, 10));
    history.Append(annotations::LinkRecord::Make(2, 20));
    history.Append(annotations::LinkRecord::Make(3, 30));
    ASSERT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.entries()[0].position(), 10u);
    EXPECT_EQ(history.entries()[1].position(), 20u);
    // A push into a full history still goes in front and drops the entry at the back, here 20,
    // whereas the third Append above was ignored.
    history.Push(40, 4);
    EXPECT_EQ(history.entries()[0].position(), 40u);
    EXPECT_EQ(history.entries()[1].position(), 10u);
}

}  // namespace
