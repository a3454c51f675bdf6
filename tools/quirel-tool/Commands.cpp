#include "LayoutArguments.h"
#include "ToolCommand.h"

#include <array>

namespace tool {
namespace {

char** programArguments = nullptr;

}  // namespace

void KeepProgramArguments(char** argv) { programArguments = argv; }
char** ProgramArguments() { return programArguments; }

int RunText(std::span<const std::string_view> args);
int RunInfo(std::span<const std::string_view> args);
int RunPages(std::span<const std::string_view> args);
int RunRender(std::span<const std::string_view> args);
int RunPack(std::span<const std::string_view> args);
int RunQrm(std::span<const std::string_view> args);
int RunDetect(std::span<const std::string_view> args);
int RunContents(std::span<const std::string_view> args);
int RunSpeech(std::span<const std::string_view> args);
int RunNotes(std::span<const std::string_view> args);

// Subcommands are added here as the engine parts they reach are built.
std::span<const Command> Commands() {
    static const std::array commands{
        Command{"text", "[--encode N] [--chapter N] [--utf16] BOOK",
                "the book's text as the reader loads it: UTF-8 with LF line ends and no inline "
                "codes, or with --utf16 its units unchanged; --encode sets Encode before "
                "loading (default 1), --chapter the packaged or markup book's chapter to open "
                "(default 0)",
                &RunText},
        Command{"info", "[--encode N] [--chapter N] BOOK",
                "the book's format, title, encoding in force and number of text units; for a "
                "packaged book also its number of entries (a markup book: of chapters), the chapter "
                "loaded and its information fields",
                &RunInfo},
        Command{"contents", "BOOK",
                "JSON {\"entries\": [{\"level\", \"title\", \"chapter\", \"offset\"}, ...]}: "
                "the table of contents of an EPUB, MOBI, AZW3 or FictionBook (its navigation "
                "document or NCX, or else the headings of its chapters) or the chapter headings "
                "of a text book, each entry's place as a chapter and a unit offset into that "
                "chapter's text; an empty list for any other book",
                &RunContents},
        Command{"speech", "[--chapter N] [--from OFFSET] BOOK",
                "the sentences read aloud from unit OFFSET (default 0) of the chapter, one JSON "
                "line each: {\"start\", \"end\", \"lang\", \"say\"}, the units it covers, the "
                "language it is spoken in and the words the speech engine is given",
                &RunSpeech},
        Command{"notes", "[--encode N] [--chapter N] BOOK",
                "JSON {\"notes\": [{\"link\", \"note\"}, ...]}: each link of the chapter "
                "that shows a footnote or endnote in a pop-up rather than turning the page, by "
                "its text, with the note's text, its paragraphs on lines of their own",
                &RunNotes},
        Command{"pages", kLayoutUsage,
                "JSON {\"pages\": N, \"starts\": [...]}: where each page begins (the last "
                "start is the text length) for a W x H client area (default 240 x 294), with "
                "this machine's fonts or, with --metrics, every narrow unit N pixels wide and "
                "the ideograph W x H; --relayout-from first lays the book out for a W x H "
                "area, then for the one asked, as a window resize does",
                &RunPages},
        Command{"render",
                "--page K (-o FILE.png | --list | --calls) [layout options as for pages] BOOK",
                "page K (from 0) as the reader paints it, as a PNG image or, with --list, as "
                "its drawing operations one per line (fill, text, line, image, marker, and "
                "direction where the paragraphs' direction changes); "
                "--calls gives the canvas calls in the form the tests compare",
                &RunRender},
        Command{"pack", "MANIFEST -o BOOK.qrk",
                "a packaged book from a manifest, its chapter sources and its pictures (see "
                "the README)",
                &RunPack},
        Command{"qrm", "[--records] SIDEFILE",
                "JSON of a side file as the reader reads it: its header, bookmarks, highlights, "
                "notes (with the bytes of their content) and link history; --records adds every "
                "used slot with its chunk header. A file that is not a side file exits with 1",
                &RunQrm},
        Command{"detect", "BOOK...",
                "for each text, HTML or Palm DOC book, opened as the reader opens one without a "
                "saved state (Encode 1 before loading): its path, the Encode in force after "
                "loading, \"detected\" when that came from the encoding detector or \"kept\", "
                "and the detector's own charset name (\"-\" when it had none), tab-separated",
                &RunDetect},
    };
    return commands;
}

}  // namespace tool
