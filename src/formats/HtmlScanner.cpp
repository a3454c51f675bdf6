#include "formats/HtmlScanner.h"

#include "codec/Units.h"

namespace formats {
namespace {

constexpr char16_t kSpace = 0x20;
constexpr char16_t kCr = 0x0D;
constexpr std::uint32_t kLf = 0x0A;
constexpr std::uint32_t kTab = 0x09;
constexpr char32_t kNoCharacter = 0;
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct NamedEntity {
    std::string_view name;
    char32_t character;
};

constexpr NamedEntity kNamedEntities[] = {
    {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''},
};

std::uint32_t Lower(std::uint32_t unit) { return unit >= 'A' && unit <= 'Z' ? unit + 0x20 : unit; }

int DigitValue(char16_t unit, int base) {
    if (unit >= '0' && unit <= '9') return unit - '0';
    if (base == 16 && unit >= 'a' && unit <= 'f') return unit - 'a' + 10;
    return -1;
}

bool Scans(std::uint32_t encode) { return encode <= codec::kUtf8; }

}  // namespace

HtmlScanner::HtmlScanner(input::BookInput& doc, std::uint32_t encode)
    : doc_(doc),
      encode_(encode),
      input_(doc, encode == codec::kUtf16),
      out_{doc.BookText.get(), doc.textLength, doc.textCapacity} {}

void HtmlScanner::Run() {
    if (!Scans(encode_)) return;
    while (!atEnd_) {
        const std::uint32_t unit = input_.Next();
        if (unit == 0) break;
        Take(unit);
    }
    doc_.textLength = static_cast<std::uint32_t>(out_.length);
}

// This platform's files end their lines with LF alone and indent with tabs: an LF not
// after a CR is a line end and a tab is a space, or the words on either side would join.
void HtmlScanner::Take(std::uint32_t unit) {
    if (unit == '&') return OnEntity();
    if (unit == '<') return OnTag();
    if (unit == ' ' || unit == kTab) return OnSpace();
    if (unit == kCr || (unit == kLf && input_.Previous() != kCr)) return OnLineEnd();
    if (unit < 0x20) return;
    OnText(unit);
}

void HtmlScanner::OnTag() {
    wordPending_ = true;
    atEnd_ = ReadName('>');
    if (NameStartsWith("script")) {
        skipping_ = true;
    } else if (skipping_ && NameStartsWith("/script")) {
        skipping_ = false;
    } else if (NameStartsWith("body")) {
        skipping_ = false;
    } else if (NameStartsWith("br")) {
        out_.Put(kCr);
    } else if (NameStartsWith("pre")) {
        inPre_ = true;
    } else if (NameStartsWith("/pre")) {
        inPre_ = false;
    } else if (NameStartsWith("p")) {
        out_.Put(kCr);
    }
}

// A character reference counts as text: not decoded while skipping, and the next white
// space after it separates words.
void HtmlScanner::OnEntity() {
    atEnd_ = ReadName(';');
    if (NameStartsWith("nbsp")) {
        out_.Put(kSpace);
        wordPending_ = true;
        return;
    }
    const char32_t character = EntityCharacter();
    if (character == kNoCharacter) return;
    wordPending_ = true;
    if (!skipping_) codec::PutCodePoint(character, out_);
}

void HtmlScanner::OnSpace() {
    if (inPre_ || wordPending_) out_.Put(kSpace);
    if (!inPre_) wordPending_ = false;
}

void HtmlScanner::OnLineEnd() {
    if (inPre_) {
        out_.Put(kCr);
        return;
    }
    out_.Put(wordPending_ ? kSpace : kCr);
    wordPending_ = false;
}

void HtmlScanner::OnText(std::uint32_t unit) {
    if (!skipping_) Decode(unit);
    wordPending_ = true;
}

void HtmlScanner::Decode(std::uint32_t unit) {
    const std::uint8_t bytes[] = {static_cast<std::uint8_t>(unit),
                                  static_cast<std::uint8_t>(unit >> 8)};
    codec::DecodeBytes(encode_, bytes, encode_ == codec::kUtf16 ? 2 : 1, doc_.decoderState, out_);
}

bool HtmlScanner::ReadName(std::uint32_t terminator) {
    nameLength_ = 0;
    nameClosed_ = false;
    while (nameLength_ < kNameLimit) {
        const std::uint32_t unit = input_.Next();
        if (unit == 0) return true;
        if (unit == terminator) {
            nameClosed_ = true;
            return false;
        }
        name_[nameLength_++] = static_cast<char16_t>(Lower(unit));
    }
    return false;
}

bool HtmlScanner::NameStartsWith(std::string_view ascii) const {
    if (nameLength_ < ascii.size()) return false;
    for (std::size_t i = 0; i < ascii.size(); ++i)
        if (name_[i] != static_cast<unsigned char>(ascii[i])) return false;
    return true;
}

bool HtmlScanner::NameIs(std::string_view ascii) const {
    return nameLength_ == ascii.size() && NameStartsWith(ascii);
}

// Only a reference closed by its ';' stands for a character.
char32_t HtmlScanner::EntityCharacter() const {
    if (!nameClosed_) return kNoCharacter;
    for (const NamedEntity& entity : kNamedEntities)
        if (NameIs(entity.name)) return entity.character;
    return NumericReference();
}

// "#" and decimal digits, or "#x" and hexadecimal ones. 0, a surrogate and anything past
// the last code point stand for no character.
char32_t HtmlScanner::NumericReference() const {
    if (!NameStartsWith("#")) return kNoCharacter;
    const int base = NameStartsWith("#x") ? 16 : 10;
    const std::size_t first = base == 16 ? 2 : 1;
    if (nameLength_ == first) return kNoCharacter;
    char32_t value = 0;
    for (std::size_t i = first; i < nameLength_; ++i) {
        const int digit = DigitValue(name_[i], base);
        if (digit < 0) return kNoCharacter;
        value = value * base + static_cast<char32_t>(digit);
        if (value > kLastCodePoint) return kNoCharacter;
    }
    if (value >= 0xD800 && value <= 0xDFFF) return kNoCharacter;
    return value;
}

}  // namespace formats
