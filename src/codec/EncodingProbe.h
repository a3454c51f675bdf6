#pragma once
// The first pass over the bytes of a book without a byte-order mark, which settles the
// encoding it is decoded with: valid UTF-8 that holds a multi-byte character is UTF-8;
// otherwise, when detection is asked for, the detector's confident guess; otherwise the
// Encode in force, except that a Unicode one, which these bytes cannot be in, becomes Big5.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "codec/Decoders.h"
#include "codec/EncodingDetector.h"

namespace codec {

class EncodingProbe {
public:
    explicit EncodingProbe(bool detect);

    // Every byte of the text, in order.
    void Feed(const std::uint8_t* bytes, std::size_t count);
    // The encoding to decode with, given `encode`, the one in force; call once, after the
    // last byte.
    std::uint32_t Settle(std::uint32_t encode);
    // What Settle gives when the bytes are not UTF-8 after all: fed a part of a book, for
    // the case the rest breaks UTF-8. Call once, instead of Settle or after it.
    std::uint32_t SettleNotUtf8(std::uint32_t encode);
    // The UTF-8 check as far as the bytes fed, to be fed the rest elsewhere.
    const Utf8Validator& utf8() const { return utf8_; }
    // What the detector found; empty when it did not run (not asked, or the text is UTF-8).
    const Detection& detection() const { return detection_; }

private:
    Utf8Validator utf8_;
    std::optional<EncodingDetector> detector_;
    Detection detection_;
    bool settled_ = false;  // the detector has given its guess
};

}  // namespace codec
