#pragma once
// A book's list of one kind of annotation record, in list order, with the flag that tells
// SaveAnnotations to write it.

#include <cstddef>
#include <vector>

namespace annotations {

template <class Record>
struct RecordList {
    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }
    const Record& operator[](std::size_t index) const { return records[index]; }

    // Removes the record at `index` (later ones move up) and sets `changed`; false for an
    // index past the end.
    bool RemoveAt(std::size_t index) {
        if (index >= records.size()) return false;
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
        changed = true;
        return true;
    }
    // Empties the list for another book: the flag is cleared too.
    void Reset() {
        records.clear();
        changed = false;
    }

    std::vector<Record> records;
    bool changed = false;
};

}  // namespace annotations
