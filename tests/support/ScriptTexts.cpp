#include "support/ScriptTexts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Utf.h"

namespace testing_support {

std::vector<ScriptText> ScriptTexts() {
    std::vector<ScriptText> texts;
    const std::filesystem::path folder = std::filesystem::path(QUIREL_TEST_DATA_DIR) / "scripts";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::u16string text;
        for (char16_t unit : platform::Utf8ToUtf16(bytes.str())) {
            if (unit == u'\n') text += u'\r';
            text += unit;
        }
        texts.push_back({entry.path().stem().string(), std::move(text)});
    }
    std::sort(texts.begin(), texts.end(),
              [](const ScriptText& a, const ScriptText& b) { return a.name < b.name; });
    return texts;
}

}  // namespace testing_support
