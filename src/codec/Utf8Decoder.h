#pragma once
// UTF-8 for any bytes: each byte that cannot begin or continue a sequence gives U+FFFD
// (a broken sequence gives one U+FFFD and the byte that broke it starts afresh), and code
// points beyond the BMP become surrogate pairs. A sequence may span two runs.

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Units.h"
#include "codec/Utf8Sequence.h"

namespace codec {

struct Utf8Decoder {
    static constexpr char16_t kReplacement = 0xFFFD;

    static bool StandsForItself(std::uint32_t byte) { return byte < 0x80; }

    template <class Sink>
    std::size_t Sequence(const std::uint8_t* bytes, std::size_t available, Sink& out) const {
        if ((bytes[0] & 0xF0) == 0xE0) return ThreeByteRun(bytes, available, out);
        const Utf8Lead lead = ClassifyUtf8Lead(bytes[0]);
        const auto length = static_cast<std::size_t>(lead.continuations) + 1;
        if (lead.continuations <= 0 || available < length) return 0;
        if (bytes[1] < lead.lower || bytes[1] > lead.upper) return 0;
        char32_t codePoint = lead.bits;
        for (std::size_t k = 1; k < length; ++k) {
            if (!IsUtf8Continuation(bytes[k])) return 0;
            codePoint = (codePoint << 6) | (bytes[k] & 0x3F);
        }
        PutCodePoint(codePoint, out);
        return length;
    }

    // state.state counts the continuation bytes still expected, state.lead holds the code
    // point so far and state.pending the range of the next byte (lower | upper << 8).
    template <class Sink>
    void Step(std::uint8_t byte, DecoderState& state, Sink& out) const {
        if (state.state == 0) {
            Start(byte, state, out);
        } else if (byte < (state.pending & 0xFF) || byte > (state.pending >> 8)) {
            out.Put(kReplacement);
            state.state = 0;
            Start(byte, state, out);
        } else {
            state.lead = (state.lead << 6) | (byte & 0x3F);
            state.pending = kAnyContinuation;
            if (--state.state == 0) PutCodePoint(state.lead, out);
        }
        state.previous = byte;
    }

private:
    // Most of a CJK text, so the run of them is decoded here at once: two continuation
    // bytes, a code point of at least U+0800 that is no surrogate. Returns the bytes
    // consumed; a sequence that is not such is left to the caller.
    template <class Sink>
    static std::size_t ThreeByteRun(const std::uint8_t* bytes, std::size_t available,
                                    Sink& out) {
        std::size_t used = 0;
        while (available - used >= 3 && (bytes[used] & 0xF0) == 0xE0) {
            const std::uint32_t second = bytes[used + 1] ^ 0x80;
            const std::uint32_t third = bytes[used + 2] ^ 0x80;
            const std::uint32_t codePoint = ((bytes[used] & 0x0F) << 12) | (second << 6) | third;
            if ((second | third) >= 0x40 || codePoint < 0x800 ||
                (codePoint & 0xF800) == 0xD800) [[unlikely]] {
                break;
            }
            out.Put(static_cast<char16_t>(codePoint));
            used += 3;
        }
        return used;
    }

    static constexpr std::uint32_t kAnyContinuation = 0x80 | (0xBF << 8);

    template <class Sink>
    void Start(std::uint8_t byte, DecoderState& state, Sink& out) const {
        const Utf8Lead lead = ClassifyUtf8Lead(byte);
        if (lead.continuations == 0) {
            out.Put(SelfUnit(byte, state.previous, state.mapLoneLf));
        } else if (lead.continuations < 0) {
            out.Put(kReplacement);
        } else {
            state.state = lead.continuations;
            state.lead = lead.bits;
            state.pending = lead.lower | (static_cast<std::uint32_t>(lead.upper) << 8);
        }
    }
};

}  // namespace codec
