#pragma once
// A list of fixed-size records stored back to back from the start of one stream.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "annotations/AnnotationStore.h"

namespace annotations {

// Up to `count` whole records (at most `capacity`) from the start of stream `id`; fewer
// when the stream holds fewer, so a count from a damaged header never reaches past it.
template <class Record>
std::vector<Record> ReadRecords(AnnotationStore& store, std::int32_t id, std::int32_t count,
                                std::size_t capacity = SIZE_MAX) {
    std::vector<Record> records;
    if (count <= 0) return records;
    std::uint64_t total = 0;
    const int slot = store.OpenStream(id, &total);
    if (slot < 0) return records;
    const std::uint64_t wanted =
        std::min<std::uint64_t>({static_cast<std::uint64_t>(count), total / Record::kSize, capacity});
    records.reserve(static_cast<std::size_t>(wanted));
    for (std::uint64_t i = 0; i < wanted; ++i) {
        Record record;
        if (store.ReadStream(slot, record.bytes.data(), Record::kSize) != Record::kSize) break;
        records.push_back(record);
    }
    store.CloseStream(slot);
    return records;
}

// Writes the records from the start of stream `id`, over its old content; an empty list
// writes nothing. False when the store could not take them.
template <class Record>
bool WriteRecords(AnnotationStore& store, std::int32_t id, std::span<const Record> records) {
    if (records.empty()) return true;
    const int slot = store.OpenStream(id);
    if (slot < 0) return false;
    bool ok = true;
    for (const Record& record : records)
        ok = ok && store.WriteStream(slot, record.bytes.data(), Record::kSize);
    store.CloseStream(slot);
    return ok;
}

}  // namespace annotations
