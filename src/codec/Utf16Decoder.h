#pragma once
// UTF-16 little-endian: two bytes per unit, an odd last byte ignored, every 0xFEFF dropped
// wherever it stands. The line-end rule looks at the previous unit of the file.

#include <cstddef>
#include <cstdint>

#include "codec/DecodeLoop.h"
#include "codec/Decoders.h"
#include "codec/Units.h"

namespace codec {

template <class Sink>
void DecodeUtf16Units(const std::uint8_t* bytes, std::size_t count, DecoderState& state,
                      Sink& out) {
    constexpr std::uint32_t kByteOrderMark = 0xFEFF;
    const std::uint8_t* const end = bytes + (count & ~std::size_t{1});
    const bool mapLoneLf = state.mapLoneLf;
    WithFastSink(out, count / 2, [&](auto& sink) {
        auto local = sink;  // a local, so that its fields stay in registers
        for (const std::uint8_t* at = bytes; at < end; at += 2) {
            const std::uint32_t unit = at[0] | (static_cast<std::uint32_t>(at[1]) << 8);
            if (unit == kByteOrderMark) continue;
            if (!NeedsSelfUnit(unit)) {
                local.Put(static_cast<char16_t>(unit));
                continue;
            }
            const std::uint32_t previous =
                at == bytes ? state.previous : at[-2] | (static_cast<std::uint32_t>(at[-1]) << 8);
            local.Put(SelfUnit(unit, previous, mapLoneLf));
        }
        sink = local;
        return 0;
    });
    if (end != bytes) state.previous = end[-2] | (static_cast<std::uint32_t>(end[-1]) << 8);
}

}  // namespace codec
