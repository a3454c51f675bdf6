#pragma once
// Guesses which of the four multi-byte encodings a book without a byte-order mark is in.
// The system's charset detector (uchardet) names a charset; the guess counts only when it
// is one of ours and the bytes then decode cleanly, or all but cleanly, with our own
// decoder, so a detector that is unsure or wrong leaves Encode alone rather than garbling
// the book.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct uchardet;

namespace codec {

struct Detection {
    bool confident = false;
    // The Encode value (kBig5, kGb, kShiftJis or kEucJp) of the detector's answer when it
    // names one of ours, confident or not.
    std::uint32_t encode = 0;
    std::string charset;       // the detector's own answer; empty when it had none
};

class EncodingDetector {
public:
    // Bytes past this many are not looked at: the detector settles long before, and a
    // large book should not be read twice over for it.
    static constexpr std::size_t kSampleBytes = 64 * 1024;
    // Fewer characters outside ASCII than this are too little to tell the encodings apart.
    static constexpr std::size_t kMinWideChars = 4;
    // A right answer survives one fault in this many characters outside ASCII (a stray
    // broken byte, a JIS X 0212 symbol the tables do not hold); a wrong one decodes with
    // far more. A GB answer counts its characters outside GB 2312 as faults too.
    static constexpr std::size_t kWideCharsPerFault = 32;

    EncodingDetector();
    ~EncodingDetector();
    EncodingDetector(const EncodingDetector&) = delete;
    EncodingDetector& operator=(const EncodingDetector&) = delete;

    // The book's bytes, in order, in runs of any size.
    void Feed(const std::uint8_t* bytes, std::size_t count);
    // The verdict over everything fed; call once, after the last byte.
    Detection Finish();

private:
    std::size_t ValidatedLength() const;

    ::uchardet* handle_ = nullptr;
    std::vector<std::uint8_t> sample_;
    bool truncated_ = false;  // more bytes came than the sample holds
};

// The Encode value of a charset name uchardet gives, when it is one the reader decodes
// with a multi-byte decoder: BIG5, GB18030 (and GBK, GB2312), SHIFT_JIS, EUC-JP.
bool EncodeOfCharset(std::string_view charset, std::uint32_t& encode);

}  // namespace codec
