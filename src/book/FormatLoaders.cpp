#include "book/FormatLoaders.h"

#include <array>

#include "book/CBookDoc.h"
#include "platform/AsciiCase.h"

namespace book {
namespace {

bool LoadPlainText(CBookDoc& doc, std::uint64_t size) { return doc.LoadText(size, false); }

// Palm DOC (prc, pdb), packaged books (qrk), HTML (htm, html) and Pocket Word (pwi, psw)
// join this table as their loaders are written; until then they are refused like any
// unknown extension.
constexpr std::array kLoaders{
    FormatLoader{"txt", "text", &LoadPlainText, false},
};

}  // namespace

const FormatLoader* FindFormatLoader(std::string_view extension) {
    for (const FormatLoader& loader : kLoaders)
        if (platform::EqualsIgnoringAsciiCase(loader.extension, extension)) return &loader;
    return nullptr;
}

}  // namespace book
