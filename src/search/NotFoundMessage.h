#pragma once
// The message of a search that found nothing.

#include <string>
#include <string_view>

namespace search {

// "Not Found!", a space and `shown` in double quotes.
std::string NotFoundText(std::u16string_view shown);
// Shows NotFoundText(shown) in the message box with the error icon.
void ReportNotFound(std::u16string_view shown);

}  // namespace search
