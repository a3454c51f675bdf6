#include "css/CssTokenizer.h"

#include <charconv>
#include <cstdint>

#include "platform/Utf.h"

namespace css {
namespace {

bool IsNameStart(unsigned char c) { return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c >= 0x80; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsName(unsigned char c) { return IsNameStart(c) || IsDigit(c) || c == '-'; }
bool IsHex(unsigned char c) { return IsDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsNewline(unsigned char c) { return c == '\n' || c == '\r' || c == '\f'; }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : s_(text) {}

    std::vector<Token> Run(std::size_t most) {
        std::vector<Token> tokens;
        while (tokens.size() < most) {
            SkipComments();
            if (at_ >= s_.size()) break;
            tokens.push_back(Next());
        }
        return tokens;
    }

private:
    unsigned char Peek(std::size_t ahead = 0) const {
        return at_ + ahead < s_.size() ? static_cast<unsigned char>(s_[at_ + ahead]) : 0;
    }
    bool ValidEscape(std::size_t ahead = 0) const {
        return Peek(ahead) == '\\' && at_ + ahead + 1 < s_.size() && !IsNewline(Peek(ahead + 1));
    }
    bool StartsName(std::size_t ahead = 0) const {
        const unsigned char c = Peek(ahead);
        if (IsNameStart(c) || ValidEscape(ahead)) return true;
        if (c != '-') return false;
        return IsNameStart(Peek(ahead + 1)) || Peek(ahead + 1) == '-' || ValidEscape(ahead + 1);
    }
    bool StartsNumber() const {
        unsigned char c = Peek();
        std::size_t next = 0;
        if (c == '+' || c == '-') c = Peek(++next);
        if (IsDigit(c)) return true;
        return c == '.' && IsDigit(Peek(next + 1));
    }

    // Comments, and the HTML comment marks that old pages put around a style element's
    // sheet.
    void SkipComments() {
        while (true) {
            if (Peek() == '/' && Peek(1) == '*') {
                const std::size_t end = s_.find("*/", at_ + 2);
                at_ = end == std::string_view::npos ? s_.size() : end + 2;
            } else if (s_.substr(at_, 4) == "<!--") {
                at_ += 4;
            } else if (s_.substr(at_, 3) == "-->") {
                at_ += 3;
            } else {
                return;
            }
        }
    }

    Token Next() {
        const unsigned char c = Peek();
        if (IsSpace(c)) {
            while (IsSpace(Peek())) ++at_;
            return {TokenKind::Whitespace, {}, 0};
        }
        if (c == '"' || c == '\'') return QuotedString(c);
        if (StartsNumber()) return Numeric();
        if (StartsName()) return IdentLike();
        if (c == '#' && (IsName(Peek(1)) || ValidEscape(1))) {
            ++at_;
            return {TokenKind::Hash, Name(), 0};
        }
        if (c == '@' && StartsName(1)) {
            ++at_;
            return {TokenKind::AtKeyword, Name(), 0};
        }
        ++at_;
        switch (c) {
            case ':': return {TokenKind::Colon, {}, 0};
            case ';': return {TokenKind::Semicolon, {}, 0};
            case ',': return {TokenKind::Comma, {}, 0};
            case '{': return {TokenKind::OpenBrace, {}, 0};
            case '}': return {TokenKind::CloseBrace, {}, 0};
            case '(': return {TokenKind::OpenParen, {}, 0};
            case ')': return {TokenKind::CloseParen, {}, 0};
            case '[': return {TokenKind::OpenBracket, {}, 0};
            case ']': return {TokenKind::CloseBracket, {}, 0};
            default: return {TokenKind::Delim, std::string(1, static_cast<char>(c)), 0};
        }
    }

    // After the backslash: up to six hex digits and one white space, or the character.
    void Escape(std::string& out) {
        if (at_ >= s_.size()) {
            platform::AppendUtf8(out, 0xFFFD);
            return;
        }
        if (!IsHex(Peek())) {
            out.push_back(s_[at_++]);
            return;
        }
        std::uint32_t code = 0;
        for (int digits = 0; digits < 6 && IsHex(Peek()); ++digits, ++at_)
            code = code * 16 + (IsDigit(Peek()) ? Peek() - '0' : (Peek() | 0x20) - 'a' + 10);
        if (IsSpace(Peek())) ++at_;
        const bool bad = code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
        platform::AppendUtf8(out, bad ? 0xFFFD : code);
    }

    std::string Name() {
        std::string name;
        while (at_ < s_.size()) {
            if (IsName(Peek())) {
                name.push_back(s_[at_++]);
            } else if (ValidEscape()) {
                ++at_;
                Escape(name);
            } else {
                break;
            }
        }
        return name;
    }

    Token QuotedString(unsigned char quote) {
        ++at_;
        Token token{TokenKind::String, {}, 0};
        while (at_ < s_.size()) {
            const unsigned char c = Peek();
            if (c == quote) {
                ++at_;
                return token;
            }
            if (IsNewline(c)) {
                token.kind = TokenKind::BadString;
                return token;
            }
            ++at_;
            if (c != '\\') {
                token.text.push_back(static_cast<char>(c));
            } else if (IsNewline(Peek())) {
                ++at_;  // an escaped line end continues the string
            } else {
                Escape(token.text);
            }
        }
        return token;
    }

    Token Numeric() {
        const std::size_t start = at_;
        if (Peek() == '+' || Peek() == '-') ++at_;
        while (IsDigit(Peek())) ++at_;
        if (Peek() == '.' && IsDigit(Peek(1))) {
            ++at_;
            while (IsDigit(Peek())) ++at_;
        }
        if ((Peek() | 0x20) == 'e' && (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            at_ += 2;
            while (IsDigit(Peek())) ++at_;
        }
        Token token{TokenKind::Number, {}, 0};
        const char* first = s_.data() + start + (s_[start] == '+' ? 1 : 0);
        std::from_chars(first, s_.data() + at_, token.number);
        if (StartsName()) {
            token.kind = TokenKind::Dimension;
            token.text = Name();
        } else if (Peek() == '%') {
            ++at_;
            token.kind = TokenKind::Percentage;
        }
        return token;
    }

    Token IdentLike() {
        std::string name = Name();
        if (Peek() != '(') return {TokenKind::Ident, std::move(name), 0};
        ++at_;
        if (name.size() == 3 && (name[0] | 0x20) == 'u' && (name[1] | 0x20) == 'r' && (name[2] | 0x20) == 'l')
            return Url(std::move(name));
        return {TokenKind::Function, std::move(name), 0};
    }

    // url( with a quoted address stays a function whose argument is a string.
    Token Url(std::string name) {
        std::size_t ahead = 0;
        while (IsSpace(Peek(ahead))) ++ahead;
        if (Peek(ahead) == '"' || Peek(ahead) == '\'') return {TokenKind::Function, std::move(name), 0};
        at_ += ahead;
        Token token{TokenKind::Url, {}, 0};
        while (at_ < s_.size() && Peek() != ')') {
            if (ValidEscape()) {
                ++at_;
                Escape(token.text);
            } else if (!IsSpace(Peek())) {
                token.text.push_back(s_[at_++]);
            } else {
                ++at_;
            }
        }
        if (at_ < s_.size()) ++at_;
        return token;
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text, std::size_t mostTokens) {
    return Tokenizer(text).Run(mostTokens);
}

}  // namespace css
