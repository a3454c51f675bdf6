/*
 * Produces test text and converts it with iconv, so the decoders can be compared with an
 * independent implementation. Encode and DecodeWithIconv both go through Convert and give no value
 * when the conversion fails. CommonCjkText draws from the characters that the GB, Big5 and JIS
 * tables share, leaving out those where the tables deliberately differ from glibc, so one text can
 * be encoded in several charsets.
 */
#include "codec/EncodedText.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "codec/Decoders.h"
#include "codec/Tables.h"

namespace codec_fixture {
namespace {

// Converts all the input or returns nothing. iconv moves the pointers and lowers the counts as it
// goes, so the output length is the buffer size less what is left. The converter is closed before
// the result is judged, so a failed conversion does not leak it.
std::optional<std::string> Convert(const char* from, const char* to, const char* bytes,
                                   std::size_t count) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(count * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes);
    std::size_t inLeft = count;
    char* outPos = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPos, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// A set drops the repeats of a table and returns its units in ascending order, which keeps the
// list built from it the same on every run.
std::set<char16_t> TableUnits(const std::uint16_t* table, std::size_t size) {
    std::set<char16_t> units;
    for (std::size_t i = 0; i < size; ++i) {
        const char16_t unit = table[i];
        // Private-use units have no agreed meaning outside their charset, so they are no use for
        // comparing tables.
        const bool privateUse = unit >= 0xE000 && unit <= 0xF8FF;
        if (unit != codec::kUnmapped && !privateUse) units.insert(unit);
    }
    return units;
}

// Where the tables keep a row of their own against glibc, the characters on either side.
constexpr std::array<char16_t, 14> kPinnedAway = {
    0x30FB, 0x00B7, 0x2015, 0x2014,          // GB 0xA1A4, 0xA1AA
    0x005C, 0xFF3C,                          // JIS 0x2140
    0x2027, 0x2022, 0xFE51, 0xFF64, 0x30FE,  // Big5 0xA145, 0xA14E, 0xC6A1
    0x2460, 0x5341, 0x20AC,                  // Big5 0xC6A1, 0xA2CC, 0xA3E1
};

}  // namespace

const char* IconvCharset(std::uint32_t encoding) {
    switch (encoding) {
    case codec::kBig5: return "BIG5-HKSCS";
    case codec::kGb: return "GB18030";
    case codec::kUtf16: return "UTF-16LE";
    case codec::kShiftJis: return "SHIFT_JIS";
    case codec::kEucJp: return "EUC-JP";
    case codec::kUtf8: return "UTF-8";
    default: return "";
    }
}

// The units are passed as raw memory and labelled UTF-16LE, which holds on a little-endian
// machine. Naming the byte order also keeps iconv from expecting or writing a mark.
std::optional<std::vector<std::uint8_t>> Encode(const std::u16string& text, const char* charset) {
    const auto bytes = Convert("UTF-16LE", charset, reinterpret_cast<const char*>(text.data()),
                               text.size() * 2);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

std::optional<std::u16string> DecodeWithIconv(const std::vector<std::uint8_t>& bytes,
                                              const char* charset) {
    const auto units = Convert(charset, "UTF-16LE", reinterpret_cast<const char*>(bytes.data()),
                               bytes.size());
    if (!units) return std::nullopt;
    std::u16string text(units->size() / 2, u'\0');
    std::copy_n(units->data(), text.size() * 2, reinterpret_cast<char*>(text.data()));
    return text;
}

const std::vector<char16_t>& CommonCjkCharacters() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<char16_t> common = [] {
        const auto big5 = TableUnits(codec::Big5Table.data(), codec::Big5Table.size());
        const auto jis = TableUnits(codec::JisTable.data(), codec::JisTable.size());
        std::vector<char16_t> result;
        for (char16_t unit : TableUnits(codec::GbTable.data(), codec::GbTable.size())) {
            const bool pinned = std::find(kPinnedAway.begin(), kPinnedAway.end(), unit) !=
                                kPinnedAway.end();
            if (!pinned && big5.count(unit) && jis.count(unit)) result.push_back(unit);
        }
        return result;
    }();
    return common;
}

// The same seed gives the same text everywhere: the standard fixes the output of mt19937, and a
// plain remainder is used instead of a library distribution. The result can be one unit longer
// than asked, when a CR LF is added with one unit to go.
std::u16string CommonCjkText(std::size_t units, std::uint32_t seed) {
    const auto& common = CommonCjkCharacters();
    std::vector<char16_t> ideographs;
    std::copy_if(common.begin(), common.end(), std::back_inserter(ideographs),
                 [](char16_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
    constexpr std::array<char16_t, 6> kPunctuation = {0x3001, 0x3002, 0xFF0C, 0xFF01,
                                                      0x300C, 0x300D};
    const std::u16string ascii = u"Chapter 12 of the book, page 345. ";
    std::mt19937 random(seed);
    std::u16string text;
    text.reserve(units + 64);
    while (text.size() < units) {
        // Out of 1000 rolls about 880 give an ideograph, 80 punctuation, 30 an ASCII character and
        // 10 a line end, so one- and two-byte codes are mixed and pairs fall on odd and even
        // offsets.
        const std::uint32_t roll = random() % 1000;
        if (roll < 880) {
            text += ideographs[random() % ideographs.size()];
        } else if (roll < 960) {
            text += kPunctuation[random() % kPunctuation.size()];
        } else if (roll < 990) {
            text += ascii[random() % ascii.size()];
        } else {
            text += u"\r\n";
        }
    }
    return text;
}

}  // namespace codec_fixture
