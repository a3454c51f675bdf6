#pragma once
// The open book's bookmarks, in the order they were added; no sorting, no duplicate check.

#include <cstdint>
#include <string_view>

#include "annotations/BookmarkRecord.h"
#include "annotations/RecordList.h"

namespace annotations {

struct BookmarkList : RecordList<BookmarkRecord> {
    // Appends a bookmark (the name cut to 15 units) and sets `changed`.
    void Add(std::u16string_view name, std::uint32_t chapter, std::uint32_t position) {
        records.push_back(BookmarkRecord::Make(name, chapter, position));
        changed = true;
    }
};

}  // namespace annotations
