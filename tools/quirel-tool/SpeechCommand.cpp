// quirel-tool speech: the sentences the reader would read aloud, as JSON lines.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BookLoading.h"
#include "JsonText.h"
#include "ToolCommand.h"
#include "speech/BookLanguage.h"
#include "speech/MecabKana.h"
#include "speech/SpeechPlanner.h"

namespace tool {
namespace {

// Takes --from N out of `args`, leaving the book's own arguments.
bool TakeFrom(std::span<const std::string_view> args, std::vector<std::string_view>& rest,
              std::uint32_t& from) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--from") {
            rest.push_back(args[i]);
        } else if (++i == args.size() || !ParseWhole(args[i], from)) {
            std::fprintf(stderr, "quirel-tool: --from needs a unit offset\n");
            return false;
        }
    }
    return true;
}

std::string SentenceLine(const speech::SpokenSentence& sentence) {
    std::u16string lang(sentence.lang.begin(), sentence.lang.end());
    return "{\"start\": " + std::to_string(sentence.start) + ", \"end\": " +
           std::to_string(sentence.end) + ", \"lang\": " + JsonString(lang) +
           ", \"say\": " + JsonString(sentence.say) + "}\n";
}

}  // namespace

int RunSpeech(std::span<const std::string_view> args) {
    std::vector<std::string_view> bookArgs;
    std::uint32_t from = 0;
    if (!TakeFrom(args, bookArgs, from)) return kExitUsage;
    BookArguments parsed;
    ToolBook book;
    if (int code = ParseAndLoad(bookArgs, false, parsed, book); code != kExitOk) return code;
    const std::span<const char16_t> text = book.session.Text();
    const std::unique_ptr<speech::MecabKana> kana = speech::MecabKana::Open();
    const speech::SpeechPlanner planner({text.data(), text.size()},
                                        speech::BookLanguage(book.session.document()), kana.get());
    std::string lang;
    while (const std::optional<speech::SpokenSentence> sentence = planner.SentenceFrom(from, lang)) {
        const std::string line = SentenceLine(*sentence);
        if (std::fputs(line.c_str(), stdout) < 0) return kExitRefused;
        lang = sentence->lang;
        from = sentence->end;
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitRefused;
}

}  // namespace tool
