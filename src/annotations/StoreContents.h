#pragma once
// What a store holds for its book, read in one pass: the header and the four lists.

#include <cstdint>
#include <vector>

#include "annotations/AnnotationStore.h"
#include "annotations/BookmarkRecord.h"
#include "annotations/HilightRecord.h"
#include "annotations/LinkRecord.h"
#include "annotations/NoteRecord.h"
#include "annotations/StoreHeader.h"
#include "annotations/TextFormStream.h"
#include "book/KeptRuns.h"

namespace annotations {

enum StreamId : std::int32_t {
    kBookmarkStream = 0,
    kHilightStream = 1,
    kNoteStream = 2,
    kLinkStream = 3,
    kRunsStream = 4,  // the runs of a long plain text (KeptRunsStream.h)
    kTextFormStream = 5,  // the text the offsets count in (TextFormStream.h)
};

struct StoreContents {
    StoreHeader header;
    std::vector<BookmarkRecord> bookmarks;
    std::vector<HilightRecord> hilights;
    std::vector<NoteRecord> notes;
    std::vector<LinkRecord> links;  // most recent first, at most kLinkHistoryCapacity
    book::KeptRuns runs;            // empty when the store keeps none, or none that can be right
    TextForm textForm = TextForm::kPlain;
};

// The header, and when it is of version 20 the records it counts, as many as their
// streams hold, and the kept runs. Reads only; the store is left as it was.
StoreContents ReadStoreContents(AnnotationStore& store);

}  // namespace annotations
