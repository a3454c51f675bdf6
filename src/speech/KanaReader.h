#pragma once
// What gives Japanese text in kana, for engines that read ideographs wrongly.

#include <string>
#include <string_view>

namespace speech {

class KanaReader {
public:
    virtual ~KanaReader() = default;
    // `japanese` with each word that holds an ideograph replaced by its reading in kana;
    // everything else as it stands.
    virtual std::u16string Kana(std::u16string_view japanese) = 0;
};

}  // namespace speech
