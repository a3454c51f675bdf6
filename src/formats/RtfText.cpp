/*
 * Reads the RTF bytes once, front to back, with at_ as the shared position. Take sends each byte
 * to the group, control or character handlers, which move at_ past whatever more they use. groups_
 * holds the state that ends with a brace, while the code page, a waiting lead byte and the count
 * of fallback characters live outside it. Text reaches the sink through Character, Unicode or the
 * word table in Word, and each of them checks that the group is not skipped.
 */
#include "formats/RtfText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "codec/DecodeAny.h"

namespace formats {
namespace {

constexpr char16_t kLineEnd = 0x0D;
constexpr char16_t kTab = 0x09;
constexpr std::size_t kLongestName = 32;
// Ten digits fit easily in the 64-bit sum; later ones are read past but not added.
constexpr int kMostDigits = 10;

// Windows-1252 from 0x80 to 0x9F; 0 where the code page leaves a byte undefined.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t Windows1252(std::uint8_t byte) {
    // An undefined byte becomes 0, which Character then drops.
    if (byte >= 0x80 && byte < 0xA0) return kWindows1252High[byte - 0x80];
    return byte;
}

// The code pages of Chinese and Japanese RTF, as the codec's encodings; -1 for the others.
int DoubleByteEncoding(std::int32_t codePage) {
    switch (codePage) {
        case 936: return codec::kGb;
        case 950: return codec::kBig5;
        case 932: return codec::kShiftJis;
        default: return -1;
    }
}

struct OneUnit {
    char16_t unit = 0xFFFF;
    bool put = false;
    void Put(char16_t u) {
        unit = u;
        put = true;
    }
};

// The character of `count` bytes in `encoding`, when they make a whole one.
std::optional<char16_t> DecodeCharacter(int encoding, const std::uint8_t* bytes, std::size_t count) {
    codec::DecoderState state;
    codec::JisModes modes;
    OneUnit out;
    codec::DecodeAny(static_cast<std::uint32_t>(encoding), bytes, count, state, modes, out);
    // A state other than 0 means the decoder still waits for a trail byte, so the bytes given are
    // not yet a character.
    if (!out.put || state.state != 0) return std::nullopt;
    return out.unit;
}

struct WordUnit {
    std::string_view name;
    char16_t unit;
};

constexpr std::array kWordUnits = {
    WordUnit{"par", kLineEnd},     WordUnit{"line", kLineEnd},    WordUnit{"sect", kLineEnd},
    WordUnit{"page", kLineEnd},    WordUnit{"row", kLineEnd},     WordUnit{"tab", kTab},
    WordUnit{"cell", kTab},        WordUnit{"emdash", 0x2014},    WordUnit{"endash", 0x2013},
    WordUnit{"lquote", 0x2018},    WordUnit{"rquote", 0x2019},    WordUnit{"ldblquote", 0x201C},
    WordUnit{"rdblquote", 0x201D}, WordUnit{"bullet", 0x2022},    WordUnit{"emspace", u' '},
    WordUnit{"enspace", u' '},     WordUnit{"qmspace", u' '},
};

// Destinations whose text is not the document's.
constexpr std::array<std::string_view, 22> kHiddenDestinations = {
    "fonttbl",  "colortbl", "stylesheet", "info",    "pict",    "object",
    "header",   "headerl",  "headerr",    "headerf", "footer",  "footerl",
    "footerr",  "footerf",  "listtable",  "listoverridetable",  "revtbl",
    "rsidtbl",  "fldinst",  "themedata",  "datastore", "xmlnstbl",
};

bool IsLetter(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

int HexValue(std::uint8_t c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void RtfText::Run() {
    while (!ended_ && at_ < bytes_.size()) Take(bytes_[at_++]);
}

void RtfText::Take(std::uint8_t byte) {
    // A lead byte's trail must be the very next escape.
    if (byte != '\\' || at_ >= bytes_.size() || bytes_[at_] != '\'') leadByte_ = -1;
    switch (byte) {
        case '{': OpenGroup(); return;
        case '}': CloseGroup(); return;
        case '\\':
            if (at_ >= bytes_.size()) return;
            if (IsLetter(bytes_[at_])) return ControlWord();
            return ControlSymbol(bytes_[at_++]);
        case '\r':
        case '\n': return;  // the writer's own line breaks are not the text's
        case '\t': return Character(kTab);
        default: return Character(Windows1252(byte));
    }
}

void RtfText::OpenGroup() {
    ++depth_;
    // The copy lets an inner group inherit the skipping and fallback count. Past the limit only
    // depth_ grows, so braces still pair up.
    if (depth_ <= kDeepestGroup) groups_.push_back(Current());
    fallbackLeft_ = 0;
}

void RtfText::CloseGroup() {
    // A stray closing brace is ignored, which also keeps the first element of groups_ in place for
    // Current().
    if (depth_ == 0) return;
    // Tested before depth_ drops, to mirror OpenGroup: closing depth 257 pops nothing, closing
    // depth 256 pops the group pushed there.
    if (depth_ <= kDeepestGroup) groups_.pop_back();
    --depth_;
    fallbackLeft_ = 0;
    ended_ = depth_ == 0;
}

void RtfText::ControlSymbol(std::uint8_t symbol) {
    switch (symbol) {
        case '\'': return HexCharacter();
        case '*': Current().skipped = true; return;
        case '\r':
        case '\n': return Character(kLineEnd);
        case '~': return Character(u' ');
        case '_': return Character(u'-');
        case '\\':
        case '{':
        case '}': return Character(symbol);
        default: SkipsFallback(); return;  // optional hyphens and the like show nothing
    }
}

void RtfText::ControlWord() {
    const std::size_t start = at_;
    while (at_ < bytes_.size() && IsLetter(bytes_[at_])) ++at_;
    // One character over the limit is kept, so an overlong name is not mistaken for its first 32
    // letters; at_ has passed the whole name anyway.
    const std::string_view name(reinterpret_cast<const char*>(bytes_.data() + start),
                                std::min(at_ - start, kLongestName + 1));
    bool hasParameter = false;
    const std::int32_t parameter = Parameter(hasParameter);
    Word(name, parameter, hasParameter);
}

std::int32_t RtfText::Parameter(bool& present) {
    const bool negative = at_ < bytes_.size() && bytes_[at_] == '-';
    if (negative) ++at_;
    std::int64_t value = 0;
    int digits = 0;
    for (; at_ < bytes_.size() && IsDigit(bytes_[at_]); ++at_, ++digits)
        if (digits < kMostDigits) value = value * 10 + (bytes_[at_] - '0');
    present = digits > 0;
    // Just one space belongs to the control word; a second one is text.
    if (at_ < bytes_.size() && bytes_[at_] == ' ') ++at_;
    // Limited before the sign is applied, so that both signs fit in 32 bits.
    value = std::min<std::int64_t>(value, INT32_MAX);
    return static_cast<std::int32_t>(negative ? -value : value);
}

void RtfText::Word(std::string_view name, std::int32_t parameter, bool hasParameter) {
    if (name == "bin") return Binary(hasParameter ? parameter : 0);
    // A whole control word counts as one fallback character and then has no effect.
    if (SkipsFallback()) return;
    if (name == "u" && hasParameter) return Unicode(parameter);
    if (name == "ansicpg") {
        doubleByteEncoding_ = DoubleByteEncoding(parameter);
        return;
    }
    if (name == "uc") {
        Current().fallback = static_cast<std::uint32_t>(std::max(parameter, 0));
        return;
    }
    if (std::find(kHiddenDestinations.begin(), kHiddenDestinations.end(), name) !=
        kHiddenDestinations.end()) {
        Current().skipped = true;
        return;
    }
    for (const WordUnit& word : kWordUnits)
        if (word.name == name && !Current().skipped) out_.Put(word.unit);
}

void RtfText::HexCharacter() {
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        const int digit = at_ < bytes_.size() ? HexValue(bytes_[at_]) : -1;
        // A bad digit ends the escape without a character and is left to be read next: \'4g gives
        // "g".
        if (digit < 0) return;
        value = value * 16 + digit;
        ++at_;
    }
    if (doubleByteEncoding_ >= 0) return DoubleByteCharacter(static_cast<std::uint8_t>(value));
    Character(Windows1252(static_cast<std::uint8_t>(value)));
}

void RtfText::DoubleByteCharacter(std::uint8_t byte) {
    if (leadByte_ < 0) {
        // ASCII, and in Shift-JIS the half-width kana, stand alone.
        if (const auto single = DecodeCharacter(doubleByteEncoding_, &byte, 1)) return Character(*single);
        leadByte_ = byte;
        return;
    }
    const std::uint8_t pair[2] = {static_cast<std::uint8_t>(leadByte_), byte};
    leadByte_ = -1;
    // The pair passes through Character once, so it uses up one fallback character, not two.
    Character(DecodeCharacter(doubleByteEncoding_, pair, 2).value_or(0xFFFF));
}

// Binary data is skipped whole, whatever its bytes look like.
void RtfText::Binary(std::int32_t count) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    // Limited to the bytes left, so an overlong count stops at the end of the input.
    at_ += std::min(wanted, bytes_.size() - at_);
}

void RtfText::Character(char16_t unit) {
    if (SkipsFallback() || Current().skipped) return;
    // Units below the space stand for inline codes in the book's text; only line ends
    // and tabs may be put there.
    if (unit >= u' ' || unit == kLineEnd || unit == kTab) out_.Put(unit);
}

void RtfText::Unicode(std::int32_t value) {
    // Writers give units above 0x7FFF as negative 16-bit numbers.
    const auto unit = static_cast<char16_t>(value < 0 ? value + 0x10000 : value);
    if (!Current().skipped && unit >= u' ') out_.Put(unit);
    fallbackLeft_ = Current().fallback;
}

bool RtfText::SkipsFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
}

}  // namespace formats
