#include "codec/CleanDecoding.h"

#include <bitset>

#include "codec/DecodeAny.h"

namespace codec {
namespace {

// Every unit GB 2312 has, by the table the GB decoder shares with GBK.
const std::bitset<0x10000>& Gb2312Units() {
    static const std::bitset<0x10000> units = [] {
        std::bitset<0x10000> set;
        for (std::uint16_t unit : GbTable)
            if (unit != kUnmapped) set.set(unit);
        return set;
    }();
    return units;
}

// Counts what a decoder stores and the bytes those units stand for. GB is left out of the
// byte count: its decoder never drops a byte, and a BMP unit may stand for two bytes or four.
struct CheckingSink {
    std::uint32_t encoding;
    std::size_t bytes = 0;
    std::size_t wide = 0;
    std::size_t broken = 0;
    std::size_t unmapped = 0;
    std::size_t rare = 0;

    void Put(char16_t unit) {
        if (unit < 0xA0) {
            ++bytes;
            broken += unit >= 0x80;  // a high byte that only stands for itself
            return;
        }
        ++wide;
        if (unit == kUnmapped) {
            ++broken;
            ++unmapped;
            return;
        }
        rare += encoding == kGb && !Gb2312Units().test(unit);
        bytes += IsSingleByteKatakana(unit) ? 1 : 2;
    }
    bool IsSingleByteKatakana(char16_t unit) const {
        return encoding == kShiftJis && unit >= 0xFF61 && unit <= 0xFF9F;
    }
};

// The bytes of `count` that no unit stands for (or units for bytes that are not there). An
// unmapped unit stands for one byte (a sequence that broke off there) or two (a pair that
// names no character).
std::size_t Unaccounted(const CheckingSink& sink, std::size_t count) {
    const std::size_t least = sink.bytes + sink.unmapped;
    const std::size_t most = sink.bytes + 2 * sink.unmapped;
    if (count > most) return count - most;
    return count < least ? least - count : 0;
}

}  // namespace

CleanDecoding CheckDecoding(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count) {
    if (encoding != kBig5 && encoding != kGb && encoding != kShiftJis && encoding != kEucJp)
        return {0, count};
    DecoderState state{};
    JisModes modes{};
    CheckingSink sink{encoding};
    DecodeAny(encoding, bytes, count, state, modes, sink);
    // Bytes left open at the end are bytes unaccounted for, but GB accounts for none.
    const std::size_t lost = encoding == kGb ? (state.state != 0 ? 1 : 0) : Unaccounted(sink, count);
    return {sink.wide, sink.broken + lost, sink.rare};
}

}  // namespace codec
