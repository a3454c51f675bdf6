#pragma once
// The one place that knows every book format: each extension with its loader.

#include <cstdint>
#include <span>

#include "platform/BookKinds.h"
#include <string_view>

namespace book {

class CBookDoc;

struct FormatLoader {
    platform::BookFormat format;
    // Loads the open stream of `size` bytes into the document, decoding with `encode`
    // and leaving in it the Encode the book settled on.
    bool (*load)(CBookDoc& doc, std::uint64_t size, std::uint32_t& encode);
    // A packaged book reads its chapters through the stream, so it stays open.
    bool keepsFileOpen;
};

// The loader of the book kind (platform/BookKinds) of `extension`, compared without regard
// to case; null when the reader reads no such book, and for a zip archive, which is opened
// member by member.
const FormatLoader* FindFormatLoader(std::string_view extension);

}  // namespace book
