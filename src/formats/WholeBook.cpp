/*
 * Loads a whole book file into one string, refusing oversized files before allocating.
 */
#include "formats/WholeBook.h"

#include <new>

namespace formats {

std::string ReadWholeBook(input::BookInput& doc, std::uint64_t size, std::uint64_t limit) {
    std::string bytes;
    if (size > limit || doc.Seek(0, input::kFromBegin) != 0) return bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return {};
    }
    // A short read trims the string, dropping the zero bytes that resize added.
    bytes.resize(doc.Read(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    return bytes;
}

}  // namespace formats
