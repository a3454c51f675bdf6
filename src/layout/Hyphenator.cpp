#include "layout/Hyphenator.h"

#include <hyphen.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/Utf.h"

namespace layout {
namespace {

// libhyphen's buffers are sized by the word; no word of a line is longer.
constexpr std::size_t kLongestWord = 100;

// The dictionary's own name for its encoding, as its first line gives it.
std::string CharsetOf(const HyphenDict& dict) {
    std::string name(dict.cset, strnlen(dict.cset, sizeof dict.cset));
    while (!name.empty() && static_cast<unsigned char>(name.back()) <= ' ') name.pop_back();
    return name;
}

// The character of each byte of a single-byte encoding; false for any other encoding, or
// one ICU does not know.
bool ByteTable(const std::string& charset, std::unordered_map<char32_t, char>& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(charset.c_str(), &status);
    if (U_FAILURE(status)) return false;
    const bool single = ucnv_getMaxCharSize(converter) == 1;
    for (int byte = 1; single && byte < 256; ++byte) {
        const char in = static_cast<char>(byte);
        UChar out[2];
        status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(converter, out, 2, &in, 1, &status);
        if (U_SUCCESS(status) && length == 1 && out[0] != 0xFFFD && out[0] != 0x1A)
            bytes.emplace(out[0], in);
    }
    ucnv_close(converter);
    return single;
}

// The arrays libhyphen allocates for the cuts that respell a word.
struct Respellings {
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    std::size_t size = 0;
    ~Respellings() {
        if (rep)
            for (std::size_t i = 0; i < size; ++i) std::free(rep[i]);
        std::free(rep);
        std::free(pos);
        std::free(cut);
    }
    bool At(std::size_t i) const { return rep && rep[i]; }
};

}  // namespace

std::unique_ptr<Hyphenator> Hyphenator::Load(const std::string& path) {
    HyphenDict* dict = hnj_hyphen_load(path.c_str());
    if (!dict) return nullptr;
    std::unique_ptr<Hyphenator> hyphenator(new Hyphenator(dict));
    if (!hyphenator->utf8_ && !ByteTable(CharsetOf(*dict), hyphenator->bytes_)) return nullptr;
    return hyphenator;
}

Hyphenator::Hyphenator(_HyphenDict* dict)
    : dict_(dict),
      utf8_(dict->utf8 != 0),
      leftMin_(std::max<int>(2, dict->lhmin)),
      rightMin_(std::max<int>(2, dict->rhmin)) {}

Hyphenator::~Hyphenator() { hnj_hyphen_free(dict_); }

bool Hyphenator::Encode(std::u32string_view word, std::string& bytes) const {
    for (char32_t c : word) {
        if (c == 0) return false;
        if (utf8_) {
            platform::AppendUtf8(bytes, c);
            continue;
        }
        const auto found = bytes_.find(c);
        if (found == bytes_.end()) return false;
        bytes += found->second;
    }
    return true;
}

void Hyphenator::Points(std::u32string_view word, std::vector<bool>& after) const {
    const std::size_t n = word.size();
    after.assign(n, false);
    std::string bytes;
    if (n < static_cast<std::size_t>(leftMin_ + rightMin_) || n > kLongestWord ||
        !Encode(word, bytes))
        return;
    // Odd numbers mark the cuts, one a character of the word (a UTF-8 dictionary's are
    // counted in characters, not bytes).
    std::vector<char> hyphens(bytes.size() + 5, 0);
    Respellings respellings;
    respellings.size = bytes.size();
    {
        std::lock_guard lock(mutex_);
        hnj_hyphen_hyphenate2(dict_, bytes.data(), static_cast<int>(bytes.size()), hyphens.data(),
                              nullptr, &respellings.rep, &respellings.pos, &respellings.cut);
    }
    for (std::size_t i = leftMin_ - 1; i + rightMin_ < n; ++i)
        after[i] = (hyphens[i] & 1) != 0 && !respellings.At(i);
}

}  // namespace layout
