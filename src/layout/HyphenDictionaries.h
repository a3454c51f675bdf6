#pragma once
// The hyphenation dictionaries of a folder by language: hyph_LL_RR.dic, hyph_LL.dic, then the
// language's likeliest region's (hyph_de_DE.dic for "de", hyph_en_US.dic for "en"). Each file
// is loaded the first time a language finds it and kept for the object's life, shared by
// the threads that lay out.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "layout/Hyphenator.h"

namespace layout {

class HyphenDictionaries {
public:
    explicit HyphenDictionaries(std::string folder) : folder_(std::move(folder)) {}

    // The dictionary for `languageTag` (BCP 47 as a book writes it, or with underscores);
    // null when the tag names no language or the folder holds no dictionary for it. Only
    // the language and region subtags, letters alone, ever make a file name, so that no
    // tag reaches a file outside the folder.
    std::shared_ptr<const Hyphenator> For(std::string_view languageTag) const;
    // Whether For(languageTag) answers at once: its dictionary is loaded, or it has none.
    bool Ready(std::string_view languageTag) const;
    // The file For reads for `languageTag`, empty when there is none.
    std::string FileFor(std::string_view languageTag) const;

    // The dictionaries Debian's hyphen-* packages install, in /usr/share/hyphen.
    static const HyphenDictionaries& Installed();

private:
    std::shared_ptr<const Hyphenator> LoadOnce(const std::string& file) const;

    const std::string folder_;
    mutable std::mutex mutex_;
    // What each tag asked for found (null for none), and each file loaded, by its real path:
    // a dictionary several names link to is loaded once.
    mutable std::map<std::string, std::shared_ptr<const Hyphenator>, std::less<>> byTag_;
    mutable std::map<std::string, std::shared_ptr<const Hyphenator>> byFile_;
};

}  // namespace layout
