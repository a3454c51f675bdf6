#pragma once
// Readings of Japanese words from MeCab and its dictionary, in hiragana.

#include <memory>
#include <string>
#include <string_view>

#include "speech/KanaReader.h"

struct mecab_t;

namespace speech {

class MecabKana final : public KanaReader {
public:
    // The analyser over the system's default dictionary (mecabrc's dicdir); null when MeCab
    // finds none, and ideographs are then left to the engine.
    static std::unique_ptr<MecabKana> Open();
    ~MecabKana() override;
    MecabKana(const MecabKana&) = delete;
    MecabKana& operator=(const MecabKana&) = delete;

    std::u16string Kana(std::u16string_view japanese) override;

private:
    explicit MecabKana(mecab_t* mecab) : mecab_(mecab) {}
    mecab_t* mecab_;
};

// The reading field of a MeCab feature line ("名詞,一般,*,*,*,*,学生,ガクセイ,ガクセイ"):
// the eighth, empty when the dictionary gives none (an unknown word, or "*").
std::string_view ReadingOfFeature(std::string_view feature);

// Katakana made hiragana; every other character as it is.
std::u16string Hiragana(std::u16string_view kana);

}  // namespace speech
