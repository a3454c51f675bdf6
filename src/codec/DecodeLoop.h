#pragma once
// Drives a decoder over a run of bytes. A decoder has two halves that agree byte for byte:
//   Step(byte, state, sink)  the state machine, one byte at a time, in any state;
//   StandsForItself(byte) and Sequence(bytes, available, sink) -> consumed, the fast half
//       used between characters: a byte that stands for itself becomes its own unit here,
//       and Sequence decodes the whole sequences that follow from a byte that does not,
//       stopping before one the run does not hold entirely or an unusual one, which it
//       leaves to Step (it returns 0 when that is the first).

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Units.h"

namespace codec {

// From state 0: whole characters while they last; returns the bytes consumed. The byte
// before an LF is looked up only when an LF (or another control) comes, which keeps the
// loop short.
template <class Decoder, class Sink>
std::size_t DecodeCharacters(const Decoder& decoder, const std::uint8_t* bytes,
                             std::size_t count, DecoderState& state, Sink& sink) {
    Sink out = sink;  // a local, so that its fields stay in registers
    const std::uint8_t* at = bytes;
    const std::uint8_t* const end = bytes + count;
    const bool mapLoneLf = state.mapLoneLf;
    while (at < end) {
        const std::uint32_t byte = *at;
        if (decoder.StandsForItself(byte)) {
            char16_t unit = static_cast<char16_t>(byte);
            if (NeedsSelfUnit(byte)) [[unlikely]] {
                unit = SelfUnit(byte, at == bytes ? state.previous : at[-1], mapLoneLf);
            }
            out.Put(unit);
            ++at;
            continue;
        }
        const std::size_t used = decoder.Sequence(at, static_cast<std::size_t>(end - at), out);
        if (used == 0) [[unlikely]] break;
        at += used;
    }
    sink = out;
    if (at != bytes) state.previous = at[-1];
    return static_cast<std::size_t>(at - bytes);
}

// A TextSink without the capacity test, for a run the room is known to hold.
struct UncheckedSink {
    char16_t* next;

    void Put(char16_t unit) { *next++ = unit; }
};

// Runs `decode(sink)` for a run that stores at most `maxUnits` units: on a sink without
// the capacity test when `out` has room for them all, else on `out` itself.
template <class Sink, class Decode>
auto WithFastSink(Sink& out, std::size_t /*maxUnits*/, Decode decode) {
    return decode(out);
}

template <class Decode>
auto WithFastSink(TextSink& out, std::size_t maxUnits, Decode decode) {
    if (out.length >= out.capacity || out.capacity - out.length - 1 < maxUnits) {
        return decode(out);
    }
    UncheckedSink fast{out.data + out.length};
    const auto result = decode(fast);
    out.length = static_cast<std::size_t>(fast.next - out.data);
    return result;
}

template <class Decoder, class Sink>
void DecodeWith(const Decoder& decoder, const std::uint8_t* bytes, std::size_t count,
                DecoderState& state, Sink& out) {
    std::size_t i = 0;
    while (i < count) {
        if (state.state == 0) {
            // Between characters no decoder stores more units than it consumes bytes.
            i += WithFastSink(out, count - i, [&](auto& sink) {
                return DecodeCharacters(decoder, bytes + i, count - i, state, sink);
            });
            if (i == count) return;
        }
        decoder.Step(bytes[i++], state, out);
    }
}

}  // namespace codec
