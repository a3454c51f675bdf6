#pragma once
// Shift-JIS with the escape sequences of JIS mail: ESC $ @ / ESC $ B enter the two-byte
// mode, ESC ( J the JIS-Roman mode, ESC ( B / ESC ( H plain ASCII. The modes are
// process-wide (ShiftJisModes) unless the caller hands in its own copy, as the count does.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "codec/Decoders.h"
#include "codec/Tables.h"
#include "codec/Units.h"

namespace codec {

// A Shift-JIS pair names two JIS rows by its first byte and a cell of one of them by its
// second. As table parts (see Tables.h): the first byte gives the even row's first index,
// the second byte the cell plus one row when it lies in the odd row.
inline constexpr ByteParts kSjisRows = MakeByteParts([](std::uint32_t b) {
    if ((b < 0x81 || b > 0x9F) && (b < 0xE0 || b > 0xEF)) return kNoPart;
    const std::uint32_t r = b - 0x81 > 0x5E ? b - 0x81 - 0x40 : b - 0x81;
    return (r * 2 + 0x21 - 0x20) * 100;
});
inline constexpr ByteParts kSjisCells = MakeByteParts([](std::uint32_t b) {
    if (b < 0x40 || b > 0xFC || b == 0x7F) return kNoPart;
    std::uint32_t cell = b - 0x1F;
    if (cell > 0x60) --cell;
    return cell > 0x7E ? 100 + (cell - 0x5E - 0x20) : cell - 0x20;
});

struct ShiftJisDecoder {
    JisModes& modes;

    // Outside the two-byte mode, the bytes below 0x80 but ESC and the two that JIS-Roman
    // changes.
    bool StandsForItself(std::uint32_t byte) const {
        if (modes.twoByte || byte >= 0x80 || byte == 0x1B) return false;
        return !modes.roman || (byte != 0x5C && byte != 0x7E);
    }

    // A byte that leads no pair is consumed alone and yields nothing; a pair that turns out
    // not to be one yields 0xFFFF for its first byte, and decoding resumes at the second.
    template <class Sink>
    std::size_t Sequence(const std::uint8_t* bytes, std::size_t available, Sink& out) const {
        const std::uint32_t first = bytes[0];
        if (modes.twoByte || first == 0x1B) return 0;
        if (first < 0x80) {
            out.Put(SingleUnit(first, 0, false));  // 0x5C or 0x7E in JIS-Roman, never an LF
            return 1;
        }
        if (IsKatakana(first)) {
            out.Put(KatakanaUnit(first));
            return 1;
        }
        if (available < 2) return 0;
        char16_t unit;
        if (!PairUnit(first, bytes[1], unit)) {
            if (LeadsPair(first)) out.Put(kUnmapped);
            return 1;
        }
        out.Put(unit);
        return 2;
    }

    // States: 1 after ESC, 2 after ESC $, 3 after ESC (, 4 after a first byte in `lead`.
    template <class Sink>
    void Step(std::uint8_t byte, DecoderState& state, Sink& out) const {
        switch (state.state) {
        case 0:
            Start(byte, state, out);
            break;
        case 1:
            if (byte == '$' || byte == '(') {
                state.state = byte == '$' ? 2 : 3;
            } else {
                Restart(byte, {0x1B}, state, out);
            }
            break;
        case 2:
            if (byte == 0x40 || byte == 'B') {
                modes.twoByte = true;
                state.state = 0;
            } else {
                Restart(byte, {0x1B, '$'}, state, out);
            }
            break;
        case 3:
            if (byte == 'J' || byte == 'B' || byte == 'H') {
                modes.roman = byte == 'J';
                modes.twoByte = false;
                state.state = 0;
            } else {
                Restart(byte, {0x1B, '('}, state, out);
            }
            break;
        default: {
            char16_t unit;
            state.state = 0;
            if (PairUnit(state.lead, byte, unit)) {
                out.Put(unit);
            } else {
                if (LeadsPair(state.lead)) out.Put(kUnmapped);
                Start(byte, state, out);
            }
            break;
        }
        }
        state.previous = byte;
    }

private:
    template <class Sink>
    void Start(std::uint8_t byte, DecoderState& state, Sink& out) const {
        if (byte == 0x1B) {
            state.state = 1;
        } else if (IsKatakana(byte)) {
            out.Put(KatakanaUnit(byte));
        } else if ((modes.twoByte && byte > 0x20) || byte >= 0x80) {
            // Controls and the space stay themselves in the two-byte mode too.
            state.lead = byte;
            state.state = 4;
        } else {
            out.Put(SingleUnit(byte, state.previous, state.mapLoneLf));
        }
    }

    // An escape sequence that broke off: its bytes are text, and `byte` starts afresh.
    template <class Sink>
    void Restart(std::uint8_t byte, std::initializer_list<char16_t> escape, DecoderState& state,
                 Sink& out) const {
        for (char16_t unit : escape) out.Put(unit);
        state.state = 0;
        Start(byte, state, out);
    }

    char16_t SingleUnit(std::uint32_t byte, std::uint32_t previous, bool mapLoneLf) const {
        if (modes.roman && byte == 0x5C) return 0x00A5;
        if (modes.roman && byte == 0x7E) return 0x00AF;
        return SelfUnit(byte, previous, mapLoneLf);
    }

    static bool IsKatakana(std::uint32_t byte) { return byte >= 0xA1 && byte <= 0xDF; }
    static char16_t KatakanaUnit(std::uint32_t byte) {
        return static_cast<char16_t>(0xFF61 + (byte - 0xA1));
    }

    // The unit of a pair, or false when the pair is not one: Shift-JIS ranges, and in the
    // two-byte mode also the 7-bit JIS row and cell bytes that mode is sent with.
    bool PairUnit(std::uint32_t first, std::uint32_t second, char16_t& unit) const {
        if (modes.twoByte && IsJisByte(first) && IsJisByte(second)) {
            unit = JisTableUnit(static_cast<std::int32_t>(first),
                                static_cast<std::int32_t>(second));
            return true;
        }
        const std::uint32_t row = kSjisRows[first & 0xFF];
        const std::uint32_t cell = kSjisCells[second & 0xFF];
        if (((row | cell) & kNoPart) != 0) [[unlikely]] return false;
        unit = EntryOrUnmapped(JisTable, row + cell);
        return true;
    }
    static bool IsJisByte(std::uint32_t byte) { return byte >= 0x21 && byte <= 0x7E; }
    bool LeadsPair(std::uint32_t first) const {
        return (modes.twoByte && IsJisByte(first)) || (kSjisRows[first & 0xFF] & kNoPart) == 0;
    }
};

}  // namespace codec
