// Arbitrary bytes as a MOBI or AZW3 book, through the checks made before libmobi sees them
// and then libmobi itself. What must hold: a book that opens has parts, each picture and
// style sheet has bytes and a name the markup can use, and a refused book is left empty.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzRequire.h"
#include "formats/MobiFile.h"

// libmobi loses a few small blocks on some damaged books, inside the library, where no
// caller can free them; the run looks for faults of other kinds there and every kind in
// our own code.
extern "C" const char* __lsan_default_suppressions() { return "leak:libmobi.so"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    formats::MobiFile book;
    const formats::MobiOpen opened = formats::ReadMobiFile(std::span(data, size), book);
    if (opened != formats::MobiOpen::kOpened) {
        REQUIRE(book.parts.empty() && book.resources.empty());
        return 0;
    }
    REQUIRE(!book.parts.empty());
    for (const formats::MobiResource& resource : book.resources)
        REQUIRE(!resource.bytes.empty() &&
                (resource.name.starts_with("resource") || resource.name.starts_with("flow")));
    return 0;
}
