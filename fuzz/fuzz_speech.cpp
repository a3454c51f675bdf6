// Arbitrary chapter text, inline codes and all, cut into the sentences read aloud, with the
// first byte choosing the book's language and the next two the place reading starts from.
// Besides the sanitizers' verdict on reads, it checks what must hold for any text: each
// sentence lies inside the text, after the one before it and not before the place; its
// words hold no code unit; the sentence before each one starts before it.
// Seeds (fuzz/seeds/speech, written by hand): the language byte, two offset bytes, then the
// text in UTF-16LE: Chinese with quotes, Japanese with readings and an Aozora note, English
// with a link.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzRequire.h"
#include "layout/InlineCodes.h"
#include "speech/SpeechPlanner.h"

namespace {

constexpr std::size_t kHeaderBytes = 3;
constexpr std::array<const char*, 5> kLanguages = {"", "zh-TW", "ja", "en", "ko"};

std::u16string Units(const std::uint8_t* data, std::size_t size) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes) return 0;
    const char* language = kLanguages[data[0] % kLanguages.size()];
    std::uint32_t from = data[1] | (data[2] << 8);
    const std::u16string text = Units(data + kHeaderBytes, size - kHeaderBytes);
    const speech::SpeechPlanner planner(text, language);
    std::uint32_t previousEnd = 0;
    bool first = true;
    while (const auto sentence = planner.SentenceFrom(from)) {
        REQUIRE(sentence->start >= from);
        REQUIRE(sentence->start < sentence->end);
        REQUIRE(sentence->end <= text.size());
        REQUIRE(first || sentence->start >= previousEnd);
        REQUIRE(sentence->say.find(layout::kCodeStart) == std::u16string::npos);
        REQUIRE(sentence->say.find(layout::kSpanEnd) == std::u16string::npos);
        REQUIRE(!sentence->lang.empty());
        if (const auto before = planner.PreviousStart(sentence->start)) REQUIRE(*before < sentence->start);
        first = false;
        previousEnd = sentence->end;
        from = sentence->end;
    }
    return 0;
}
