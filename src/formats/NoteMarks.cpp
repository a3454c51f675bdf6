#include "formats/NoteMarks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "formats/XmlDocument.h"

namespace formats {
namespace {

// The longest mark text taken for a note's, "[123]" and the like.
constexpr std::size_t kLongestMark = 6;

// Whether the space-separated `tokens` hold one of `wanted`.
template <std::size_t N>
bool HasToken(std::string_view tokens, const std::array<std::string_view, N>& wanted) {
    std::size_t at = 0;
    while (at < tokens.size()) {
        const std::size_t end = std::min(tokens.find_first_of(" \t\r\n", at), tokens.size());
        const std::string_view token = tokens.substr(at, end - at);
        if (std::find(wanted.begin(), wanted.end(), token) != wanted.end()) return true;
        at = end + 1;
    }
    return false;
}

// epub:type as the XML parser gives it (type in the ops namespace) and as the HTML parser
// keeps it (one name with its prefix).
std::string_view EpubType(const xmlNode* node) {
    const std::string_view prefixed = Attribute(node, "epub:type");
    return prefixed.empty() ? Attribute(node, "type") : prefixed;
}

bool IsMark(std::string_view text) {
    if (text.empty() || text.size() > kLongestMark) return false;
    if (text == "*" || text == "\xE2\x80\xA0" || text == "\xE2\x80\xA1") return true;  // * † ‡
    const bool bracketed = (text.front() == '[' && text.back() == ']') ||
                           (text.front() == '(' && text.back() == ')');
    if (bracketed) text = text.substr(1, text.size() - 2);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Raised(const xmlNode* link) {
    for (const xmlNode* node = link; node && node->type == XML_ELEMENT_NODE; node = node->parent)
        if (IsElement(node, "sup")) return true;
    return FirstDescendant(link, "sup") != nullptr;
}

}  // namespace

bool IsMarkedNoteReference(const xmlNode* link) {
    constexpr std::array kTypes{std::string_view("noteref")};
    constexpr std::array kRoles{std::string_view("doc-noteref")};
    return HasToken(EpubType(link), kTypes) || HasToken(Attribute(link, "role"), kRoles);
}

bool LooksLikeNoteReference(const xmlNode* link) {
    const std::string text = CollapsedText(link);
    if (!IsMark(text)) return false;
    constexpr std::array kClasses{std::string_view("footnote-ref"), std::string_view("noteref"),
                                  std::string_view("footnote"), std::string_view("fnref")};
    return Raised(link) || !std::isdigit(static_cast<unsigned char>(text.front())) ||
           HasToken(Attribute(link, "class"), kClasses);
}

bool IsMarkedNote(const xmlNode* element) {
    constexpr std::array kTypes{std::string_view("footnote"), std::string_view("endnote"),
                                std::string_view("rearnote"), std::string_view("note")};
    constexpr std::array kRoles{std::string_view("doc-footnote"), std::string_view("doc-endnote")};
    return HasToken(EpubType(element), kTypes) || HasToken(Attribute(element, "role"), kRoles);
}

bool IsAsideNote(const xmlNode* element) {
    return IsElement(element, "aside") && IsMarkedNote(element);
}

}  // namespace formats
