#include "formats/HtmlScanner.h"

#include "codec/Units.h"
#include "formats/HtmlEntities.h"
#include "platform/AsciiCase.h"
#include "platform/Utf.h"

namespace formats {
namespace {

constexpr char16_t kSpace = 0x20;
constexpr char16_t kCr = 0x0D;
constexpr std::uint32_t kLf = 0x0A;
constexpr std::uint32_t kTab = 0x09;

constexpr std::string_view kBlockElements[] = {
    "div", "li", "dt", "dd", "blockquote", "h1", "h2", "h3", "h4", "h5", "h6",
    "tr", "table", "ul", "ol", "section",
};

std::uint32_t Lower(std::uint32_t unit) { return unit >= 'A' && unit <= 'Z' ? unit + 0x20 : unit; }

bool IsBlockElement(std::string_view name) {
    if (name.starts_with('/')) name.remove_prefix(1);
    for (const std::string_view block : kBlockElements)
        if (name == block) return true;
    return false;
}

// Title text as one line: white space collapsed and trimmed.
std::string CollapsedUtf8(std::u16string_view units) {
    std::string out;
    bool space = false;
    for (const char16_t unit : units) {
        if (unit == kSpace || unit == kCr) {
            space = !out.empty();
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        out += platform::Utf16ToUtf8(std::u16string_view(&unit, 1));
    }
    return out;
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
        PutText(kCr);
    } else if (NameStartsWith("pre")) {
        inPre_ = true;
    } else if (NameStartsWith("/pre")) {
        inPre_ = false;
    } else if (IsBlockElement(TagName())) {
        OnBlockEdge();
    } else if (NameStartsWith("p")) {
        PutText(kCr);
    } else if (TagName() == "title" || TagName() == "/title") {
        OnTitleEdge(TagName() == "title");
    }
}

// A block element's tags end the line they stand on; a line already ended is not ended
// again, so that nested blocks leave no empty lines.
void HtmlScanner::OnBlockEdge() {
    if (!atLineStart_) PutText(kCr);
}

void HtmlScanner::OnTitleEdge(bool opens) {
    if (!opens && inTitle_) {
        const std::string title = CollapsedUtf8({titleUnits_.data(), titleOut_.length});
        if (!title.empty()) title_ = title;
    }
    inTitle_ = opens;
    titleOut_.length = 0;
    titleState_ = {};
}

void HtmlScanner::PutText(char16_t unit) {
    out_.Put(unit);
    atLineStart_ = unit == kCr;
}

std::string HtmlScanner::TagName() const {
    std::string name;
    for (std::size_t i = 0; i < nameLength_; ++i) {
        const char16_t unit = static_cast<char16_t>(Lower(name_[i]));
        if (unit == kSpace || unit == kCr || unit == 0x0A || unit == kTab || unit > 0x7F) break;
        if (unit == '/' && i > 0) break;
        name.push_back(static_cast<char>(unit));
    }
    return name;
}

// A character reference counts as text: not decoded while skipping, and the next white
// space after it separates words.
void HtmlScanner::OnEntity() {
    atEnd_ = ReadName(';');
    if (NameStartsWith("nbsp")) {
        PutText(kSpace);
        wordPending_ = true;
        return;
    }
    const std::u32string text = EntityText();
    if (text.empty()) return;
    wordPending_ = true;
    for (char32_t character : text) {
        // "&#1;" would read as an inline code.
        if (character < 0x20 && !codec::IsTextControl(character)) character = 0xFFFD;
        if (inTitle_) codec::PutCodePoint(character, titleOut_);
        if (skipping_) continue;
        codec::PutCodePoint(character, out_);
        atLineStart_ = false;
    }
}

void HtmlScanner::OnSpace() {
    if (inTitle_) titleOut_.Put(kSpace);
    if (inPre_ || wordPending_) PutText(kSpace);
    if (!inPre_) wordPending_ = false;
}

void HtmlScanner::OnLineEnd() {
    if (inTitle_) titleOut_.Put(kSpace);
    if (inPre_) {
        PutText(kCr);
        return;
    }
    PutText(wordPending_ ? kSpace : kCr);
    wordPending_ = false;
}

void HtmlScanner::OnText(std::uint32_t unit) {
    if (inTitle_) Decode(unit, titleState_, titleOut_);
    if (!skipping_) {
        Decode(unit, doc_.decoderState, out_);
        atLineStart_ = false;
    }
    wordPending_ = true;
}

void HtmlScanner::Decode(std::uint32_t unit, codec::DecoderState& state, codec::TextSink& sink) {
    const std::uint8_t bytes[] = {static_cast<std::uint8_t>(unit),
                                  static_cast<std::uint8_t>(unit >> 8)};
    codec::DecodeBytes(encode_, bytes, encode_ == codec::kUtf16 ? 2 : 1, state, sink);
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
        name_[nameLength_++] = static_cast<char16_t>(unit);
    }
    return false;
}

bool HtmlScanner::NameStartsWith(std::string_view ascii) const {
    if (nameLength_ < ascii.size()) return false;
    for (std::size_t i = 0; i < ascii.size(); ++i)
        if (Lower(name_[i]) != static_cast<unsigned char>(ascii[i])) return false;
    return true;
}

// Only a reference closed by its ';' stands for characters. A name is matched with its case
// first, then in lower case, as this reader always matched the few it knew.
std::u32string HtmlScanner::EntityText() const {
    if (!nameClosed_) return {};
    std::string name;
    for (std::size_t i = 0; i < nameLength_; ++i) {
        if (name_[i] > 0x7F) return {};
        name.push_back(static_cast<char>(name_[i]));
    }
    if (const auto text = CharacterReference(name)) return *text;
    if (const auto text = CharacterReference(platform::AsciiLower(name))) return *text;
    // An unknown name stays as written, as a browser shows it; a number that is no
    // character is dropped.
    if (name.empty() || name.starts_with('#')) return {};
    return U"&" + std::u32string(name.begin(), name.end()) + U";";
}

}  // namespace formats
