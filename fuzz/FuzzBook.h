#pragma once
// What the book-format fuzz targets share: the input written as a book file, loaded as the
// reader loads it, and the rules every load keeps whatever the bytes.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "book/CBookDoc.h"
#include "layout/InlineCodes.h"
#include "platform/MessageBox.h"
#include "platform/Services.h"
#include "settings/ReaderSettings.h"

namespace fuzz_book {

class SilentMessageBox : public platform::MessageBox {
public:
    platform::MessageAnswer Show(std::string_view, platform::MessageIcon icon,
                                 platform::MessageButtons) override {
        ++shown;
        lastIcon = icon;
        return platform::MessageAnswer::Ok;
    }
    int shown = 0;
    platform::MessageIcon lastIcon = platform::MessageIcon::None;
};

// A file in a folder of this process's own, rewritten for every input; both go when the
// run ends. The strings are made before the exit handler is set, so they outlive it.
inline const std::string& BookPath(const char* extension) {
    static std::string folder;
    static std::string path;
    if (path.empty()) {
        folder = "/tmp/quirel-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        path = folder + "/book." + extension;
        std::atexit([] {
            std::remove(path.c_str());
            rmdir(folder.c_str());
        });
    }
    return path;
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

// Loads the bytes as a book of `extension` with `encode`, which becomes the Encode the
// book settled on; checks what any load must leave behind and returns whether it loaded.
inline bool LoadChecked(const char* extension, std::uint32_t& encode, const std::uint8_t* data,
                        std::size_t size, book::CBookDoc& doc, SilentMessageBox& messages) {
    const std::string& path = BookPath(extension);
    WriteFile(path, data, size);
    platform::CurrentServices().messageBox = &messages;
    doc.detectEncoding = size % 2 == 1;  // half the inputs open as a book seen the first time
    const std::optional<std::uint32_t> settled = doc.LoadDocument(path, encode);
    const bool loaded = settled.has_value();
    if (settled) encode = *settled;
    platform::CurrentServices().messageBox = nullptr;
    REQUIRE(messages.shown <= 1);
    REQUIRE(!doc.detectEncoding);
    REQUIRE(!doc.detection.confident ||
            !loaded || encode == doc.detection.encode);
    if (!loaded) {
        REQUIRE(doc.isOpen == 0);
        REQUIRE(doc.BookText == nullptr);
        return false;
    }
    REQUIRE(doc.isOpen == doc.isPackaged);  // only a packaged book keeps its file open
    REQUIRE(doc.BookText != nullptr);
    REQUIRE(doc.textLength < doc.textCapacity);
    REQUIRE(doc.BookText[doc.textLength] == 0);
    // A book that loads says nothing, but that it is damaged and how much of it was read.
    REQUIRE(messages.shown == 0 || messages.lastIcon == platform::MessageIcon::Warning);
    return true;
}

// Codes are whole: each start code and span end has its units, and the numbers they name
// are below `given` when it is known. No other unit below U+0020 but CR and TAB is there.
inline void CheckCodes(const std::u16string& text, std::optional<char16_t> given = std::nullopt) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == layout::kSpanEnd) {
            REQUIRE(i + layout::kSpanEndLength <= text.size());
            i += layout::kSpanEndLength - 1;
        } else if (text[i] == layout::kCodeStart) {
            REQUIRE(i + 4 <= text.size());
            const char16_t kind = text[i + 1];
            if (given && kind != layout::kCodeMark && kind != layout::kCodeFontColor) REQUIRE(text[i + 2] < *given);
            i += layout::CodeLength(kind, text[i + 2]) - 1;
            REQUIRE(i < text.size());
        } else {
            REQUIRE(text[i] >= 0x20 || text[i] == layout::kCarriageReturn || text[i] == layout::kTab);
        }
    }
}

}  // namespace fuzz_book
