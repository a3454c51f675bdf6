#pragma once
// One sentence as read aloud: where it lies in the chapter's text, the language it is
// spoken in and the words the engine is given.

#include <cstdint>
#include <string>

namespace speech {

struct SpokenSentence {
    // Units of the chapter's text: [start, end), codes and surrounding blanks left out.
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    // A BCP 47 tag: the book's own where the sentence is in the book's language, else the
    // bare language of its script ("zh", "ja", "ko", "en").
    std::string lang;
    // What the engine reads: inline codes and notes dropped, readings in place of their
    // bases, numbers and marks as they stand.
    std::u16string say;
};

}  // namespace speech
