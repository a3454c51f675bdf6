#pragma once
// Book text as a reader of plain files expects it: UTF-8 with LF line ends.

#include <string>
#include <string_view>

namespace tool {

// CR LF and lone CR become LF; U+FFFF stays U+FFFF, a lone surrogate becomes U+FFFD; the
// units that only steer layout are left out.
std::string ExportText(std::u16string_view text);

}  // namespace tool
