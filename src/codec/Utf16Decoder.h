#pragma once
// UTF-16 little-endian: two bytes per unit, an odd last byte ignored, every 0xFEFF dropped
// wherever it stands. The line-end rule looks at the previous unit of the file.

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Units.h"

namespace codec {

template <class Sink>
void DecodeUtf16Units(const std::uint8_t* bytes, std::size_t count, DecoderState& state,
                      Sink& out) {
    constexpr std::uint32_t kByteOrderMark = 0xFEFF;
    std::uint32_t previous = state.previous;
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        const std::uint32_t unit = bytes[i] | (static_cast<std::uint32_t>(bytes[i + 1]) << 8);
        if (unit != kByteOrderMark) out.Put(SelfUnit(unit, previous, state.mapLoneLf));
        previous = unit;
    }
    state.previous = previous;
}

}  // namespace codec
