/*
 * Feeds the same bytes to the UTF-8 check and, if present, the detector, then settles on one
 * encoding.
 */
#include "codec/EncodingProbe.h"

namespace codec {

EncodingProbe::EncodingProbe(bool detect) {
    if (detect) detector_.emplace();
}

void EncodingProbe::Feed(const std::uint8_t* bytes, std::size_t count) {
    utf8_.Feed(bytes, count);
    if (detector_) detector_->Feed(bytes, count);
}

std::uint32_t EncodingProbe::Settle(std::uint32_t encode) {
    if (utf8_.IsUtf8WithMultiByte()) return kUtf8;
    return SettleNotUtf8(encode);
}

std::uint32_t EncodingProbe::SettleNotUtf8(std::uint32_t encode) {
    // Settle may already have come through here; settled_ keeps Finish, which ends the detector's
    // input, to one call.
    if (detector_ && !settled_) detection_ = detector_->Finish();
    settled_ = true;
    // Without a detector, detection_ keeps its default, which is not confident.
    if (detection_.confident) return detection_.encode;
    if (encode == kUtf16 || encode == kUtf8) return kBig5;
    return encode;
}

}  // namespace codec
