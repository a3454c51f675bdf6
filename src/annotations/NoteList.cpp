/*
 * Keeps the notes in position order and answers questions about them by scanning the records.
 * Positions are ordered across all chapters together, so a search for one chapter has to pass over
 * the records of others.
 */
#include "annotations/NoteList.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace annotations {
namespace {

// The argument is cut to 16 bits as the stored chapter was; comparing it whole would never match a
// chapter past 65535.
bool SameChapter(const NoteRecord& record, std::uint32_t chapter) {
    return record.chapter() == static_cast<std::uint16_t>(chapter);
}

}  // namespace

std::int32_t NoteList::NewStreamId() const {
    // Sorted once, so that a side file with a great many notes costs no more than a sort.
    std::vector<std::int64_t> ids;
    ids.reserve(records.size());
    for (const NoteRecord& r : records) ids.push_back(r.streamId());
    std::sort(ids.begin(), ids.end());
    // Steps `id` up past each equal entry; duplicates are passed over. With ids 11, 12, 12, 14 and
    // a start of 11 it goes to 12, then 13, and stops at 14. The 64-bit type lets it run past the
    // int32 maximum without overflow.
    const auto firstFreeFrom = [&ids](std::int64_t id) {
        for (auto it = std::lower_bound(ids.begin(), ids.end(), id); it != ids.end() && *it <= id; ++it)
            if (*it == id) ++id;
        return id;
    };
    std::int64_t id = firstFreeFrom(static_cast<std::int64_t>(records.size()) + kFirstNoteStream);
    // Ids from a damaged file may reach the top of the range; the low ones are then free.
    if (id > std::numeric_limits<std::int32_t>::max()) id = firstFreeFrom(kFirstNoteStream);
    return static_cast<std::int32_t>(id);
}

// Walks back from the end while positions are equal or greater: 20 put into 10, 20, 20 gets index
// 1. Notes from that index on move up by one, so indexes held elsewhere go stale.
std::size_t NoteList::InsertNote(const NoteRecord& record) {
    std::size_t at = records.size();
    while (at > 0 && records[at - 1].position() >= record.position()) --at;
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), record);
    changed = true;
    return at;
}

std::optional<std::size_t> NoteList::NoteForPage(std::uint32_t chapter, std::uint32_t pageStart) const {
    // Going backwards, the first match is the nearest note at or before the page. Its stream id is
    // then looked up from the front, so of records sharing a stream the lowest index is given.
    for (std::size_t i = records.size(); i-- > 0;) {
        if (SameChapter(records[i], chapter) && records[i].position() <= pageStart)
            return IndexOfStream(records[i].streamId());
    }
    return std::nullopt;
}

std::optional<std::size_t> NoteList::IndexOfStream(std::int32_t id) const {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].streamId() == id) return i;
    return std::nullopt;
}

bool NoteList::HasNoteAt(std::uint32_t chapter, std::uint32_t position) const {
    return std::any_of(records.begin(), records.end(), [&](const NoteRecord& r) {
        return SameChapter(r, chapter) && r.position() == position;
    });
}

std::vector<std::uint32_t> NoteList::OffsetsOf(std::uint32_t chapter) const {
    std::vector<std::uint32_t> offsets;
    for (const NoteRecord& record : records)
        if (SameChapter(record, chapter)) offsets.push_back(record.position());
    return offsets;
}

}  // namespace annotations
