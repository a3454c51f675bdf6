// Arbitrary bytes through every decoder with every Encode value. Besides the sanitizers'
// verdict on reads and writes, it checks what must hold for any input: the run decoder
// and the byte entry points agree, block boundaries change nothing, CountChars counts
// exactly what is stored, a small sink takes a prefix and keeps its bound, bytes the
// validator accepts as UTF-8 decode back to themselves, and whatever sequence the bytes
// leave open, a space or line end breaks it and keeps every ASCII character after it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzRequire.h"
#include "codec/Decoders.h"
#include "platform/Utf.h"

namespace {

using ByteDecoder = void (*)(std::uint8_t, codec::DecoderState&, codec::TextSink&);

constexpr ByteDecoder kEntryPoints[] = {codec::DecodeBig5Byte, codec::DecodeGbByte, nullptr,
                                        codec::DecodeSjisByte, codec::DecodeEucByte,
                                        codec::DecodeUtf8Byte};

struct Options {
    bool mapLoneLf;
    std::size_t block;     // bytes per DecodeBytes call
    std::size_t capacity;  // of the small sink
};

// Decodes into a buffer of exactly `capacity` units, so that a write past it is caught.
std::u16string Decode(std::uint32_t encoding, const std::uint8_t* data, std::size_t size,
                      const Options& options, std::size_t capacity) {
    codec::ShiftJisModes() = {};
    std::vector<char16_t> units(capacity);
    codec::TextSink sink{units.data(), 0, capacity};
    codec::DecoderState state{};
    state.mapLoneLf = options.mapLoneLf;
    for (std::size_t at = 0; at < size; at += options.block) {
        const std::size_t count = size - at < options.block ? size - at : options.block;
        codec::DecodeBytes(encoding, data + at, count, state, sink);
    }
    sink.Terminate();
    REQUIRE(capacity == 0 || sink.length < capacity);
    return std::u16string(units.data(), sink.length);
}

std::u16string DecodeByteByByte(ByteDecoder decode, const std::uint8_t* data, std::size_t size,
                                const Options& options) {
    codec::ShiftJisModes() = {};
    std::vector<char16_t> units(size * 2 + 1);
    codec::TextSink sink{units.data(), 0, units.size()};
    codec::DecoderState state{};
    state.mapLoneLf = options.mapLoneLf;
    for (std::size_t i = 0; i < size; ++i) decode(data[i], state, sink);
    return std::u16string(units.data(), sink.length);
}

void CheckEncoding(std::uint32_t encoding, const std::uint8_t* data, std::size_t size,
                   const Options& options) {
    // Room for one unit per byte is the least that takes the decoders' unchecked fast
    // path, so a decoder storing more than that would be caught writing past the buffer.
    const Options whole{options.mapLoneLf, size + 1, 0};
    const std::u16string full = Decode(encoding, data, size, whole, size + 1);
    codec::ShiftJisModes() = {};
    REQUIRE(codec::CountChars(encoding, data, size) == full.size());
    // UTF-16 drops an odd byte at the end of each run, so its blocks are even.
    Options blocks = options;
    if (encoding == codec::kUtf16) blocks.block *= 2;
    REQUIRE(Decode(encoding, data, size, blocks, size * 2 + 1) == full);
    const std::u16string small = Decode(encoding, data, size, blocks, options.capacity);
    REQUIRE(full.compare(0, small.size(), small) == 0);
    if (encoding < std::size(kEntryPoints) && kEntryPoints[encoding] != nullptr) {
        REQUIRE(DecodeByteByByte(kEntryPoints[encoding], data, size, options) == full);
    }
}

void CheckUtf8Rule(const std::uint8_t* data, std::size_t size) {
    codec::Utf8Validator validator;
    validator.Feed(data, size);
    if (!validator.IsUtf8WithMultiByte()) return;
    const Options whole{false, size + 1, 0};
    const std::u16string decoded = Decode(codec::kUtf8, data, size, whole, size + 1);
    REQUIRE(platform::Utf16ToUtf8(decoded) == std::string(data, data + size));
}

// The bytes end in a broken sequence, or none: either way the tail comes out as itself.
// Only the two-byte mode of JIS mail takes ASCII letters for something else.
void CheckAsciiKept(std::uint32_t encoding, const std::uint8_t* data, std::size_t size) {
    static constexpr std::string_view kTail = " \t\r\nKeep ASCII, 0123!";
    std::vector<std::uint8_t> bytes(data, data + size);
    bytes.insert(bytes.end(), kTail.begin(), kTail.end());
    const Options whole{false, bytes.size() + 1, 0};
    const std::u16string out = Decode(encoding, bytes.data(), bytes.size(), whole, bytes.size() + 1);
    if (encoding == codec::kShiftJis && codec::ShiftJisModes().twoByte) return;
    const std::u16string tail(kTail.begin(), kTail.end());
    REQUIRE(out.size() >= tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0);
}

}  // namespace

// The first byte, when there is one, picks the options; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t pick = data[0];
    const Options options{(pick & 1) != 0, 1 + std::size_t{pick} / 2 % 7,
                          std::size_t{pick} / 16 % 9};
    ++data;
    --size;
    for (std::uint32_t encoding = codec::kBig5; encoding <= codec::kUtf8; ++encoding) {
        CheckEncoding(encoding, data, size, options);
    }
    CheckEncoding(6, data, size, options);  // an Encode value no decoder has
    CheckUtf8Rule(data, size);
    for (std::uint32_t encoding : {codec::kBig5, codec::kGb, codec::kShiftJis, codec::kEucJp, codec::kUtf8})
        CheckAsciiKept(encoding, data, size);
    return 0;
}
