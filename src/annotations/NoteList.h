#pragma once
// The open book's notes: their records as stored in stream 2. The rules for adding and
// deleting notes belong to the note window; here the list is only kept and stored.

#include <cstdint>

#include "annotations/NoteRecord.h"
#include "annotations/RecordList.h"

namespace annotations {

struct NoteList : RecordList<NoteRecord> {
    std::int32_t cursor = -1;  // the relayout's note walk, -1 when none is in progress
};

}  // namespace annotations
