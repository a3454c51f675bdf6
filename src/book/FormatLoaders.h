#pragma once
// The one place that knows every book format: each extension with its loader.

#include <cstdint>
#include <span>
#include <string_view>

namespace book {

class CBookDoc;

struct FormatLoader {
    std::string_view extension;  // lower case, without the '.'
    std::string_view format;     // the name quirel-tool shows
    // Loads the open stream of `size` bytes into the document, decoding with `encode`
    // and leaving in it the Encode the book settled on.
    bool (*load)(CBookDoc& doc, std::uint64_t size, std::uint32_t& encode);
    // A packaged book reads its chapters through the stream, so it stays open.
    bool keepsFileOpen;
};

// Every loader, one for each extension the reader reads (zip archives aside).
std::span<const FormatLoader> AllFormatLoaders();
// The loader for `extension`, compared without regard to case; null when none takes it.
const FormatLoader* FindFormatLoader(std::string_view extension);

}  // namespace book
