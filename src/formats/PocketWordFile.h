#pragma once
// The records of a Pocket Word document or ink note (".psw", ".pwi"): a 14-byte header
// starting with "{\pwi", then little-endian records of a type, an id and a payload. Only
// what the text needs is looked at: the paragraphs, the paragraph table and the embedded
// objects.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "formats/PocketWordRecord.h"

namespace formats {

enum class PocketWordObject { kDrawing, kVoiceNote };

class PocketWordFile {
public:
    static constexpr std::size_t kHeaderBytes = 14;

    // Whether `bytes` start with the format's magic; the other header bytes vary between
    // writers and are not relied on.
    static bool HasMagic(std::span<const std::uint8_t> bytes);

    // Walks the records of `bytes`, which are borrowed for the object's life. The walk
    // stops at the first record that overruns the file, which is kept with the payload
    // the file still holds.
    explicit PocketWordFile(std::span<const std::uint8_t> bytes);

    const std::vector<PocketWordRecord>& Records() const { return records_; }

    // The paragraph records in reading order, each at most once. Files whose paragraphs
    // have unique ids follow their paragraph table, less empty slots and ids without a
    // record; files without a table, with a table that names none of their paragraphs,
    // or whose writer gave every paragraph the same id, are read in file order.
    std::vector<const PocketWordRecord*> Paragraphs() const;

    // What the object with id `id` holds: a voice note when its data is a WAV file, else
    // (ink, pictures, an object the file lacks) a drawing.
    PocketWordObject ObjectKind(std::uint16_t id) const;
    // The ids of the embedded objects, in file order, each once.
    std::vector<std::uint16_t> ObjectIds() const;

private:
    using IdIndex = std::vector<std::pair<std::uint16_t, const PocketWordRecord*>>;

    void Walk(std::span<const std::uint8_t> bytes);
    void IndexObjects();
    const PocketWordRecord* First(std::uint16_t type) const;
    // The paragraphs sorted by id.
    IdIndex ParagraphIndex() const;
    std::vector<const PocketWordRecord*> FileOrder() const;
    std::vector<const PocketWordRecord*> TableOrder(std::span<const std::uint8_t> table,
                                                    const IdIndex& paragraphs) const;

    std::vector<PocketWordRecord> records_;
    // The first object header of each id with what it holds, sorted by id.
    std::vector<std::pair<std::uint16_t, PocketWordObject>> objects_;
};

}  // namespace formats
