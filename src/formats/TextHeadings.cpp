#include "formats/TextHeadings.h"

#include <algorithm>
#include <array>
#include <string>

#include "formats/LineEnds.h"

namespace formats {
namespace {

constexpr int kVolume = 0;
constexpr int kChapter = 1;
constexpr int kSection = 2;

bool IsBlank(char16_t unit) {
    return unit == u' ' || unit == u'\n' || unit == u'\t' || unit == u'\u3000' || unit == u'\u00A0' || unit == u'\uFEFF';
}

bool Contains(std::u16string_view set, char16_t unit) { return set.find(unit) != std::u16string_view::npos; }

std::u16string_view Trim(std::u16string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

// What may stand between a heading's number and its title.
bool IsSeparator(char16_t unit) {
    return IsBlank(unit) || Contains(u":：.．、·・-—–_(（【[《「", unit);
}

// Punctuation that ends a sentence or a clause: a line ending with it is prose.
bool EndsAsProse(std::u16string_view line) { return Contains(u"。，；、,;", line.back()); }

// ---- Chinese and Japanese forms

// A switch, as every character of every heading line is tested.
bool IsCjkNumeral(char16_t unit) {
    if ((unit >= u'0' && unit <= u'9') || (unit >= u'０' && unit <= u'９')) return true;
    switch (unit) {
        case u'〇': case u'零': case u'一': case u'二': case u'三': case u'四': case u'五':
        case u'六': case u'七': case u'八': case u'九': case u'十': case u'百': case u'千':
        case u'万': case u'萬': case u'两': case u'兩': case u'壹': case u'贰': case u'貳':
        case u'叁': case u'參': case u'肆': case u'伍': case u'陆': case u'陸': case u'柒':
        case u'捌': case u'玖': case u'拾': case u'佰': case u'仟':
            return true;
        default:
            return false;
    }
}

std::size_t CjkNumberLength(std::u16string_view text) {
    std::size_t length = 0;
    while (length < text.size() && length < 10 && IsCjkNumeral(text[length])) ++length;
    return length;
}

int RankOfUnit(char16_t unit) {
    switch (unit) {
        case u'卷': case u'部': case u'篇': case u'册': case u'冊':
            return kVolume;
        case u'章': case u'回': case u'话': case u'話': case u'集': case u'幕':
            return kChapter;
        case u'节': case u'節':
            return kSection;
        default:
            return -1;
    }
}

// Words that, right after 第N章, make the line a sentence about the chapter ("第一章的内容",
// "第一回合", "第1話では").
bool StartsProse(char16_t unit) { return Contains(u"的之中里裡是了和与與也就都已合团團のではがをにとも", unit); }

// After 第N章 comes nothing, a separator and a title, or the title itself.
bool IsCjkTitleRest(std::u16string_view rest, std::u16string_view line) {
    if (rest.empty()) return true;
    return !StartsProse(rest.front()) && !EndsAsProse(line);
}

// After 卷一 or 序章 comes nothing or a separator and a title.
bool IsSeparatedRest(std::u16string_view rest, std::u16string_view line) {
    if (rest.empty()) return true;
    return IsSeparator(rest.front()) && !EndsAsProse(line);
}

int OrdinalRank(std::u16string_view line) {
    if (line.front() != u'第') return -1;
    const std::size_t digits = CjkNumberLength(line.substr(1));
    if (digits == 0 || 1 + digits >= line.size()) return -1;
    const int rank = RankOfUnit(line[1 + digits]);
    if (rank < 0 || !IsCjkTitleRest(line.substr(2 + digits), line)) return -1;
    return rank;
}

int VolumeNumberRank(std::u16string_view line) {
    if (line.front() != u'卷') return -1;
    const std::size_t digits = CjkNumberLength(line.substr(1));
    if (digits == 0 || !IsSeparatedRest(line.substr(1 + digits), line)) return -1;
    return kVolume;
}

constexpr std::array<std::u16string_view, 24> kCjkWords{
    u"序章", u"序言", u"序幕", u"序", u"楔子", u"引子", u"引言", u"前言", u"尾声", u"尾聲",
    u"终章", u"終章", u"后记", u"後記", u"后序", u"後序", u"跋", u"终曲", u"終曲",
    u"プロローグ", u"エピローグ", u"あとがき", u"まえがき", u"はじめに"};

int CjkWordRank(std::u16string_view line) {
    // 番外 takes its number or name right after it: 番外一, 番外篇.
    if (line.starts_with(u"番外")) return EndsAsProse(line) ? -1 : kChapter;
    for (std::u16string_view word : kCjkWords)
        if (line.starts_with(word) && IsSeparatedRest(line.substr(word.size()), line)) return kChapter;
    return -1;
}

// ---- Latin forms

char16_t Lower(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit + 32 : unit; }
bool IsLatinLetter(char16_t unit) { return Lower(unit) >= u'a' && Lower(unit) <= u'z'; }

bool StartsWithWord(std::u16string_view line, std::u16string_view lowerWord) {
    if (line.size() < lowerWord.size()) return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i)
        if (Lower(line[i]) != lowerWord[i]) return false;
    return line.size() == lowerWord.size() || !IsLatinLetter(line[lowerWord.size()]);
}

constexpr std::array<std::u16string_view, 28> kNumberWords{
    u"one", u"two", u"three", u"four", u"five", u"six", u"seven", u"eight", u"nine", u"ten",
    u"eleven", u"twelve", u"thirteen", u"fourteen", u"fifteen", u"sixteen", u"seventeen",
    u"eighteen", u"nineteen", u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy",
    u"eighty", u"ninety", u"hundred"};

bool IsNumberWord(std::u16string_view word) {
    std::u16string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return std::find(kNumberWords.begin(), kNumberWords.end(), lower) != kNumberWords.end();
}

// "12", "XII", "Twenty-One": the units the number takes, 0 when `text` starts with none.
std::size_t LatinNumberLength(std::u16string_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') ++end;
    if (end > 0) return end;
    while (end < text.size() && (IsLatinLetter(text[end]) || text[end] == u'-')) ++end;
    std::u16string_view word = text.substr(0, end);
    if (!word.empty() && word.find_first_not_of(u"IVXLCDMivxlcdm") == std::u16string_view::npos)
        return end;
    for (std::size_t start = 0; start <= word.size();) {
        std::size_t dash = std::min(word.find(u'-', start), word.size());
        if (!IsNumberWord(word.substr(start, dash - start))) return 0;
        start = dash + 1;
    }
    return end;
}

// After "Chapter 12": nothing, punctuation and a title, or a blank and a capitalised title.
bool IsLatinTitleRest(std::u16string_view rest, std::u16string_view line) {
    if (rest.empty()) return true;
    if (Contains(u",;", line.back())) return false;
    if (!IsBlank(rest.front())) return IsSeparator(rest.front());
    rest = Trim(rest);
    return rest.empty() || !(rest.front() >= u'a' && rest.front() <= u'z');
}

struct LatinKeyword {
    std::u16string_view word;
    int rank;
    bool numbered;
};

constexpr std::array<LatinKeyword, 11> kLatinKeywords{{
    {u"chapter", kChapter, true}, {u"part", kVolume, true}, {u"book", kVolume, true},
    {u"volume", kVolume, true}, {u"prologue", kChapter, false}, {u"epilogue", kChapter, false},
    {u"preface", kChapter, false}, {u"foreword", kChapter, false}, {u"afterword", kChapter, false},
    {u"interlude", kChapter, false}, {u"introduction", kChapter, false},
}};

int NumberedRank(const LatinKeyword& keyword, std::u16string_view rest, std::u16string_view line) {
    if (rest.empty() || !IsBlank(rest.front())) return -1;
    rest = Trim(rest);
    const std::size_t number = LatinNumberLength(rest);
    if (number == 0 || !IsLatinTitleRest(rest.substr(number), line)) return -1;
    return keyword.rank;
}

int LatinRank(std::u16string_view line) {
    for (const LatinKeyword& keyword : kLatinKeywords) {
        if (!StartsWithWord(line, keyword.word)) continue;
        std::u16string_view rest = line.substr(keyword.word.size());
        if (keyword.numbered) return NumberedRank(keyword, rest, line);
        return IsLatinTitleRest(rest, line) ? keyword.rank : -1;
    }
    return -1;
}

// The first characters a heading can start with. Every other line is passed over at
// once, by one look in a table the characters hash into without colliding: a branch for
// each of them would be mispredicted on every other line of a long book.
constexpr std::u16string_view kHeadingStarts = u"第卷序楔引前尾终終后後跋番プエあまはCcPpBbVvEeFfAaIi";
constexpr std::uint32_t kStartHashFactor = 0xCA60C133u;
constexpr std::uint32_t StartSlot(char16_t unit) { return (unit * kStartHashFactor) >> 26; }

constexpr std::array<char16_t, 64> StartTable() {
    std::array<char16_t, 64> table{};
    table.fill(u'\uFFFF');  // a noncharacter; a line starting with it fails the forms anyway
    for (char16_t start : kHeadingStarts) table[StartSlot(start)] = start;
    return table;
}
constexpr std::array<char16_t, 64> kStartTable = StartTable();

constexpr bool StartsHashApart() {
    for (char16_t start : kHeadingStarts)
        if (kStartTable[StartSlot(start)] != start) return false;
    return true;
}
static_assert(StartsHashApart());

inline bool MayStartHeading(char16_t unit) { return kStartTable[StartSlot(unit)] == unit; }

}  // namespace

int HeadingRank(std::u16string_view line) {
    line = Trim(line);
    if (line.empty() || line.size() > kMaxHeadingCharacters || !MayStartHeading(line.front())) return -1;
    if (IsLatinLetter(line.front())) return LatinRank(line);
    for (int (*form)(std::u16string_view) : {&OrdinalRank, &VolumeNumberRank, &CjkWordRank})
        if (int rank = form(line); rank >= 0) return rank;
    return -1;
}

// A line is looked at only when it starts like a heading and is short enough to be one
// once its blanks are left out; most lines fail the first test, which is the cheaper.
inline void TextHeadingFinder::Line(const char16_t* text, std::size_t start, std::size_t end) {
    std::size_t first = start;
    while (first < end && IsBlank(text[first])) ++first;
    if (first == end || !MayStartHeading(text[first]) || end - start > kLongestLineLookedAt) return;
    if (headings_.size() >= kMaxTextHeadings) return;
    const std::u16string_view line = Trim(std::u16string_view(text + first, end - first));
    const int rank = HeadingRank(line);
    if (rank < 0) return;
    headings_.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(line.size()),
                         static_cast<std::uint8_t>(rank)});
    outermost_ = std::min(outermost_, rank);
}

void TextHeadingFinder::Feed(const char16_t* text, std::size_t length) {
    if (length <= scanned_) return;
    ForEachLineEnd(std::u16string_view(text + scanned_, length - scanned_), [&](std::size_t end) {
        end += scanned_;
        Line(text, lineStart_, end);
        lineStart_ = end + 1;
    });
    scanned_ = length;
}

std::vector<TextHeading> TextHeadingFinder::Finish(const char16_t* text, std::size_t length) {
    Feed(text, length);
    Line(text, lineStart_, length);
    for (TextHeading& heading : headings_) heading.level = static_cast<std::uint8_t>(heading.level - outermost_);
    return std::move(headings_);
}

std::vector<ContentsEntry> TextContents(const std::vector<TextHeading>& headings, std::u16string_view text) {
    std::vector<ContentsEntry> entries;
    entries.reserve(headings.size());
    for (const TextHeading& heading : headings)
        entries.push_back({heading.level + 1u, std::u16string(text.substr(heading.offset, heading.length)), 0,
                           heading.offset});
    return entries;
}

std::vector<TextHeading> FindTextHeadings(std::u16string_view text) {
    TextHeadingFinder finder;
    return finder.Finish(text.data(), text.size());
}

}  // namespace formats
