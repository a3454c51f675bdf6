/*
 * Moves a note's text between a string and its own stream, two bytes per unit. Both directions
 * refuse ids of the store's own streams before touching the store.
 */
#include "annotations/NoteContent.h"

#include <algorithm>
#include <vector>

#include "annotations/ByteRecord.h"

namespace annotations {

std::u16string LoadNoteContent(AnnotationStore& store, std::int32_t id) {
    if (!IsNoteStream(id)) return {};
    std::uint64_t total = 0;
    const int slot = store.OpenStream(id, &total);
    if (slot < 0) return {};
    // The cap also bounds the allocation when a damaged stream claims a huge length.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(total, kMaxNoteBytes)));
    const std::size_t read = store.ReadStream(slot, bytes.data(), bytes.size());
    store.CloseStream(slot);
    // Sized by what was really read, not by the stated length: 7 bytes read give 3 units.
    std::u16string content(read / 2, u'\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = GetLe16(&bytes[2 * i]);
    return content;
}

bool StoreNoteContent(AnnotationStore& store, std::int32_t id, std::u16string_view content) {
    if (!IsNoteStream(id)) return false;
    // Writing never shortens a stream, so whatever the id held before (an older content, or
    // one a lost list left behind) goes first.
    store.DeleteStream(id);
    const int slot = store.OpenStream(id);
    if (slot < 0) return false;
    std::vector<std::uint8_t> bytes(content.size() * 2);
    for (std::size_t i = 0; i < content.size(); ++i)
        PutLe16(&bytes[2 * i], static_cast<std::uint16_t>(content[i]));
    // The slot is closed whether or not the write succeeded.
    const bool written = store.WriteStream(slot, bytes.data(), bytes.size());
    store.CloseStream(slot);
    return written;
}

}  // namespace annotations
