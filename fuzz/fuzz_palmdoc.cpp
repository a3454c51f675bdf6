// Arbitrary bytes as a Palm DOC book, and as one compressed record. Besides the sanitizers'
// verdict on reads and writes, it checks what must hold for any database: a load leaves a
// bounded, terminated text (or is refused with one message and no text), never reads the
// book as UTF-16, and sizes the text by what the file can hold; the expansion of a record
// does not depend on how its bytes are split, and never grows past five bytes for one.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzBook.h"
#include "codec/Decoders.h"
#include "formats/PalmDocExpander.h"
#include "settings/ReaderSettings.h"

namespace {

class Collect : public formats::ByteRunSink {
public:
    void Take(const std::uint8_t* bytes, std::size_t count) override {
        text.append(bytes, bytes + count);
    }
    std::string text;
};

std::string Expand(const std::uint8_t* data, std::size_t size, std::size_t piece) {
    Collect out;
    formats::PalmDocExpander expander(out);
    for (std::size_t at = 0; at < size; at += piece)
        expander.Feed(data + at, size - at < piece ? size - at : piece);
    const std::uint64_t expanded = expander.FinishRecord();
    REQUIRE(expanded == out.text.size());
    return out.text;
}

void CheckExpansion(const std::uint8_t* data, std::size_t size, std::size_t piece) {
    const std::string whole = Expand(data, size, size + 1);
    REQUIRE(whole.size() <= 5 * size);
    REQUIRE(Expand(data, size, piece) == whole);
}

}  // namespace

// The first byte, when there is one, picks Encode and the piece size; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::uint32_t encode = data[0] % 7;
    const std::size_t piece = 1 + data[0] / 7 % 13;
    ++data;
    --size;
    CheckExpansion(data, size, piece);
    book::CBookDoc doc;
    fuzz_book::SilentMessageBox messages;
    if (!fuzz_book::LoadChecked("pdb", encode, data, size, doc, messages)) return 0;
    const std::uint32_t after = encode;
    REQUIRE(after != codec::kUtf16);
    const std::uint64_t mostUnits = 2 * (5 * std::uint64_t{size} + 1);
    REQUIRE(doc.textCapacity <= std::max<std::uint64_t>(input::kMinTextCapacity, mostUnits));
    return 0;
}
