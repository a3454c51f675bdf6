#include "formats/PageProgressionOf.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/AsciiCase.h"

namespace formats {
namespace {

constexpr std::array<std::string_view, 11> kRightToLeftLanguages = {
    "ar", "he", "iw", "fa", "ur", "yi", "syr", "dv", "ps", "ckb", "ug"};

}  // namespace

layout::PageProgression PageProgressionOfLanguage(std::string_view language) {
    const std::string primary = platform::AsciiLower(language.substr(0, language.find_first_of("-_")));
    const bool rightToLeft = std::find(kRightToLeftLanguages.begin(), kRightToLeftLanguages.end(),
                                       primary) != kRightToLeftLanguages.end();
    return rightToLeft ? layout::PageProgression::RightToLeft : layout::PageProgression::LeftToRight;
}

}  // namespace formats
