#pragma once
// "Chinese (GB)": GBK pairs, GB 2312 among them, and GB 18030 four-byte sequences. A byte
// below 0x81 stands for itself (a lone 0x80 too); any other byte leads a sequence. A
// second byte 0x30..0x39 makes it a four-byte sequence. A sequence that turns out not to
// be one (0xFF as its first byte, a second byte outside 0x30..0x39, 0x40..0x7E and
// 0x80..0xFE, a third outside 0x81..0xFE or a fourth outside 0x30..0x39) yields 0xFFFF for
// its first byte, and decoding resumes at the byte that did not fit: a broken sequence
// never swallows the text after it.

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Tables.h"
#include "codec/Units.h"

namespace codec {

struct GbDecoder {
    static bool StandsForItself(std::uint32_t byte) { return byte < 0x81; }

    template <class Sink>
    std::size_t Sequence(const std::uint8_t* bytes, std::size_t available, Sink& out) const {
        const std::uint8_t* at = bytes;
        const std::uint8_t* const end = bytes + available;
        while (end - at >= 2 && !StandsForItself(at[0])) {
            // A pair of the table first: a four-byte second byte has no cell.
            const std::uint32_t index = kGbkRows[at[0]] + kGbkCells[at[1]];
            if (index < kGbkTableSize) [[likely]] {
                out.Put(GbkTable[index]);
                at += 2;
            } else if (!StartsFourBytes(at[0], at[1])) {
                out.Put(kUnmapped);
                at += IsPair(at[0], at[1]) ? 2 : 1;
            } else if (end - at < 4) {
                break;
            } else if (IsThirdByte(at[2]) && IsFourthByte(at[3])) {
                PutCodePoint(FourByteCodePoint(at[0], at[1], at[2], at[3]), out);
                at += 4;
            } else {
                out.Put(kUnmapped);
                at += IsThirdByte(at[2]) ? 3 : 2;
            }
        }
        return static_cast<std::size_t>(at - bytes);
    }

    // Sequence states: 1 after the lead, 2 after a four-byte second byte, 3 after the third.
    template <class Sink>
    void Step(std::uint8_t byte, DecoderState& state, Sink& out) const {
        switch (state.state) {
        case 0:
            if (StandsForItself(byte)) {
                out.Put(SelfUnit(byte, state.previous, state.mapLoneLf));
            } else {
                state.lead = byte;
                state.state = 1;
            }
            break;
        case 1:
            if (StartsFourBytes(state.lead, byte)) {
                state.pending = byte;
                state.state = 2;
            } else if (IsPair(state.lead, byte)) {
                out.Put(GbkTableUnit(state.lead, byte));
                state.state = 0;
            } else {
                return Resume(byte, state, out);
            }
            break;
        case 2:
            if (!IsThirdByte(byte)) return Resume(byte, state, out);
            state.pending = (state.pending << 8) | byte;
            state.state = 3;
            break;
        default:
            if (!IsFourthByte(byte)) return Resume(byte, state, out);
            PutCodePoint(FourByteCodePoint(state.lead, state.pending >> 8, state.pending & 0xFF, byte), out);
            state.state = 0;
            break;
        }
        state.previous = byte;
    }

private:
    // The sequence broke at `byte`: 0xFFFF for it, and `byte` starts afresh.
    template <class Sink>
    void Resume(std::uint8_t byte, DecoderState& state, Sink& out) const {
        out.Put(kUnmapped);
        state.state = 0;
        Step(byte, state, out);
    }
    static bool IsPair(std::uint32_t lead, std::uint32_t trail) {
        return ((kGbkRows[lead] | kGbkCells[trail]) & kNoPart) == 0;
    }
    static bool StartsFourBytes(std::uint32_t lead, std::uint32_t second) {
        return lead != 0xFF && second - 0x30 <= 9;
    }
    static bool IsThirdByte(std::uint32_t byte) { return byte >= 0x81 && byte <= 0xFE; }
    static bool IsFourthByte(std::uint32_t byte) { return byte - 0x30 <= 9; }
    static char32_t FourByteCodePoint(std::uint32_t b1, std::uint32_t b2, std::uint32_t b3,
                                      std::uint32_t b4) {
        return Gb18030CodePoint((((b1 - 0x81) * 10 + (b2 - 0x30)) * 126 + (b3 - 0x81)) * 10 +
                                (b4 - 0x30));
    }
};

}  // namespace codec
