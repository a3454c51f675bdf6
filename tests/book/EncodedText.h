#pragma once
// Real multi-byte fixtures: UTF-8 text converted by glibc's iconv.

#include <iconv.h>

#include <string>
#include <string_view>

namespace book_test {

// `utf8` in `charset`; empty when iconv cannot convert all of it.
inline std::string Encoded(std::string_view utf8, const char* charset) {
    iconv_t cd = iconv_open(charset, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    std::string out(utf8.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* at = out.data();
    std::size_t outLeft = out.size();
    std::size_t done = iconv(cd, &in, &inLeft, &at, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0) return {};
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace book_test
