#include "codec/EncodingDetector.h"

#include <uchardet.h>

#include <algorithm>
#include <array>

#include "codec/CleanDecoding.h"
#include "codec/Decoders.h"
#include "platform/AsciiCase.h"

namespace codec {
namespace {

struct CharsetName {
    std::string_view name;
    std::uint32_t encode;
};

constexpr std::array kCharsets{
    CharsetName{"BIG5", kBig5},          CharsetName{"GB18030", kGb},
    CharsetName{"GBK", kGb},             CharsetName{"GB2312", kGb},
    CharsetName{"SHIFT_JIS", kShiftJis}, CharsetName{"EUC-JP", kEucJp},
};

// A byte below 0x30 is never inside a multi-byte character of the four encodings, so a
// sample cut after one ends between characters.
constexpr std::uint8_t kFirstSequenceByte = 0x30;

}  // namespace

bool EncodeOfCharset(std::string_view charset, std::uint32_t& encode) {
    for (const CharsetName& c : kCharsets) {
        if (!platform::EqualsIgnoringAsciiCase(c.name, charset)) continue;
        encode = c.encode;
        return true;
    }
    return false;
}

EncodingDetector::EncodingDetector() : handle_(uchardet_new()) {}

EncodingDetector::~EncodingDetector() {
    if (handle_) uchardet_delete(handle_);
}

void EncodingDetector::Feed(const std::uint8_t* bytes, std::size_t count) {
    const std::size_t room = kSampleBytes - sample_.size();
    if (count > room) truncated_ = true;
    const std::size_t taken = std::min(count, room);
    if (taken == 0) return;
    sample_.insert(sample_.end(), bytes, bytes + taken);
}

Detection EncodingDetector::Finish() {
    Detection result;
    if (!handle_ || sample_.empty()) return result;
    if (uchardet_handle_data(handle_, reinterpret_cast<const char*>(sample_.data()), sample_.size()) != 0)
        return result;
    uchardet_data_end(handle_);
    if (const char* charset = uchardet_get_charset(handle_)) result.charset = charset;
    std::uint32_t encode = 0;
    if (!EncodeOfCharset(result.charset, encode)) return result;
    const CleanDecoding check = CheckDecoding(encode, sample_.data(), ValidatedLength());
    result.confident = check.wideChars >= kMinWideChars &&
                       (check.faults + check.rare) * kWideCharsPerFault <= check.wideChars;
    result.encode = encode;
    return result;
}

// The whole sample when it is the whole book; a sample cut from a longer book ends at its
// last byte that lies between characters, so that a character cut in two does not count
// against the encoding.
std::size_t EncodingDetector::ValidatedLength() const {
    if (!truncated_) return sample_.size();
    auto last = std::find_if(sample_.rbegin(), sample_.rend(),
                             [](std::uint8_t b) { return b < kFirstSequenceByte; });
    return last == sample_.rend() ? sample_.size() : static_cast<std::size_t>(sample_.rend() - last);
}

}  // namespace codec
