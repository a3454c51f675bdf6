/*
 * Checks UTF-8 arriving in blocks cut anywhere, since the bytes still needed and the next byte's
 * range outlast a call; one bad byte settles the answer.
 */
#include "codec/Decoders.h"
#include "codec/Utf8Sequence.h"

namespace codec {

void Utf8Validator::Feed(const std::uint8_t* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count && valid_; ++i) {
        const std::uint8_t byte = bytes[i];
        if (needed_ > 0) {
            valid_ = byte >= lower_ && byte <= upper_;
            // Only the first continuation byte has a narrowed range: A0..BF after E0, then 80..BF.
            lower_ = 0x80;
            upper_ = 0xBF;
            --needed_;
            continue;
        }
        const Utf8Lead lead = ClassifyUtf8Lead(byte);
        valid_ = lead.continuations >= 0;
        needed_ = lead.continuations;
        lower_ = lead.lower;
        upper_ = lead.upper;
        sawMultiByte_ = sawMultiByte_ || lead.continuations > 0;
    }
}

// A sequence cut off at the end fails, as does pure ASCII.
bool Utf8Validator::IsUtf8WithMultiByte() const {
    return valid_ && needed_ == 0 && sawMultiByte_;
}

}  // namespace codec
