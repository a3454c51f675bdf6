#include "book/CBookDoc.h"

#include "book/BookPath.h"
#include "book/FormatLoaders.h"
#include "formats/PackagedBook.h"

namespace book {

bool CBookDoc::LoadDocument(const std::string& path) {
    detection = {};
    textHeadings.clear();
    const bool loaded = LoadByExtension(path);
    detectEncoding = false;
    return loaded;
}

bool CBookDoc::LoadByExtension(const std::string& path) {
    if (!Open(path, kBookOpenMode)) return false;
    const FormatLoader* loader = FindFormatLoader(GetExtension());
    title = GetTitle();
    std::uint64_t size = GetLength();
    if (!loader || size == kBadPosition || !loader->load(*this, size)) {
        Close();
        return false;
    }
    isPackaged = loader->keepsFileOpen ? 1 : 0;
    if (loader->keepsFileOpen) return true;
    Close();
    currentChapter = 0;
    return true;
}

bool CBookDoc::LoadChapter(std::uint32_t index) {
    return isPackaged && formats::LoadChapter(*this, index) == formats::ChapterLoad::kLoaded;
}

const std::string& CBookDoc::GetExtension() { return resultText = ExtensionOf(filePath); }

const std::string& CBookDoc::GetFileName() { return resultText = FileNameOf(filePath); }

const std::string& CBookDoc::GetTitle() { return resultText = TitleOf(filePath); }

void CBookDoc::FreeText() {
    BookText.reset();
    textLength = 0;
    textCapacity = 0;
}

}  // namespace book
