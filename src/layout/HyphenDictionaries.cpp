#include "layout/HyphenDictionaries.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace layout {
namespace {

// Far longer than any tag a book means, with its variants and extensions.
constexpr std::size_t kLongestTag = 64;

bool AllIn(std::string_view s, char low, char high) {
    return std::all_of(s.begin(), s.end(), [&](char c) { return c >= low && c <= high; });
}

// The language subtag (two or three small letters) and region subtag (two capitals) of a
// tag, and the region the language is likeliest written in; empty for what the tag lacks.
struct LocaleParts {
    std::string language;
    std::string region;
    std::string likelyRegion;
};

std::string Region(const char* localeId) {
    char region[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getCountry(localeId, region, sizeof region, &status);
    const std::string_view found = U_SUCCESS(status) ? region : "";
    return found.size() == 2 && AllIn(found, 'A', 'Z') ? std::string(found) : std::string();
}

std::string_view Trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The whole tag must be well formed: a tag ICU reads only the start of names nothing.
bool PartsOf(std::string_view tag, LocaleParts& parts) {
    tag = Trimmed(tag);
    if (tag.empty() || tag.size() > kLongestTag) return false;
    std::string bcp47(tag);
    std::replace(bcp47.begin(), bcp47.end(), '_', '-');
    char id[ULOC_FULLNAME_CAPACITY] = {};
    char canonical[ULOC_FULLNAME_CAPACITY] = {};
    char language[ULOC_LANG_CAPACITY] = {};
    char likely[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(bcp47.c_str(), id, sizeof id, &parsed, &status);
    if (static_cast<std::size_t>(parsed) != bcp47.size()) return false;
    // "eng" and "fra" become "en" and "fr".
    uloc_canonicalize(id, canonical, sizeof canonical, &status);
    uloc_getLanguage(canonical, language, sizeof language, &status);
    // The region a language alone is likeliest written in: "de-AT" still finds hyph_de_DE.
    uloc_addLikelySubtags(language, likely, sizeof likely, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return false;
    parts.language = language;
    if (parts.language.size() < 2 || parts.language.size() > 3 || !AllIn(parts.language, 'a', 'z'))
        return false;
    parts.region = Region(canonical);
    parts.likelyRegion = Region(likely);
    return true;
}

std::vector<std::string> FileNames(const LocaleParts& parts) {
    const std::string stem = "hyph_" + parts.language;
    std::vector<std::string> names;
    if (!parts.region.empty()) names.push_back(stem + "_" + parts.region + ".dic");
    names.push_back(stem + ".dic");
    if (!parts.likelyRegion.empty() && parts.likelyRegion != parts.region)
        names.push_back(stem + "_" + parts.likelyRegion + ".dic");
    return names;
}

}  // namespace

std::string HyphenDictionaries::FileFor(std::string_view languageTag) const {
    LocaleParts parts;
    if (!PartsOf(languageTag, parts)) return {};
    for (const std::string& name : FileNames(parts)) {
        const std::filesystem::path path = std::filesystem::path(folder_) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path.string();
    }
    return {};
}

std::shared_ptr<const Hyphenator> HyphenDictionaries::For(std::string_view languageTag) const {
    {
        std::lock_guard lock(mutex_);
        if (const auto found = byTag_.find(languageTag); found != byTag_.end()) return found->second;
    }
    // Loaded without the lock (a large file takes a second): Ready answers meanwhile.
    const std::string file = FileFor(languageTag);
    std::shared_ptr<const Hyphenator> hyphenator = file.empty() ? nullptr : LoadOnce(file);
    std::lock_guard lock(mutex_);
    return byTag_.emplace(languageTag, std::move(hyphenator)).first->second;
}

bool HyphenDictionaries::Ready(std::string_view languageTag) const {
    std::lock_guard lock(mutex_);
    return byTag_.find(languageTag) != byTag_.end();
}

std::shared_ptr<const Hyphenator> HyphenDictionaries::LoadOnce(const std::string& file) const {
    std::error_code error;
    std::string real = std::filesystem::canonical(file, error).string();
    if (error) real = file;
    {
        std::lock_guard lock(mutex_);
        if (const auto found = byFile_.find(real); found != byFile_.end()) return found->second;
    }
    std::shared_ptr<const Hyphenator> loaded = Hyphenator::Load(real);
    std::lock_guard lock(mutex_);
    return byFile_.try_emplace(real, std::move(loaded)).first->second;
}

const HyphenDictionaries& HyphenDictionaries::Installed() {
    static const HyphenDictionaries installed("/usr/share/hyphen");
    return installed;
}

}  // namespace layout
