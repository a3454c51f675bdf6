#pragma once
// A style sheet cut into the tokens CSS's syntax is read in: comments dropped, escapes
// decoded in names and strings, numbers with their units. Bad input yields tokens too
// (an unclosed string ends at its line, a stray character is a delimiter), so that the
// parser can recover as CSS says.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace css {

enum class TokenKind : std::uint8_t {
    Ident,       // text: the name, escapes decoded
    Function,    // text: the name before "("
    AtKeyword,   // text: the name after "@"
    Hash,        // text: the name after "#"
    String,      // text: the contents
    BadString,   // a string cut by a line end
    Url,         // text: the address of url(...) written without quotes
    Number,      // number
    Percentage,  // number
    Dimension,   // number, text: the unit
    Whitespace,
    Colon,
    Semicolon,
    Comma,
    OpenBrace,
    CloseBrace,
    OpenParen,
    CloseParen,
    OpenBracket,
    CloseBracket,
    Delim,       // text: the one character
};

struct Token {
    TokenKind kind = TokenKind::Delim;
    std::string text;
    double number = 0;

    bool Is(TokenKind k) const { return kind == k; }
    bool IsDelim(char c) const { return kind == TokenKind::Delim && text.size() == 1 && text[0] == c; }
};

// At most `mostTokens` tokens; the rest of a longer sheet is dropped.
std::vector<Token> Tokenize(std::string_view text, std::size_t mostTokens = 1u << 20);

}  // namespace css
