#pragma once
// One language's hyphenation patterns (a libhyphen dictionary, hyph_*.dic): where a word may
// be cut at a line's end. Asked from any thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _HyphenDict;

namespace layout {

class Hyphenator {
public:
    // The dictionary in file `path`; null when it cannot be read, or its characters are in
    // an encoding other than UTF-8 or one of a byte a character.
    static std::unique_ptr<Hyphenator> Load(const std::string& path);
    ~Hyphenator();
    Hyphenator(const Hyphenator&) = delete;
    Hyphenator& operator=(const Hyphenator&) = delete;

    // Sets after[i] when `word`, letters in lower case as the dictionary's patterns are,
    // may be cut after its character i, with at least the dictionary's least number of
    // letters on each side (never fewer than two). A cut that respells the word (the
    // patterns of the old German orthography) is left out, and so is every cut of a word
    // with a character the dictionary's encoding lacks.
    void Points(std::u32string_view word, std::vector<bool>& after) const;

    // The least number of letters before and after a cut.
    int LeftMin() const { return leftMin_; }
    int RightMin() const { return rightMin_; }

private:
    explicit Hyphenator(_HyphenDict* dict);
    bool Encode(std::u32string_view word, std::string& bytes) const;

    _HyphenDict* dict_;
    bool utf8_ = false;
    // The byte of each character of a dictionary in a single-byte encoding.
    std::unordered_map<char32_t, char> bytes_;
    int leftMin_ = 2;
    int rightMin_ = 2;
    // libhyphen says nothing of calls from several threads on one dictionary.
    mutable std::mutex mutex_;
};

}  // namespace layout
