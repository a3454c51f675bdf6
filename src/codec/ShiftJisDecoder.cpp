/*
 * Steps single bytes through the Shift-JIS decoder, whose escape modes persist between calls and
 * texts.
 */
#include "codec/ShiftJisDecoder.h"

namespace codec {

JisModes& ShiftJisModes() {
    static JisModes modes;
    return modes;
}

void DecodeSjisByte(std::uint8_t byte, DecoderState& state, TextSink& out) {
    ShiftJisDecoder{ShiftJisModes()}.Step(byte, state, out);
}

}  // namespace codec
