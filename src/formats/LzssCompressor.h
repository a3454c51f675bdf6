#pragma once
// Compresses bytes into the LZSS stream of packaged chapters (see LzssParameters.h), which
// LzssExpander turns back into the same bytes. Greedy matching over hash chains of three-byte
// prefixes, inside the window the expander keeps.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "formats/LzssParameters.h"

namespace formats {

class LzssCompressor {
public:
    std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> input);

private:
    struct Match {
        std::size_t length = 0;
        std::size_t from = 0;  // position in the input
    };

    Match LongestMatch(std::size_t at) const;
    void Insert(std::size_t at);
    void PutLiteral(std::uint8_t byte);
    void PutMatch(const Match& match);
    void StartItem();

    std::span<const std::uint8_t> input_;
    std::vector<std::int32_t> heads_;                  // by prefix hash: latest position, or −1
    std::array<std::int32_t, lzss::kWindow> older_{};  // by position: the one before it
    std::vector<std::uint8_t> out_;
    std::size_t flagsAt_ = 0;
    std::size_t items_ = lzss::kItemsPerFlag;  // items under the current flag byte
};

}  // namespace formats
