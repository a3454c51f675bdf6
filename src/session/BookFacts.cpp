#include "session/BookFacts.h"

#include <sys/stat.h>

#include "book/BookPath.h"
#include "formats/ChapterBook.h"
#include "layout/InlineCodes.h"
#include "resources/StringTable.h"

namespace session {
namespace {

// Units an inline code takes, from its first unit.
std::size_t CodeLength(char16_t unit) {
    if (unit == layout::kCodeStart) return 4;
    if (unit == layout::kSpanEnd) return 3;
    return 0;
}

bool Uncounted(char16_t unit) {
    return unit == u'\r' || unit == u'\n' || (unit >= 0xDC00 && unit <= 0xDFFF);
}

std::string EncodingName(std::uint32_t encode) {
    const std::vector<std::string> names =
        resources::SplitStringList(resources::Shown(resources::LoadText(resources::kStrEncodings)));
    return encode < names.size() ? names[encode] : std::string();
}

}  // namespace

std::uint64_t CountCharacters(std::span<const char16_t> text) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t code = CodeLength(text[i])) {
            // Steps over the argument units unread, since their numbers could pass for characters;
            // a code cut short by the text's end moves i past it and ends the loop.
            i += code;
            continue;
        }
        if (!Uncounted(text[i])) ++count;
        ++i;
    }
    return count;
}

BookFacts FactsOf(const ReadingSession& reading, std::uint32_t encode) {
    BookFacts facts;
    facts.path = reading.bookPath();
    facts.title = book::TitleOf(facts.path);
    facts.format = reading.document().formatName;
    const auto& chapters = reading.document().chapterBook;
    facts.encoding = chapters ? chapters->TextEncoding() : EncodingName(encode);
    if (chapters) facts.repairedChapters = chapters->RepairedChapters();
    struct stat st {};
    if (::stat(facts.path.c_str(), &st) == 0) facts.bytes = static_cast<std::uint64_t>(st.st_size);
    if (!reading.document().isPackaged) facts.characters = CountCharacters(reading.Text());
    return facts;
}

}  // namespace session
