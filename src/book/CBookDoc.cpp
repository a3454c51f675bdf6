#include "book/CBookDoc.h"

#include "book/BookPath.h"
#include "book/FormatLoaders.h"
#include "formats/ChapterBook.h"
#include "formats/ChapterBookText.h"
#include "formats/PackagedBook.h"
#include "platform/Utf.h"

namespace book {

std::optional<std::uint32_t> CBookDoc::LoadDocument(const std::string& path,
                                                    std::uint32_t encode) {
    CancelLoading();
    detection = {};
    textContents.clear();
    textRuns = {};
    // encode goes in by reference, so the value returned below is the one the load left in it.
    const bool loaded = LoadByExtension(path, encode);
    // Cleared whether or not the load succeeded, so that neither setting carries over to the next
    // one.
    detectEncoding = false;
    keptRuns = {};
    if (!loaded) return std::nullopt;
    return encode;
}

bool CBookDoc::LoadByExtension(const std::string& path, std::uint32_t& encode) {
    if (!Open(path, input::kBookOpenMode)) return false;
    chapterBook.reset();
    const FormatLoader* loader = FindFormatLoader(GetExtension());
    const platform::BookKind* kind = platform::FindBookKind(GetExtension());
    formatName = kind ? kind->name : std::string_view();
    title = GetTitle();
    std::uint64_t size = GetLength();
    if (!loader || size == input::kBadPosition || !loader->load(*this, size, encode)) {
        Close();
        return false;
    }
    // A chapter book loads its chapters through the open stream, whatever loader made it.
    const bool keepsOpen = loader->keepsFileOpen || chapterBook;
    isPackaged = keepsOpen ? 1 : 0;
    changedOnDisk = false;
    if (chapterBook) TakeBookTitle();
    if (keepsOpen) {
        openedStamp_ = platform::FileStamp::Of(path);
        return true;
    }
    Close();
    currentChapter = 0;
    return true;
}

// A book's own title names it better than its file does.
void CBookDoc::TakeBookTitle() {
    const std::u16string own = chapterBook->Info()[0];
    if (!own.empty()) title = platform::Utf16ToUtf8(own);
}

std::optional<std::uint32_t> CBookDoc::LoadChapter(std::uint32_t index, std::uint32_t encode) {
    // The flag lets a caller tell this refusal from a chapter that failed to load.
    if (isPackaged && ChangedSinceOpen()) {
        changedOnDisk = true;
        return std::nullopt;
    }
    if (chapterBook) {
        if (!formats::LoadBookChapter(*this, *this, index)) return std::nullopt;
        return encode;
    }
    if (!isPackaged ||
        formats::LoadChapter(*this, *this, index, encode) != formats::ChapterLoad::kLoaded)
        return std::nullopt;
    return encode;
}

bool CBookDoc::ChangedSinceOpen() const {
    // A rewrite that keeps the size still shows in the modification time, compared down to the
    // nanosecond; a different error result counts as a change too.
    const platform::FileStamp now = platform::FileStamp::Of(filePath);
    return now.error != openedStamp_.error || now.size != openedStamp_.size ||
           now.modified.tv_sec != openedStamp_.modified.tv_sec ||
           now.modified.tv_nsec != openedStamp_.modified.tv_nsec;
}

// The three getters share resultText, so each call overwrites what an earlier reference shows;
// copy the text before calling another.
const std::string& CBookDoc::GetExtension() { return resultText = ExtensionOf(filePath); }

const std::string& CBookDoc::GetFileName() { return resultText = FileNameOf(filePath); }

const std::string& CBookDoc::GetTitle() { return resultText = TitleOf(filePath); }

}  // namespace book
