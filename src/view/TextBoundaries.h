#pragma once
// Where the characters, words and sentences of a text begin and end, by ICU's break
// iterators for the text's language, so that Chinese and Japanese, written without spaces,
// are cut into words by ICU's dictionary; and its paragraphs, which line feeds end.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "view/PageText.h"

namespace view {

enum class TextPiece { Character, Word, Sentence, Paragraph };

// The piece of kind `piece` that holds unit `index` of `text`: a grapheme cluster, a word
// or the run of spaces or punctuation between words (as ICU's word iterator gives them), a
// sentence, or a paragraph with its line feed. `language` is a BCP 47 tag, empty for the
// root rules. An index outside the text gives an empty span at the nearer end.
TextSpan PieceAt(std::u16string_view text, std::int32_t index, TextPiece piece,
                 const std::string& language);

}  // namespace view
