/*
 * Turns the registry text into a RegistryTree and back. Parse cuts the text into lines; ParseLine
 * either makes a section the current one or stores a value under it. The Take functions consume
 * what they recognise from the front of a view, so calling them in sequence reads a line from left
 * to right, and a false from one of them gives up the line. Format walks the tree's keys in map
 * order and picks for each value a notation from which Parse gets the same type and bytes.
 */
#include "platform/RegistryText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/AsciiCase.h"
#include "platform/Utf.h"

namespace platform {
namespace {

constexpr std::array<std::pair<RegRoot, std::string_view>, 3> kRootNames = {{
    {RegRoot::LocalMachine, "HKEY_LOCAL_MACHINE"},
    {RegRoot::CurrentUser, "HKEY_CURRENT_USER"},
    {RegRoot::ClassesRoot, "HKEY_CLASSES_ROOT"},
}};

struct Section {
    RegRoot root;
    std::string path;
};

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Gives -1 for a character that is no hex digit, so callers test the sign before they use the
// result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits are found from the lowest up and then written in reverse: 10 with minDigits 2 fills the
// buffer with 'a', '0' and comes out as "0a". Eight places hold any 32-bit value, and a minDigits
// of 1 makes zero print as "0".
void AppendHexNumber(std::string& out, std::uint32_t value, int minDigits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char buffer[8];
    int count = 0;
    while (count < 8 && (value != 0 || count < minDigits)) {
        buffer[count++] = kDigits[value & 0xF];
        value >>= 4;
    }
    while (count > 0) out.push_back(buffer[--count]);
}

bool TakePrefix(std::string_view& s, std::string_view prefix) {
    if (!s.starts_with(prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// Between minDigits and maxDigits hex digits; stops before the first other character.
bool TakeHex(std::string_view& s, std::size_t minDigits, std::size_t maxDigits,
             std::uint32_t& out) {
    std::size_t count = 0;
    std::uint32_t value = 0;
    // Callers pass at most 8 for maxDigits, which just fills the 32 bits of `value`; a larger
    // limit would let high digits be shifted out.
    for (; count < s.size() && count < maxDigits && HexDigit(s[count]) >= 0; ++count)
        value = value * 16 + static_cast<std::uint32_t>(HexDigit(s[count]));
    // On failure both `s` and `out` are still as the caller passed them.
    if (count < minDigits) return false;
    s.remove_prefix(count);
    out = value;
    return true;
}

bool TakeEscape(std::string_view& s, std::string& out) {
    if (s.empty()) return false;
    char c = s.front();
    s.remove_prefix(1);
    std::uint32_t code = 0;
    switch (c) {
        case '\\':
        case '"': out.push_back(c); return true;
        case 'n': out.push_back('\n'); return true;
        case 'r': out.push_back('\r'); return true;
        case 't': out.push_back('\t'); return true;
        case 'x':
            // A NUL would end string data early in AsString, and a byte above 7F is no character
            // by itself in UTF-8.
            if (!TakeHex(s, 2, 2, code) || code == 0 || code > 0x7F) return false;
            out.push_back(static_cast<char>(code));
            return true;
        default: return false;
    }
}

bool TakeQuoted(std::string_view& s, std::string& out) {
    if (!TakePrefix(s, "\"")) return false;
    out.clear();
    while (!s.empty()) {
        char c = s.front();
        s.remove_prefix(1);
        // The check runs on the unescaped text. Whatever follows the closing quote stays in `s`
        // for the caller to judge.
        if (c == '"') return IsValidUtf8(out);
        if (IsControl(c)) return false;
        if (c != '\\')
            out.push_back(c);
        else if (!TakeEscape(s, out))
            return false;
    }
    return false;
}

// Two-digit bytes separated by commas; an empty list is no bytes.
bool TakeHexBytes(std::string_view s, std::vector<std::uint8_t>& bytes) {
    if (s.empty()) return true;
    for (;;) {
        std::uint32_t byte = 0;
        if (!TakeHex(s, 2, 2, byte)) return false;
        bytes.push_back(static_cast<std::uint8_t>(byte));
        if (s.empty()) return true;
        if (!TakePrefix(s, ",")) return false;
    }
}

// `value` is assigned only once all of `s` has been read, so trailing text such as "dword:00000001
// x" fails the whole line.
bool ParseData(std::string_view s, RegValue& value) {
    std::uint32_t number = 0;
    if (TakePrefix(s, "dword:")) {
        if (!TakeHex(s, 8, 8, number) || !s.empty()) return false;
        value = RegValue::Dword(number);
        return true;
    }
    if (s.starts_with('"')) {
        std::string text;
        if (!TakeQuoted(s, text) || !s.empty()) return false;
        value = RegValue::String(text);
        return true;
    }
    RegValue raw;
    if (TakePrefix(s, "hex(")) {
        // Any 32-bit type number is accepted, also one without an enumerator; RegType's fixed
        // underlying type lets it hold them. "hex(7):41,00" becomes type 7 with the bytes 41 00.
        if (!TakeHex(s, 1, 8, number) || !TakePrefix(s, "):")) return false;
        raw.type = static_cast<RegType>(number);
    } else if (!TakePrefix(s, "hex:")) {
        return false;
    }
    if (!TakeHexBytes(s, raw.bytes)) return false;
    value = std::move(raw);
    return true;
}

std::optional<Section> ParseSection(std::string_view line, RegistryTree& tree) {
    // Only the last character has to be ']', so a key path may contain that character itself.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return std::nullopt;
    std::string_view inner = line.substr(1, line.size() - 2);
    std::size_t slash = inner.find('\\');
    std::string_view rootName = inner.substr(0, slash);
    std::string_view path =
        slash == std::string_view::npos ? std::string_view() : inner.substr(slash + 1);
    // A section without a backslash names the root itself, with an empty path; one that ends in a
    // backslash right after the root name is refused.
    if (slash != std::string_view::npos && path.empty()) return std::nullopt;
    for (const auto& [root, name] : kRootNames) {
        if (!EqualsIgnoringAsciiCase(name, rootName)) continue;
        // The key is created here, before any value line, so a section without values still gives
        // a key.
        if (!tree.Create(root, path)) return std::nullopt;
        return Section{root, std::string(path)};
    }
    return std::nullopt;
}

std::string_view TrimLine(std::string_view line) {
    // The CR goes first, because blanks before it would otherwise not be at the end of the line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    return line;
}

// True when the line was kept (or is blank).
bool ParseLine(std::string_view line, RegistryTree& tree, std::optional<Section>& section) {
    if (line.empty()) return true;
    if (line.front() == '[') {
        // A bad section line clears `section`, so the values below it are skipped instead of
        // landing in the key before it.
        section = ParseSection(line, tree);
        return section.has_value();
    }
    std::string name;
    RegValue value;
    // The order of the tests is the order of the parts in the line, each call starting where the
    // last one stopped. No blanks are accepted around '='.
    if (!section || !TakeQuoted(line, name) || !TakePrefix(line, "=") || !ParseData(line, value))
        return false;
    return tree.Set(section->root, section->path, name, value);
}

// The counterpart of TakeQuoted: the character 1B becomes \x1b. Bytes of multi-byte UTF-8
// characters pass through unchanged, since IsControl compares them as unsigned.
void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (IsControl(c)) {
                    out += "\\x";
                    AppendHexNumber(out, static_cast<unsigned char>(c), 2);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void AppendHexBytes(std::string& out, const RegValue& value) {
    if (value.type == RegType::Binary) {
        out += "hex:";
    } else {
        out += "hex(";
        AppendHexNumber(out, static_cast<std::uint32_t>(value.type), 1);
        out += "):";
    }
    for (std::size_t i = 0; i < value.bytes.size(); ++i) {
        if (i > 0) out.push_back(',');
        AppendHexNumber(out, value.bytes[i], 2);
    }
}

void AppendData(std::string& out, const RegValue& value) {
    // A DWORD of another length, say 2 bytes, falls through to hex(4):, as eight digits would read
    // back as 4 bytes.
    if (value.type == RegType::Dword && value.bytes.size() == 4) {
        out += "dword:";
        AppendHexNumber(out, value.AsDword(), 8);
        return;
    }
    if (value.type == RegType::String) {
        std::string text = value.AsString();
        // Converting there and back finds strings that quoted text would alter: a missing final
        // NUL, units after the first NUL, an odd byte or a lone surrogate. These are written as
        // hex(1): instead.
        if (RegValue::String(text).bytes == value.bytes) {
            AppendQuoted(out, text);
            return;
        }
    }
    AppendHexBytes(out, value);
}

std::string_view RootName(RegRoot root) {
    for (const auto& [r, name] : kRootNames)
        if (r == root) return name;
    return {};
}

}  // namespace

namespace RegistryText {

RegistryParse Parse(std::string_view text) {
    RegistryParse result;
    std::optional<Section> section;
    bool firstLine = true;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            // The unfinished last line is counted but not parsed, even if it looks complete, since
            // its data may be cut off.
            ++result.skippedLines;
            break;
        }
        std::string_view line = TrimLine(text.substr(0, end));
        text.remove_prefix(end + 1);
        // The header is optional and recognised on the first line only; the same text further down
        // reaches ParseLine and counts as skipped.
        bool header = firstLine && line == kRegistryFileHeader;
        firstLine = false;
        if (!header && !ParseLine(line, result.tree, section)) ++result.skippedLines;
    }
    return result;
}

std::string Format(const RegistryTree& tree) {
    std::string out(kRegistryFileHeader);
    out.push_back('\n');
    for (const auto& [id, key] : tree.Keys()) {
        // Keys that are mere parents need no section, because Create makes them again when Parse
        // reads a key below them.
        if (!key.listed && key.values.empty()) continue;
        out += "\n[";
        out += RootName(id.first);
        if (!key.path.empty()) out += "\\" + key.path;
        out += "]\n";
        for (const auto& [lower, entry] : key.values) {
            AppendQuoted(out, entry.name);
            out.push_back('=');
            AppendData(out, entry.value);
            out.push_back('\n');
        }
    }
    return out;
}

}  // namespace RegistryText
}  // namespace platform
