// Arbitrary bytes as an HTML book, with every Encode. Besides the sanitizers' verdict on
// reads and writes, it checks what must hold for any page: the load succeeds with a
// bounded, terminated text.

#include <cstddef>
#include <cstdint>

#include "FuzzBook.h"
#include "settings/ReaderSettings.h"

// The first byte, when there is one, picks Encode; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::uint32_t encode = data[0] % 7;
    ++data;
    --size;
    book::CBookDoc doc;
    fuzz_book::SilentMessageBox messages;
    REQUIRE(fuzz_book::LoadChecked("html", encode, data, size, doc, messages));
    return 0;
}
