#include "layout/HyphenationPoints.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <string>

#include "layout/CellWidths.h"

namespace layout {
namespace {

constexpr std::size_t kShortestWord = 5;

// A grapheme cluster of a word: its units and the code point it starts with.
struct Cluster {
    std::size_t start = 0;
    std::size_t end = 0;
    char32_t base = 0;
};

bool IsHyphenatedScript(UScriptCode script) {
    return script == USCRIPT_LATIN || script == USCRIPT_GREEK || script == USCRIPT_CYRILLIC;
}

bool Hyphenatable(const std::vector<Cluster>& word) {
    if (word.size() < kShortestWord) return false;
    UScriptCode script = USCRIPT_INVALID_CODE;
    bool capitalsOnly = true;
    for (const Cluster& c : word) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(static_cast<UChar32>(c.base), &status);
        if (!u_isalpha(static_cast<UChar32>(c.base)) || !IsHyphenatedScript(own) ||
            (script != USCRIPT_INVALID_CODE && own != script))
            return false;
        script = own;
        if (!u_isupper(static_cast<UChar32>(c.base))) capitalsOnly = false;
    }
    return !capitalsOnly;
}

// A cluster in its composed form: "e" and a combining acute are the "é" of the patterns.
std::u16string Composed(std::u16string_view units) {
    if (units.size() == 1) return std::u16string(units);
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    char16_t out[32];
    const int32_t length = unorm2_normalize(nfc, reinterpret_cast<const UChar*>(units.data()),
                                            static_cast<int32_t>(units.size()),
                                            reinterpret_cast<UChar*>(out), 32, &status);
    if (U_FAILURE(status)) return std::u16string(units);
    return std::u16string(out, static_cast<std::size_t>(length));
}

// The word as the patterns read it, a code point a character in lower case; `lastOf` gives
// for each character the number of the cluster it ends (from 1), or 0 inside a cluster.
void Fold(std::span<const char16_t> text, const std::vector<Cluster>& word,
          std::u32string& folded, std::vector<std::size_t>& lastOf) {
    for (std::size_t k = 0; k < word.size(); ++k) {
        const std::u16string composed =
            Composed({text.data() + word[k].start, word[k].end - word[k].start});
        for (std::size_t i = 0; i < composed.size(); i += CodePointLength(composed, i)) {
            folded += static_cast<char32_t>(u_tolower(static_cast<UChar32>(CodePointAt(composed, i))));
            lastOf.push_back(i + CodePointLength(composed, i) < composed.size() ? 0 : k + 1);
        }
    }
}

void AddPointsOfWord(std::span<const char16_t> text, const std::vector<Cluster>& word,
                     const Hyphenator& hyphenator, std::vector<std::uint32_t>& points) {
    if (!Hyphenatable(word)) return;
    std::u32string folded;
    std::vector<std::size_t> lastOf;
    Fold(text, word, folded, lastOf);
    std::vector<bool> after;
    hyphenator.Points(folded, after);
    const std::size_t leftMin = static_cast<std::size_t>(hyphenator.LeftMin());
    const std::size_t rightMin = static_cast<std::size_t>(hyphenator.RightMin());
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::size_t before = lastOf[i];  // clusters up to the cut
        if (after[i] && before >= leftMin && word.size() - before >= rightMin)
            points.push_back(static_cast<std::uint32_t>(word[before - 1].end));
    }
}

}  // namespace

void HyphenationPoints(std::span<const char16_t> text, std::size_t start, std::size_t end,
                       const Hyphenator& hyphenator, std::vector<std::uint32_t>& points) {
    points.clear();
    end = std::min(end, text.size());
    std::vector<Cluster> word;
    for (std::size_t at = start; at < end;) {
        const std::size_t next = std::max(at + 1, ClusterEnd(text, at, end));
        const char32_t base = CodePointAt(text, at);
        if (u_isalnum(static_cast<UChar32>(base))) {
            word.push_back({at, next, base});
        } else {
            AddPointsOfWord(text, word, hyphenator, points);
            word.clear();
        }
        at = next;
    }
    AddPointsOfWord(text, word, hyphenator, points);
}

}  // namespace layout
