#include "book/FormatLoaders.h"

#include <array>

#include "book/CBookDoc.h"
#include "formats/PackagedBook.h"
#include "formats/PalmDocLoader.h"
#include "formats/PocketWordLoader.h"
#include "platform/AsciiCase.h"

namespace book {
namespace {

bool LoadPlainText(CBookDoc& doc, std::uint64_t size) { return doc.LoadText(size, false); }
bool LoadHtml(CBookDoc& doc, std::uint64_t size) { return doc.LoadText(size, true); }

constexpr std::array kLoaders{
    FormatLoader{"txt", "text", &LoadPlainText, false},
    FormatLoader{"prc", "Palm DOC", &formats::LoadPalmDoc, false},
    FormatLoader{"pdb", "Palm DOC", &formats::LoadPalmDoc, false},
    FormatLoader{"htm", "HTML", &LoadHtml, false},
    FormatLoader{"html", "HTML", &LoadHtml, false},
    FormatLoader{"qrk", "packaged book", &formats::LoadPackage, true},
    FormatLoader{"pwi", "Pocket Word", &formats::LoadPocketWord, false},
    FormatLoader{"psw", "Pocket Word", &formats::LoadPocketWord, false},
};

}  // namespace

std::span<const FormatLoader> AllFormatLoaders() { return kLoaders; }

const FormatLoader* FindFormatLoader(std::string_view extension) {
    for (const FormatLoader& loader : kLoaders)
        if (platform::EqualsIgnoringAsciiCase(loader.extension, extension)) return &loader;
    return nullptr;
}

}  // namespace book
