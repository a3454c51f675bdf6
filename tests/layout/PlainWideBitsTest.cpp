// Pagination's bit table of plain ideographs is the test it stands for, unit by unit.

#include <gtest/gtest.h>

#include "layout/LineBreaking.h"
#include "layout/Tokenizer.h"

namespace {

using layout::detail::MarksWatched;

bool Plain(char16_t unit, bool watchCommas, MarksWatched marks) {
    if (marks != MarksWatched::None && layout::IsOpeningBracket(unit)) return false;
    if (marks == MarksWatched::All && layout::IsClosingMark(unit)) return false;
    return layout::detail::IsPlainWide(unit, watchCommas);
}

TEST(PlainWideBits, EveryUnitAsIsPlainWideWithAndWithoutCommasWatchedAndLineBreakingRules) {
    for (MarksWatched marks : {MarksWatched::None, MarksWatched::Openers, MarksWatched::All}) {
        for (bool watchCommas : {false, true}) {
            const layout::detail::PlainWideBits& bits =
                layout::detail::PlainWideInPagination(watchCommas, marks);
            // Counted anew for each table. The sixth difference is reported with "(and more)" and
            // ends the scan, so a broken table does not print thousands of failures.
            int differences = 0;
            // The counter is wider than a unit, because a 16-bit one would wrap after 0xFFFF and
            // never end the loop.
            for (std::uint32_t c = 0; c < 0x10000; ++c) {
                const char16_t unit = static_cast<char16_t>(c);
                if (layout::detail::TestUnit(bits, unit) != Plain(unit, watchCommas, marks))
                    ADD_FAILURE() << "unit " << std::hex << c << (watchCommas ? " watching commas" : "")
                                  << " marks watched " << static_cast<int>(marks)
                                  << (++differences > 5 ? " (and more)" : "");
                if (differences > 5) break;
            }
        }
    }
}

}  // namespace
