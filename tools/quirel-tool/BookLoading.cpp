#include "BookLoading.h"

#include <charconv>
#include <cstdio>

#include "ToolCommand.h"
#include "book/BookPath.h"
#include "book/FormatLoaders.h"
#include "platform/Services.h"

namespace tool {
namespace {

constexpr std::uint32_t kLastEncode = 5;

// The reader's messages go to stderr, and the tool learns that one was shown.
class StderrMessageBox : public platform::MessageBox {
public:
    // Nobody is there to answer, so a box with just an Ok button gets Ok and any other set of
    // buttons gets No.
    platform::MessageAnswer Show(std::string_view text, platform::MessageIcon,
                                 platform::MessageButtons buttons) override {
        shown = true;
        std::fprintf(stderr, "quirel-tool: %.*s\n", static_cast<int>(text.size()), text.data());
        return buttons == platform::MessageButtons::Ok ? platform::MessageAnswer::Ok
                                                       : platform::MessageAnswer::No;
    }
    bool shown = false;
};

bool UsageError(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "quirel-tool: %s%.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    return false;
}

bool ParseEncode(std::string_view text, std::uint32_t& encode) {
    return ParseWhole(text, encode) && encode <= kLastEncode;
}

void Refuse(const std::string& path, const char* why) {
    std::fprintf(stderr, "quirel-tool: %s %s\n", why, path.c_str());
}

}  // namespace

// The number must fill the whole text: "12x" stops at the x and fails, as do an empty text, "-1"
// and a value too large for 32 bits.
bool ParseWhole(std::string_view text, std::uint32_t& value) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && at == end;
}

// Stops at the first fault, with `out` perhaps partly filled. Without `allowUtf16`, "--utf16"
// falls through to the unknown options, while a lone "-" is taken as the book's path.
bool ParseBookArguments(std::span<const std::string_view> args, bool allowUtf16,
                        BookArguments& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--encode") {
            if (++i == args.size() || !ParseEncode(args[i], out.encode))
                return UsageError("--encode needs a number from 0 to 5");
        } else if (arg == "--chapter") {
            if (++i == args.size() || !ParseWhole(args[i], out.chapter))
                return UsageError("--chapter needs an entry number");
        } else if (arg == "--utf16" && allowUtf16) {
            out.utf16 = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option ", arg);
        } else if (!out.path.empty()) {
            return UsageError("more than one book: ", arg);
        } else {
            out.path = std::string(arg);
        }
    }
    return !out.path.empty() || UsageError("no book named");
}

ToolBook::ToolBook(const settings::ReaderSettings& base) : options(base) { options.LastPage = 0; }

bool LoadBook(const BookArguments& args, ToolBook& book) {
    book.options.Encode = args.encode;
    StderrMessageBox messages;
    // `messages` lives only as long as this call, so the previous box has to be put back before
    // returning, or the services would keep a pointer to a dead object.
    platform::MessageBox* previous = platform::CurrentServices().messageBox;
    platform::CurrentServices().messageBox = &messages;
    const session::OpenOptions how{.encodeChosen = !args.detect, .chapter = args.chapter};
    const bool loaded = book.session.Open(args.path, how) == session::OpenResult::kOpened;
    platform::CurrentServices().messageBox = previous;
    // A message already shown has given the reason; the lines below speak only for a refusal that
    // came without one.
    if (loaded || messages.shown) return loaded;
    if (!book::FindFormatLoader(book::ExtensionOf(args.path)))
        Refuse(args.path, "no loader for the file type of");
    else
        Refuse(args.path, "cannot open");
    return false;
}

int ParseAndLoad(std::span<const std::string_view> args, bool allowUtf16, BookArguments& parsed,
                 ToolBook& book) {
    if (!ParseBookArguments(args, allowUtf16, parsed)) return kExitUsage;
    return LoadBook(parsed, book) ? kExitOk : kExitRefused;
}

}  // namespace tool
