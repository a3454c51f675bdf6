/*
 * Runs the codec's decoders over a complete byte string and returns the units they wrote. Each
 * call has its own DecoderState and buffer, so no half-read character passes to the next call. The
 * Shift-JIS modes live outside that state and do carry over, so tests that need a known mode reset
 * them first.
 */
#include "codec/DecodeHelpers.h"

#include <algorithm>

#include "codec/Decoders.h"

namespace codec_fixture {
namespace {

// The sink points into units, so a Buffer must stay where it was built: a copy's sink would still
// write to the original.
struct Buffer {
    std::u16string units;
    codec::TextSink sink;

    explicit Buffer(std::size_t byteCount) : units(byteCount * 2 + 8, u'\0') {
        sink.data = units.data();
        sink.capacity = units.size();
    }
    std::u16string Text() const { return units.substr(0, sink.length); }
};

using ByteDecoder = void (*)(std::uint8_t, codec::DecoderState&, codec::TextSink&);

ByteDecoder EntryPoint(std::uint32_t encoding) {
    switch (encoding) {
    case codec::kBig5: return codec::DecodeBig5Byte;
    case codec::kGb: return codec::DecodeGbByte;
    case codec::kShiftJis: return codec::DecodeSjisByte;
    case codec::kEucJp: return codec::DecodeEucByte;
    case codec::kUtf8: return codec::DecodeUtf8Byte;
    default: return nullptr;
    }
}

}  // namespace

std::u16string DecodeInBlocks(std::uint32_t encoding, const Bytes& bytes, std::size_t block,
                              bool mapLoneLf) {
    Buffer buffer(bytes.size());
    codec::DecoderState state{};
    state.mapLoneLf = mapLoneLf;
    // The block size must not be zero, or the loop would never advance.
    for (std::size_t at = 0; at < bytes.size(); at += block) {
        const std::size_t count = std::min(block, bytes.size() - at);
        codec::DecodeBytes(encoding, bytes.data() + at, count, state, buffer.sink);
    }
    return buffer.Text();
}

std::u16string DecodeWhole(std::uint32_t encoding, const Bytes& bytes, bool mapLoneLf) {
    // A block longer than the input takes all of it in one run.
    return DecodeInBlocks(encoding, bytes, bytes.size() + 1, mapLoneLf);
}

std::u16string DecodeByteByByte(std::uint32_t encoding, const Bytes& bytes, bool mapLoneLf) {
    if (encoding == codec::kUtf16) return DecodeInBlocks(encoding, bytes, 2, mapLoneLf);
    Buffer buffer(bytes.size());
    codec::DecoderState state{};
    state.mapLoneLf = mapLoneLf;
    const ByteDecoder decode = EntryPoint(encoding);
    // An encoding without an entry point yields an empty text.
    if (decode == nullptr) return {};
    for (std::uint8_t byte : bytes) decode(byte, state, buffer.sink);
    return buffer.Text();
}

}  // namespace codec_fixture
