#pragma once
// EUC-JP: a byte below 0x80 stands for itself; 0x8E with a byte 0xA1..0xDF is a half-width
// katakana; 0x8F and the two bytes after it are a JIS X 0212 character, which the tables
// do not hold; any other byte leads a JIS X 0208 pair. A sequence that turns out not to be
// one (a byte after the first outside 0xA1..0xFE, or outside 0xA1..0xDF after 0x8E) yields
// 0xFFFF for its first byte, and decoding resumes at the byte that did not fit.

#include <cstddef>
#include <cstdint>

#include "codec/Decoders.h"
#include "codec/Tables.h"
#include "codec/Units.h"

namespace codec {

struct EucJpDecoder {
    static constexpr std::uint8_t kSingleShift2 = 0x8E;
    static constexpr std::uint8_t kSingleShift3 = 0x8F;

    static bool StandsForItself(std::uint32_t byte) { return byte < 0x80; }

    template <class Sink>
    std::size_t Sequence(const std::uint8_t* bytes, std::size_t available, Sink& out) const {
        const std::uint8_t* at = bytes;
        const std::uint8_t* const last = bytes + available - 1;  // a pair needs two bytes
        while (at < last && IsLead(at[0])) {
            if (IsTrail(at[1])) [[likely]] {
                out.Put(PairUnit(at[0], at[1]));
                at += 2;
            } else {
                out.Put(kUnmapped);
                ++at;
            }
        }
        return static_cast<std::size_t>(at - bytes);
    }

    // States: 1 after a lead, 2 after 0x8E, 3 after 0x8F, 4 after 0x8F and one byte.
    template <class Sink>
    void Step(std::uint8_t byte, DecoderState& state, Sink& out) const {
        switch (state.state) {
        case 0:
            Start(byte, state, out);
            break;
        case 1:
            if (!IsTrail(byte)) return Resume(byte, state, out);
            out.Put(PairUnit(state.lead, byte));
            state.state = 0;
            break;
        case 2:
            if (byte < 0xA1 || byte > 0xDF) return Resume(byte, state, out);
            out.Put(static_cast<char16_t>(0xFF61 + (byte - 0xA1)));
            state.state = 0;
            break;
        case 3:
            if (!IsTrail(byte)) return Resume(byte, state, out);
            state.state = 4;
            break;
        default:
            if (!IsTrail(byte)) return Resume(byte, state, out);
            out.Put(kUnmapped);
            state.state = 0;
            break;
        }
        state.previous = byte;
    }

private:
    static bool IsTrail(std::uint32_t byte) { return byte >= 0xA1 && byte <= 0xFE; }

    // The sequence broke at `byte`: 0xFFFF for it, and `byte` starts afresh.
    template <class Sink>
    void Resume(std::uint8_t byte, DecoderState& state, Sink& out) const {
        out.Put(kUnmapped);
        state.state = 0;
        Start(byte, state, out);
        state.previous = byte;
    }

    // Most leads are 0xA1 or more, so that test comes first.
    static bool IsLead(std::uint32_t byte) {
        return byte >= 0x90 || (byte >= 0x80 && byte < kSingleShift2);
    }

    template <class Sink>
    void Start(std::uint8_t byte, DecoderState& state, Sink& out) const {
        if (StandsForItself(byte)) {
            out.Put(SelfUnit(byte, state.previous, state.mapLoneLf));
        } else if (byte == kSingleShift2) {
            state.state = 2;
        } else if (byte == kSingleShift3) {
            state.state = 3;
        } else {
            state.lead = byte;
            state.state = 1;
        }
    }

    // Both bytes lose their high bit and no range test is made; a second byte below 0x20
    // (after that) is no cell and gives 0xFFFF rather than a cell of the row before.
    static char16_t PairUnit(std::uint32_t lead, std::uint32_t trail) {
        return EntryOrUnmapped(JisTable, kEucRows[lead & 0xFF] + kEucCells[trail & 0xFF]);
    }
    static constexpr ByteParts kEucRows = MakeByteParts([](std::uint32_t b) {
        return (b & 0x7F) < 0x20 ? kNoPart : ((b & 0x7F) - 0x20) * 100;
    });
    static constexpr ByteParts kEucCells = MakeByteParts([](std::uint32_t b) {
        return (b & 0x7F) < 0x20 ? kNoPart : (b & 0x7F) - 0x20;
    });
};

}  // namespace codec
