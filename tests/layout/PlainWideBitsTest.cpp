// Pagination's bit table of plain ideographs is the test it stands for, unit by unit.

#include <gtest/gtest.h>

#include "layout/Tokenizer.h"

namespace {

TEST(PlainWideBits, EveryUnitAsIsPlainWideWithAndWithoutCommasWatched) {
    for (bool watchCommas : {false, true}) {
        const layout::detail::PlainWideBits& bits = layout::detail::PlainWideInPagination(watchCommas);
        int differences = 0;
        for (std::uint32_t c = 0; c < 0x10000; ++c) {
            const char16_t unit = static_cast<char16_t>(c);
            if (layout::detail::TestUnit(bits, unit) != layout::detail::IsPlainWide(unit, watchCommas, true))
                ADD_FAILURE() << "unit " << std::hex << c << (watchCommas ? " watching commas" : "")
                              << (++differences > 5 ? " (and more)" : "");
            if (differences > 5) break;
        }
    }
}

}  // namespace
