#pragma once
// Big5: a byte below 0x89 stands for itself (0x80..0x88 too); any other byte leads a pair.
// A pair that turns out not to be one (0xFF, or a second byte outside 0x40..0x7E and
// 0xA1..0xFE) yields 0xFFFF for its first byte, and decoding resumes at the second.

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Tables.h"
#include "codec/Units.h"

namespace codec {

struct Big5Decoder {
    static bool StandsForItself(std::uint32_t byte) { return byte < 0x89; }

    template <class Sink>
    std::size_t Sequence(const std::uint8_t* bytes, std::size_t available, Sink& out) const {
        const std::uint8_t* at = bytes;
        const std::uint8_t* const last = bytes + available - 1;  // a pair needs two bytes
        while (at < last && !StandsForItself(at[0])) {
            if (IsPair(at[0], at[1])) [[likely]] {
                out.Put(Big5TableUnit(at[0], at[1]));
                at += 2;
            } else {
                out.Put(kUnmapped);
                ++at;
            }
        }
        return static_cast<std::size_t>(at - bytes);
    }

    template <class Sink>
    void Step(std::uint8_t byte, DecoderState& state, Sink& out) const {
        if (state.state != 0 && IsPair(state.lead, byte)) {
            out.Put(Big5TableUnit(state.lead, byte));
            state.state = 0;
        } else if (state.state != 0) {
            out.Put(kUnmapped);
            state.state = 0;
            Step(byte, state, out);
            return;
        } else if (StandsForItself(byte)) {
            out.Put(SelfUnit(byte, state.previous, state.mapLoneLf));
        } else {
            state.lead = byte;
            state.state = 1;
        }
        state.previous = byte;
    }

private:
    static bool IsPair(std::uint32_t lead, std::uint32_t trail) {
        return ((kBig5Rows[lead] | kBig5Cells[trail]) & kNoPart) == 0;
    }
};

}  // namespace codec
