/*
 * Maps an encoding value to its decoder at compile-time sink type, so storing text and counting it
 * run the same code. State and modes belong to the caller and carry over from one run to the next.
 */
#pragma once
// The one place that picks the decoder of an Encode value, for decoding and for counting.

#include <cstddef>
#include <cstdint>

#include "codec/Big5Decoder.h"
#include "codec/DecodeLoop.h"
#include "codec/Decoders.h"
#include "codec/EucJpDecoder.h"
#include "codec/GbDecoder.h"
#include "codec/ShiftJisDecoder.h"
#include "codec/Utf16Decoder.h"
#include "codec/Utf8Decoder.h"

namespace codec {

template <class Sink>
void DecodeAny(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count,
               DecoderState& state, JisModes& modes, Sink& out) {
    switch (encoding) {
    case kBig5:
        DecodeWith(Big5Decoder{}, bytes, count, state, out);
        return;
    case kGb:
        DecodeWith(GbDecoder{}, bytes, count, state, out);
        return;
    // UTF-16 goes by units, not bytes, so it bypasses DecodeWith and its Step and Sequence halves.
    case kUtf16:
        DecodeUtf16Units(bytes, count, state, out);
        return;
    case kShiftJis:
        // Only this decoder takes the modes: CountChars hands in a copy, DecodeBytes the
        // process-wide ones.
        DecodeWith(ShiftJisDecoder{modes}, bytes, count, state, out);
        return;
    case kEucJp:
        DecodeWith(EucJpDecoder{}, bytes, count, state, out);
        return;
    case kUtf8:
        DecodeWith(Utf8Decoder{}, bytes, count, state, out);
        return;
    // Nothing is stored and the state stays as it was, so CountChars gives 0 here.
    default:
        return;
    }
}

}  // namespace codec
