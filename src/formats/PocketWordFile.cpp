/*
 * Splits a Pocket Word file into records and answers questions about its paragraphs and embedded
 * objects. The constructor walks the bytes into one record list and then builds a sorted object
 * index from it, so Walk has to run before IndexObjects. Paragraphs follows the paragraph table
 * when ids are unique and the table leads somewhere, and otherwise falls back to file order. The
 * pointers it returns lead into the record list, and the payloads into the caller's bytes, so both
 * must outlive their use.
 */
#include "formats/PocketWordFile.h"

#include <algorithm>
#include <string_view>

#include "formats/LittleEndian.h"

namespace formats {
namespace {

constexpr std::uint8_t kMagic[] = {'{', '\\', 'p', 'w', 'i'};
constexpr std::size_t kRecordHeaderBytes = 6;
constexpr std::size_t kTableHeaderBytes = 24;
constexpr std::size_t kTableEntryBytes = 8;
constexpr std::size_t kTableEntryIdAt = 4;

// With id 1 and length 16 an object's data is 16 + 65536 = 65552 bytes; in other records a length
// of 3 means 3 * 4 = 12.
std::uint64_t PayloadBytes(std::uint16_t type, std::uint16_t id, std::uint16_t length) {
    // An object's data outgrows a 16-bit count of words, so its id field carries the high
    // half of a byte count instead.
    if (type == kPwObjectData) return length + (std::uint64_t{id} << 16);
    return std::uint64_t{length} * 4;
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text) {
    // The size test comes first, so the comparison never runs past the end of `bytes`.
    return bytes.size() >= at + text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

bool IsWav(std::span<const std::uint8_t> data) {
    return StartsWith(data, 0, "RIFF") && StartsWith(data, 8, "WAVE");
}

}  // namespace

bool PocketWordFile::HasMagic(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kMagic && std::equal(kMagic, kMagic + sizeof kMagic, bytes.begin());
}

PocketWordFile::PocketWordFile(std::span<const std::uint8_t> bytes) {
    Walk(bytes);
    IndexObjects();
}

void PocketWordFile::Walk(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes) return;
    // `at` never passes the end, because an overrunning record returns below; the unsigned
    // subtraction therefore cannot wrap. Fewer than six bytes left over are ignored.
    for (std::size_t at = kHeaderBytes; bytes.size() - at >= kRecordHeaderBytes;) {
        const std::uint8_t* head = bytes.data() + at;
        PocketWordRecord record{ReadLe16(head), ReadLe16(head + 2), {}};
        const std::uint64_t payload = PayloadBytes(record.type, record.id, ReadLe16(head + 4));
        at += kRecordHeaderBytes;
        const std::size_t left = bytes.size() - at;
        record.payload = bytes.subspan(at, static_cast<std::size_t>(std::min<std::uint64_t>(payload, left)));
        records_.push_back(record);
        if (payload > left) return;
        at += static_cast<std::size_t>(payload);
    }
}

const PocketWordRecord* PocketWordFile::First(std::uint16_t type) const {
    for (const PocketWordRecord& record : records_)
        if (record.type == type) return &record;
    return nullptr;
}

PocketWordFile::IdIndex PocketWordFile::ParagraphIndex() const {
    IdIndex index;
    for (const PocketWordRecord& record : records_)
        if (record.type == kPwParagraph) index.emplace_back(record.id, &record);
    // Equal ids may land in either order, which does no harm: Paragraphs drops the index when an
    // id repeats.
    std::sort(index.begin(), index.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return index;
}

std::vector<const PocketWordRecord*> PocketWordFile::Paragraphs() const {
    const PocketWordRecord* table = First(kPwParagraphTable);
    if (!table || table->payload.size() < kTableHeaderBytes) return FileOrder();
    const IdIndex index = ParagraphIndex();
    // Sorting has put equal ids side by side, so comparing neighbours finds every repeat.
    const bool repeated = std::adjacent_find(index.begin(), index.end(), [](const auto& a, const auto& b) {
                              return a.first == b.first;
                          }) != index.end();
    if (repeated) return FileOrder();
    std::vector<const PocketWordRecord*> order = TableOrder(table->payload, index);
    // A table that leads to none of the paragraphs is no guide to them.
    return order.empty() ? FileOrder() : order;
}

std::vector<const PocketWordRecord*> PocketWordFile::FileOrder() const {
    std::vector<const PocketWordRecord*> order;
    for (const PocketWordRecord& record : records_)
        if (record.type == kPwParagraph) order.push_back(&record);
    return order;
}

std::vector<const PocketWordRecord*> PocketWordFile::TableOrder(std::span<const std::uint8_t> table,
                                                                const IdIndex& paragraphs) const {
    // Paragraphs has checked that the table holds its header, so this cannot wrap. A 100-byte
    // table has room for (100 - 24) / 8 = 9 entries, and a claimed count of 50 is cut to 9.
    const std::size_t fits = (table.size() - kTableHeaderBytes) / kTableEntryBytes;
    const std::size_t count = std::min<std::size_t>(ReadLe32(table.data()), fits);
    // A table that names a paragraph twice would otherwise repeat its text without bound.
    std::vector<bool> taken(paragraphs.size(), false);
    std::vector<const PocketWordRecord*> order;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint16_t id =
            ReadLe16(table.data() + kTableHeaderBytes + i * kTableEntryBytes + kTableEntryIdAt);
        auto found = std::lower_bound(paragraphs.begin(), paragraphs.end(), id,
                                      [](const auto& entry, std::uint16_t key) { return entry.first < key; });
        // Id 0 marks an empty slot; lower_bound gives the first id not below the one sought, so
        // equality still has to be tested.
        if (id == 0 || found == paragraphs.end() || found->first != id) continue;
        const auto slot = static_cast<std::size_t>(found - paragraphs.begin());
        if (taken[slot]) continue;
        taken[slot] = true;
        order.push_back(found->second);
    }
    return order;
}

void PocketWordFile::IndexObjects() {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i].type != kPwObjectHeader) continue;
        // Data counts only when it is the very next record; a header without it is a drawing.
        const bool hasData = i + 1 < records_.size() && records_[i + 1].type == kPwObjectData;
        objects_.emplace_back(records_[i].id, hasData && IsWav(records_[i + 1].payload)
                                                  ? PocketWordObject::kVoiceNote
                                                  : PocketWordObject::kDrawing);
    }
    // Stability keeps headers with the same id in file order, so the lower_bound in ObjectKind
    // meets the first one.
    std::stable_sort(objects_.begin(), objects_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

PocketWordObject PocketWordFile::ObjectKind(std::uint16_t id) const {
    auto found = std::lower_bound(objects_.begin(), objects_.end(), id,
                                  [](const auto& entry, std::uint16_t key) { return entry.first < key; });
    return found != objects_.end() && found->first == id ? found->second : PocketWordObject::kDrawing;
}

std::vector<std::uint16_t> PocketWordFile::ObjectIds() const {
    // One flag for each of the 65536 possible ids, so no id can index outside it.
    std::vector<bool> seen(std::size_t{1} << 16, false);
    std::vector<std::uint16_t> ids;
    for (const PocketWordRecord& record : records_) {
        if (record.type != kPwObjectHeader || seen[record.id]) continue;
        seen[record.id] = true;
        ids.push_back(record.id);
    }
    return ids;
}

}  // namespace formats
