#pragma once
// Cuts a chapter's text into the sentences read aloud, one at a time from a place, each
// with its units, its language and the words to say.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "speech/KanaReader.h"
#include "speech/SpokenSentence.h"

namespace speech {

class SpeechPlanner {
public:
    // `text` (borrowed; a 0 unit outside a code ends it, as in a text still loading) in a book that declares
    // `bookLanguage` (may be empty). `kana`, borrowed and may be null, reads the
    // ideographs of Japanese sentences.
    SpeechPlanner(std::u16string_view text, std::string bookLanguage, KanaReader* kana = nullptr);

    // The first sentence with something to say from `from` on (a place inside a sentence
    // starts there); none at the text's end. `previousLang` is the language of the
    // sentence spoken before, which a sentence of no letters keeps.
    std::optional<SpokenSentence> SentenceFrom(std::uint32_t from,
                                               std::string_view previousLang = {}) const;
    // Where the sentence before the one that starts at `start` starts; none when that is
    // the text's first.
    std::optional<std::uint32_t> PreviousStart(std::uint32_t start) const;

    // Where a sentence from `from` ends (past its last unit that is not blank): at a
    // sentence's closing mark and the quotes after it, a line's end, or a length no engine
    // should be handed at once.
    std::uint32_t SentenceEnd(std::uint32_t from) const;

private:
    std::uint32_t SkipBlanks(std::uint32_t at) const;
    std::uint32_t TrimEnd(std::uint32_t start, std::uint32_t end) const;
    // The code, Aozora note or ruby at `at`: past it, or `at` when none is there.
    std::uint32_t PastMarkup(std::uint32_t at) const;
    std::u16string SayOf(std::uint32_t start, std::uint32_t end) const;

    std::u16string_view text_;
    std::string bookLanguage_;
    KanaReader* kana_;
};

}  // namespace speech
