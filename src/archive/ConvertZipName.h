#pragma once
// Member names of a zip archive are the only 8-bit names the reader meets: they are kept
// as stored and turned into text only for showing and for the unpacked file's name.

#include <cstdint>
#include <string>
#include <string_view>

namespace archive {

// The text of a stored name. A name the archive marks as UTF-8 (general-purpose flag bit
// 11) decodes as UTF-8 whatever `unzipEncode` says; otherwise UnzipEncode 0 decodes Big5,
// 1 GBK (GB 2312 among it), 5 UTF-8, and any other value takes each byte as the code
// point of the same value. A lead byte left at the very end is dropped. A NUL byte in the
// name stays in the text, for the caller to refuse.
std::u16string ConvertZipName(std::string_view storedBytes, bool utf8Flag,
                              std::uint32_t unzipEncode);

}  // namespace archive
