#pragma once
// A note's content in its stream of the annotation store: UTF-16 units, little-endian,
// without a terminator.

#include <cstdint>
#include <string>
#include <string_view>

#include "annotations/AnnotationStore.h"

namespace annotations {

// More than this is not read: a note of that size is a damaged stream, not a note.
inline constexpr std::uint64_t kMaxNoteBytes = 64u << 20;

// Ids below 10 are the store's own streams, which a damaged note record may name.
inline bool IsNoteStream(std::int32_t id) { return id >= 10; }

// The content of stream `id`: empty when the stream is empty or missing, or when `id` is
// not a note stream; an odd last byte is dropped.
std::u16string LoadNoteContent(AnnotationStore& store, std::int32_t id);
// Replaces the content of stream `id` with `content`. False when `id` is not a note stream
// or the store did not take all of it.
bool StoreNoteContent(AnnotationStore& store, std::int32_t id, std::u16string_view content);

}  // namespace annotations
