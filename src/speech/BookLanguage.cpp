#include "speech/BookLanguage.h"

#include "formats/ChapterBook.h"

namespace speech {

std::string BookLanguage(const book::CBookDoc& doc) {
    return doc.chapterBook ? doc.chapterBook->Language() : std::string{};
}

}  // namespace speech
