#include "speech/MecabKana.h"

#include <mecab.h>

#include "platform/Utf.h"
#include "speech/RubyReading.h"

namespace speech {
namespace {

constexpr std::size_t kReadingField = 7;

bool HoldsIdeograph(std::u16string_view word) {
    for (char16_t c : word)
        if (IsRubyBase(c)) return true;
    return false;
}

}  // namespace

std::unique_ptr<MecabKana> MecabKana::Open() {
    mecab_t* mecab = mecab_new2("");
    if (!mecab) return nullptr;
    return std::unique_ptr<MecabKana>(new MecabKana(mecab));
}

MecabKana::~MecabKana() { mecab_destroy(mecab_); }

std::string_view ReadingOfFeature(std::string_view feature) {
    for (std::size_t field = 0; field < kReadingField; ++field) {
        const std::size_t comma = feature.find(',');
        if (comma == std::string_view::npos) return {};
        feature.remove_prefix(comma + 1);
    }
    const std::string_view reading = feature.substr(0, feature.find(','));
    return reading == "*" ? std::string_view{} : reading;
}

std::u16string Hiragana(std::u16string_view kana) {
    std::u16string out(kana);
    for (char16_t& c : out)
        if (c >= u'\u30A1' && c <= u'\u30F6') c = static_cast<char16_t>(c - 0x60);
    return out;
}

std::u16string MecabKana::Kana(std::u16string_view japanese) {
    const std::string input = platform::Utf16ToUtf8(japanese);
    const mecab_node_t* node = mecab_sparse_tonode2(mecab_, input.data(), input.size());
    if (!node) return std::u16string(japanese);
    std::u16string out;
    const char* done = input.data();
    const char* const inputEnd = input.data() + input.size();
    for (; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE) continue;
        // A node's surface points into the input: what lies before it is the blank MeCab
        // passed over, kept as it was.
        if (node->surface < done || node->surface + node->length > inputEnd) continue;
        out += platform::Utf8ToUtf16(std::string_view(done, node->surface - done));
        done = node->surface + node->length;
        const std::u16string word = platform::Utf8ToUtf16(std::string_view(node->surface, node->length));
        const std::string_view reading = node->feature ? ReadingOfFeature(node->feature) : "";
        out += HoldsIdeograph(word) && !reading.empty()
                   ? Hiragana(platform::Utf8ToUtf16(reading))
                   : word;
    }
    out += platform::Utf8ToUtf16(std::string_view(done, inputEnd - done));
    return out;
}

}  // namespace speech
