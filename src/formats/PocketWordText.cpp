/*
 * Turns token streams into text units for the sink. Run gives each paragraph to Paragraph, which
 * cuts it into tokens and lets Token write one at a time through Character, Put, LineEnd or
 * Placeholder. These share two flags that keep a placeholder alone on its line, and shown_, which
 * Run reads afterwards to add the objects that no paragraph mentioned, so the paragraphs must come
 * first.
 */
#include "formats/PocketWordText.h"

#include <algorithm>

#include "formats/LittleEndian.h"

namespace formats {
namespace {

constexpr std::size_t kParagraphHeaderBytes = 24;
constexpr std::size_t kTokenLengthAt = 2;
constexpr char16_t kLineEnd = 0x0D;
constexpr char16_t kTab = 0x09;
constexpr std::uint8_t kConverterLineBreak = 0x0A;

enum Lead : std::uint8_t {
    kCodeUnit = 0xC0,
    kLatin1 = 0xC1,
    kUnknownC2 = 0xC2,
    kSizedSpace = 0xC3,
    kControl = 0xC4,
    kObject = 0xC5,
};
enum ControlCode : std::uint8_t { kParagraphEnd = 0x00, kTabCode = 0x04 };

// The length of the token that `lead` starts (`next` is the byte after it, or 0); 0 when
// the length is not known.
std::size_t TokenLength(std::uint8_t lead, std::uint8_t next) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 2;
    switch (lead) {
        case kCodeUnit:
        case kUnknownC2:
        case kSizedSpace:
        case kObject: return 3;
        case kLatin1: return 2;
        // A control token's length depends on its code byte. A control lead as the last byte gets
        // `next` 0 and so length 2, which Token rejects as cut short.
        case kControl: return next == 0x25 ? 4 : next == 0x26 ? 7 : next == 0x27 ? 8 : 2;
        case 0xEF: return 4;
        case 0xF0: return 7;
        case 0xF1: return 8;
        default: break;
    }
    if (lead >= 0xE5 && lead <= 0xE8) return 3;
    if (lead >= 0xE9 && lead <= 0xEE) return 2;
    return 0;
}

}  // namespace

void PocketWordText::Run() {
    for (const PocketWordRecord* paragraph : file_.Paragraphs()) Paragraph(paragraph->payload);
    for (std::uint16_t object : file_.ObjectIds()) {
        // Placeholder sets this flag too, so an id listed twice gets one line.
        if (shown_[object]) continue;
        Placeholder(object);
        LineEnd();
    }
}

void PocketWordText::Paragraph(std::span<const std::uint8_t> payload) {
    if (payload.size() < kParagraphHeaderBytes) return;
    // A token length past the record is taken as far as the record goes.
    const std::size_t length = std::min<std::size_t>(ReadLe16(payload.data() + kTokenLengthAt),
                                                     payload.size() - kParagraphHeaderBytes);
    std::span<const std::uint8_t> tokens = payload.subspan(kParagraphHeaderBytes, length);
    while (!tokens.empty()) {
        const std::size_t taken = Token(tokens);
        if (taken == 0) break;
        tokens = tokens.subspan(taken);
    }
    // Written however the loop ended, so a paragraph without tokens gives an empty line; only a
    // payload shorter than the header gives nothing.
    LineEnd();
}

std::size_t PocketWordText::Token(std::span<const std::uint8_t> tokens) {
    const std::uint8_t lead = tokens[0];
    const std::size_t length = TokenLength(lead, tokens.size() > 1 ? tokens[1] : 0);
    if (length == 0 || length > tokens.size()) return 0;
    const std::uint8_t* at = tokens.data();
    if (lead < 0x20) {
        if (lead == kConverterLineBreak) LineEnd();
    } else if (lead < 0x80) {
        Character(lead);
    } else if (lead < 0xC0) {
        // Fourteen bits, the low six in the lead: 0x82 0x01 gives 0x02 | 0x40 = 0x42, "B".
        Character(static_cast<char16_t>((at[0] & 0x3F) | at[1] << 6));
    } else if (lead == kCodeUnit) {
        Character(ReadLe16(at + 1));
    } else if (lead == kLatin1) {
        Character(at[1]);
    } else if (lead == kSizedSpace) {
        Character(u' ');
    } else if (lead == kControl) {
        if (at[1] == kParagraphEnd) return 0;
        // Goes straight to Put, as Character would drop a tab.
        if (at[1] == kTabCode) Put(kTab);
    } else if (lead == kObject) {
        Placeholder(ReadLe16(at + 1));
    }
    return length;
}

// Units below the space stand for inline codes in the book's text, so only the tokens
// meant as line ends and tabs may put one there.
void PocketWordText::Character(char16_t unit) {
    if (unit >= u' ') Put(unit);
}

void PocketWordText::Put(char16_t unit) {
    // Text after a placeholder starts a new line: "a", a drawing, "b" come out as "a", "[drawing]"
    // and "b", each with its own line end.
    if (placeholderOpen_) LineEnd();
    out_.Put(unit);
    lineStarted_ = true;
}

void PocketWordText::LineEnd() {
    out_.Put(kLineEnd);
    lineStarted_ = false;
    placeholderOpen_ = false;
}

void PocketWordText::Placeholder(std::uint16_t object) {
    // An open placeholder also counts as a started line, so two objects in a row get a line each.
    if (lineStarted_) LineEnd();
    shown_[object] = true;
    const std::u16string_view text =
        file_.ObjectKind(object) == PocketWordObject::kVoiceNote ? kVoiceNote : kDrawing;
    for (char16_t unit : text) out_.Put(unit);
    lineStarted_ = true;
    placeholderOpen_ = true;
}

}  // namespace formats
