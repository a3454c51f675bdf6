// Arbitrary bytes through the encoding detector and the decoding check. Besides the
// sanitizers' verdict, it checks what must hold for any input: the verdict does not depend
// on how the bytes are handed over, a confident one names one of the four multi-byte
// encodings, and the check never counts more characters than there are bytes.

#include <cstddef>
#include <cstdint>

#include "FuzzRequire.h"
#include "codec/CleanDecoding.h"
#include "codec/Decoders.h"
#include "codec/EncodingDetector.h"

namespace {

codec::Detection Detect(const std::uint8_t* data, std::size_t size, std::size_t run) {
    codec::EncodingDetector detector;
    for (std::size_t at = 0; at < size; at += run)
        detector.Feed(data + at, size - at < run ? size - at : run);
    return detector.Finish();
}

bool IsMultiByte(std::uint32_t encode) {
    return encode == codec::kBig5 || encode == codec::kGb || encode == codec::kShiftJis ||
           encode == codec::kEucJp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const codec::Detection whole = Detect(data, size, size == 0 ? 1 : size);
    const codec::Detection pieces = Detect(data, size, 7);
    REQUIRE(whole.confident == pieces.confident && whole.encode == pieces.encode &&
            whole.charset == pieces.charset);
    REQUIRE(!whole.confident || IsMultiByte(whole.encode));
    for (std::uint32_t encode : {codec::kBig5, codec::kGb, codec::kShiftJis, codec::kEucJp}) {
        const codec::CleanDecoding check = codec::CheckDecoding(encode, data, size);
        REQUIRE(check.wideChars <= size);
    }
    return 0;
}
