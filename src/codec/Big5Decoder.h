#pragma once
// Big5: a byte below 0x89 stands for itself (0x80..0x88 too); any other byte leads a pair
// whose second byte is always consumed, valid or not.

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
            out.Put(Big5TableUnit(at[0], at[1]));
            at += 2;
        }
        return static_cast<std::size_t>(at - bytes);
    }

    template <class Sink>
    void Step(std::uint8_t byte, DecoderState& state, Sink& out) const {
        if (state.state != 0) {
            out.Put(Big5TableUnit(state.lead, byte));
            state.state = 0;
        } else if (StandsForItself(byte)) {
            out.Put(SelfUnit(byte, state.previous, state.mapLoneLf));
        } else {
            state.lead = byte;
            state.state = 1;
        }
        state.previous = byte;
    }
};

}  // namespace codec
