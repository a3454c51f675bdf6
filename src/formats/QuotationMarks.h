#pragma once
// The marks a quotation (<q>) is set between, by the language it is written in and how
// deep it stands inside other quotations, as browsers set them.

#include <string>
#include <string_view>

namespace formats {

struct QuotationMarks {
    std::u16string open;
    std::u16string close;
};

// `language` is a BCP 47 tag as written ("fr", "zh-Hant", "en-GB", ""); `nesting` is 0 for
// a quotation in none.
QuotationMarks QuotationMarksFor(std::string_view language, int nesting);

}  // namespace formats
