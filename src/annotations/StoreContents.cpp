#include "annotations/StoreContents.h"

#include "annotations/KeptRunsStream.h"
#include "annotations/ListStream.h"

namespace annotations {

StoreContents ReadStoreContents(AnnotationStore& store) {
    StoreContents contents;
    StoreHeader& h = contents.header;
    if (!store.ReadHeader(h) || h.version() != kStoreVersion) return contents;
    contents.links = ReadRecords<LinkRecord>(store, kLinkStream, h.Get(StoreHeader::kLinkCountAt),
                                             kLinkHistoryCapacity);
    contents.bookmarks =
        ReadRecords<BookmarkRecord>(store, kBookmarkStream, h.Get(StoreHeader::kBookmarkCountAt));
    contents.hilights =
        ReadRecords<HilightRecord>(store, kHilightStream, h.Get(StoreHeader::kHilightCountAt));
    contents.notes = ReadRecords<NoteRecord>(store, kNoteStream, h.Get(StoreHeader::kNoteCountAt));
    contents.runs = ReadKeptRuns(store);
    contents.textForm = ReadTextForm(store);
    return contents;
}

}  // namespace annotations
