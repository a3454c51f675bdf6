// quirel-tool notes: the links of a chapter that show a note in place, with the note each
// pop-up shows.

#include <cstdio>
#include <string>

#include "BookLoading.h"
#include "JsonText.h"
#include "ToolCommand.h"
#include "view/NoteParagraphs.h"

namespace tool {
namespace {

// The note's paragraphs one a line.
std::u16string Lines(const std::vector<view::NoteParagraph>& paragraphs) {
    std::u16string lines;
    for (const view::NoteParagraph& paragraph : paragraphs) {
        if (!lines.empty()) lines += u'\n';
        for (const view::NoteRun& run : paragraph) lines += run.text;
    }
    return lines;
}

}  // namespace

int RunNotes(std::span<const std::string_view> args) {
    BookArguments parsed;
    ToolBook book;
    if (int code = ParseAndLoad(args, false, parsed, book); code != kExitOk) return code;
    const std::span<const char16_t> text = book.session.Text();
    std::string out = "{\"notes\": [";
    const char* separator = "";
    for (const view::NoteParagraph& paragraph : view::NoteParagraphs({text.data(), text.size()})) {
        for (const view::NoteRun& run : paragraph) {
            if (!run.link) continue;
            const std::optional<std::u16string> note = book.session.NoteOfLink(run.link->toChapter, run.link->target);
            if (!note) continue;
            out += separator;
            out += "{\"link\": " + JsonString(run.text) + ", \"note\": " +
                   JsonString(Lines(view::NoteParagraphs(*note))) + "}";
            separator = ", ";
        }
    }
    out += "]}\n";
    std::fputs(out.c_str(), stdout);
    return kExitOk;
}

}  // namespace tool
