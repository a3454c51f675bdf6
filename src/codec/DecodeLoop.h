#pragma once
// Drives a decoder over a run of bytes. A decoder has two halves that agree byte for byte:
//   Step(byte, state, sink)  the state machine, one byte at a time, in any state;
//   StandsForItself(byte) and Sequence(bytes, available, sink) -> consumed, the fast half
//       used between characters: a byte that stands for itself becomes its own unit here,
//       and Sequence decodes one whole sequence from its first byte, or returns 0 to leave
//       a sequence that the run does not hold entirely, or an unusual one, to Step.

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Units.h"

namespace codec {

// From state 0: whole characters while they last; returns the bytes consumed.
template <class Decoder, class Sink>
std::size_t DecodeCharacters(const Decoder& decoder, const std::uint8_t* bytes,
                             std::size_t count, DecoderState& state, Sink& out) {
    std::size_t i = 0;
    std::uint32_t previous = state.previous;
    while (i < count) {
        const std::uint32_t byte = bytes[i];
        if (decoder.StandsForItself(byte)) {
            out.Put(SelfUnit(byte, previous, state.mapLoneLf));
            previous = byte;
            ++i;
            continue;
        }
        const std::size_t used = decoder.Sequence(bytes + i, count - i, out);
        if (used == 0) break;
        i += used;
        previous = bytes[i - 1];
    }
    state.previous = previous;
    return i;
}

template <class Decoder, class Sink>
void DecodeWith(const Decoder& decoder, const std::uint8_t* bytes, std::size_t count,
                DecoderState& state, Sink& out) {
    std::size_t i = 0;
    while (i < count) {
        if (state.state == 0) {
            i += DecodeCharacters(decoder, bytes + i, count - i, state, out);
            if (i == count) return;
        }
        decoder.Step(bytes[i++], state, out);
    }
}

}  // namespace codec
