#include <cstring>

#include "codec/Decoders.h"
#include "codec/Utf8Sequence.h"

namespace codec {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

}  // namespace

// A sequence left open by the last feed, and one the feed's end cuts, go byte by byte;
// runs of ASCII go eight bytes at a time and whole sequences at once, in locals (the
// bytes may alias the members), which makes the check a small part of decoding.
void Utf8Validator::Feed(const std::uint8_t* bytes, std::size_t count) {
    std::size_t i = 0;
    while (i < count && valid_ && needed_ > 0) FeedByte(bytes[i++]);
    if (!valid_) return;
    bool valid = true;
    bool sawMultiByte = sawMultiByte_;
    while (i < count && valid) {
        std::uint64_t eight;
        while (i + 8 <= count && (std::memcpy(&eight, bytes + i, 8), (eight & kHighBits) == 0)) i += 8;
        if (i == count) break;
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const Utf8Lead lead = ClassifyUtf8Lead(bytes[i]);
        if (lead.continuations < 0 || i + 1 + lead.continuations > count) break;
        sawMultiByte = true;
        valid = bytes[i + 1] >= lead.lower && bytes[i + 1] <= lead.upper;
        for (int k = 2; k <= lead.continuations; ++k) valid = valid && IsUtf8Continuation(bytes[i + k]);
        i += 1 + lead.continuations;
    }
    valid_ = valid;
    sawMultiByte_ = sawMultiByte;
    while (i < count && valid_) FeedByte(bytes[i++]);
}

void Utf8Validator::FeedByte(std::uint8_t byte) {
    if (needed_ > 0) {
        valid_ = byte >= lower_ && byte <= upper_;
        lower_ = 0x80;
        upper_ = 0xBF;
        --needed_;
        return;
    }
    const Utf8Lead lead = ClassifyUtf8Lead(byte);
    valid_ = lead.continuations >= 0;
    needed_ = lead.continuations;
    lower_ = lead.lower;
    upper_ = lead.upper;
    sawMultiByte_ = sawMultiByte_ || lead.continuations > 0;
}

void Utf8Validator::Append(const Utf8Validator& rest) {
    valid_ = Whole() && rest.valid_;
    needed_ = rest.needed_;
    lower_ = rest.lower_;
    upper_ = rest.upper_;
    sawMultiByte_ = sawMultiByte_ || rest.sawMultiByte_;
}

// A sequence cut off at the end fails, as does pure ASCII.
bool Utf8Validator::IsUtf8WithMultiByte() const {
    return valid_ && needed_ == 0 && sawMultiByte_;
}

}  // namespace codec
