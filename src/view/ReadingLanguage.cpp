#include "view/ReadingLanguage.h"

namespace view {

std::string ReadingLanguage(const std::string& declared, bool legacyText, std::uint32_t encode) {
    if (!declared.empty() || !legacyText) return declared;
    switch (encode) {
        case 0: return "zh-TW";  // Big5
        case 1: return "zh-CN";  // GB
        case 3:                  // Shift-JIS
        case 4: return "ja";     // EUC-JP
        default: return {};
    }
}

}  // namespace view
