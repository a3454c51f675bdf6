// Arbitrary chapter text, inline codes and all, searched both ways and collected, with the
// first byte choosing the pattern's length and the next two the starting offset. Besides
// the sanitizers' verdict on reads, it checks what must hold for any text: a match lies
// inside the text and the bounds asked for, holds no barrier unit and equals the pattern;
// the collection is in text order without overlaps; each context line is short.
// Seeds (fuzz/seeds/search, written by hand): the length byte, two offset bytes, the
// pattern and then the text, both UTF-16LE, with a colour code, a link and a joined line.
// The seeds named by hash were grown from them by fuzzing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "search/Barrier.h"
#include "search/Collection.h"
#include "search/ContextLine.h"
#include "search/TextSearch.h"
#include "search/UpperCase.h"

namespace {

constexpr std::size_t kHeaderBytes = 3;

std::u16string Units(const std::uint8_t* data, std::size_t size) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    return units;
}

void CheckMatch(std::u16string_view text, std::uint32_t at, std::u16string_view pattern) {
    REQUIRE(at + pattern.size() <= text.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        REQUIRE(search::BarrierLength(text[at + k]) == 0);
        REQUIRE(search::FoldTextUnit(text[at + k]) == pattern[k]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    std::size_t patternUnits = 1 + data[0] % 8;
    std::uint32_t at = data[1] | (data[2] << 8);
    std::size_t patternBytes = std::min(size - kHeaderBytes, 2 * patternUnits);
    std::u16string pattern = search::UpperCase(Units(data + kHeaderBytes, patternBytes));
    std::u16string text = Units(data + kHeaderBytes + patternBytes, size - kHeaderBytes - patternBytes);
    std::span<const char16_t> units(text.data(), text.size());

    if (auto found = search::SearchForward(units, at, pattern)) {
        REQUIRE(*found >= at);
        CheckMatch(text, *found, pattern);
    }
    if (auto found = search::SearchBackward(units, at, pattern)) {
        REQUIRE(*found + pattern.size() <= at);
        CheckMatch(text, *found, pattern);
    }

    search::Collection collection;
    collection.Collect(units, pattern);
    std::uint32_t next = 0;
    for (std::uint32_t hit : collection.hits()) {
        REQUIRE(hit >= next);
        CheckMatch(text, hit, search::UpperCase(collection.text()));
        next = hit + static_cast<std::uint32_t>(search::UpperCase(collection.text()).size());
        REQUIRE(search::ContextLine(units, hit).size() <= 30);
    }
    REQUIRE(collection.hits().size() <= search::kMaxCollectHits);
    REQUIRE(search::ContextLine(units, at).size() <= 30);
    return 0;
}
