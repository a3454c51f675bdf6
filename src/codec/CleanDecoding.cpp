#include "codec/CleanDecoding.h"

#include "codec/DecodeAny.h"

namespace codec {
namespace {

// Counts what a decoder stores and the bytes those units stand for. GB is left out of the
// byte count: its decoder never drops a byte, and a BMP unit may stand for two bytes or four.
struct CheckingSink {
    std::uint32_t encoding;
    std::size_t bytes = 0;
    std::size_t wide = 0;
    bool broken = false;

    void Put(char16_t unit) {
        if (unit == kUnmapped || (unit >= 0x80 && unit <= 0x9F)) broken = true;
        if (unit < 0x80) {
            ++bytes;
            return;
        }
        ++wide;
        bytes += IsSingleByteKatakana(unit) ? 1 : 2;
    }
    bool IsSingleByteKatakana(char16_t unit) const {
        return encoding == kShiftJis && unit >= 0xFF61 && unit <= 0xFF9F;
    }
};

}  // namespace

CleanDecoding CheckDecoding(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count) {
    if (encoding != kBig5 && encoding != kGb && encoding != kShiftJis && encoding != kEucJp)
        return {};
    DecoderState state{};
    JisModes modes{};
    CheckingSink sink{encoding};
    DecodeAny(encoding, bytes, count, state, modes, sink);
    const bool accounted = encoding == kGb || sink.bytes == count;
    return {!sink.broken && accounted && state.state == 0, sink.wide};
}

}  // namespace codec
