#include "formats/MobiFile.h"

#include <mobi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "formats/BigEndian.h"
#include "formats/PalmDatabase.h"

namespace formats {
namespace {

constexpr std::size_t kPalmHeaderBytes = PalmDatabase::kHeaderBytes;
constexpr std::size_t kTypeAt = PalmDatabase::kTypeAt;
constexpr std::size_t kRecordCountAt = PalmDatabase::kRecordCountAt;
constexpr std::size_t kListEntryBytes = PalmDatabase::kListEntryBytes;
// Record 0 starts with the text's record count and record size, after compression and
// the text's length.
constexpr std::size_t kTextRecordCountAt = 8;
constexpr std::size_t kTextRecordSizeAt = 10;
// Above these the book is damaged, whatever it claims: text records are at most 4096
// bytes, and no novel has the text of 64 MB.
constexpr std::uint32_t kLargestTextRecord = 4096;
constexpr std::uint64_t kMostTextBytes = 64u << 20;
// An INDX record's header: its record count and its total entry count.
constexpr std::size_t kIndexRecordCountAt = 24;
constexpr std::size_t kIndexEntryCountAt = 36;
constexpr std::size_t kIndexHeaderBytes = 40;

struct MobiFree {
    void operator()(MOBIData* data) const { mobi_free(data); }
    void operator()(MOBIRawml* rawml) const { mobi_free_rawml(rawml); }
};

// The record list: as many entries as the header says, inside the file, each offset past
// the list and none before the one it follows.
bool RecordListHolds(std::span<const std::uint8_t> bytes, std::uint32_t& recordCount,
                     std::uint32_t& firstRecord) {
    recordCount = ReadBe16(bytes.data() + kRecordCountAt);
    const std::uint64_t listEnd = kPalmHeaderBytes + std::uint64_t{recordCount} * kListEntryBytes;
    if (recordCount == 0 || listEnd > bytes.size()) return false;
    std::uint32_t previous = 0;
    for (std::uint32_t index = 0; index < recordCount; ++index) {
        const std::uint32_t offset = ReadBe32(bytes.data() + kPalmHeaderBytes + index * kListEntryBytes);
        if (offset < listEnd || offset > bytes.size() || offset < previous) return false;
        previous = offset;
    }
    firstRecord = ReadBe32(bytes.data() + kPalmHeaderBytes);
    return true;
}

// Record 0's text records: present among the records, of the format's size.
bool TextRecordsHold(std::span<const std::uint8_t> bytes, std::uint32_t recordCount, std::uint32_t firstRecord) {
    if (firstRecord + 16u > bytes.size()) return false;
    const std::uint8_t* header = bytes.data() + firstRecord;
    const std::uint32_t textRecords = ReadBe16(header + kTextRecordCountAt);
    const std::uint32_t recordSize = ReadBe16(header + kTextRecordSizeAt);
    return textRecords < recordCount && recordSize <= kLargestTextRecord &&
           std::uint64_t{textRecords} * recordSize <= kMostTextBytes;
}

// What libmobi will allocate for the text, by the record 0 it reads (of the KF8 part in a
// file that has both): within what a book can be.
bool LoadedTextHolds(const MOBIData* data) {
    for (const MOBIData* part = data; part; part = part->next == data ? nullptr : part->next) {
        if (!part->rh || part->rh->text_length > kMostTextBytes) return false;
        if (part->rh->text_record_size > kLargestTextRecord) return false;
    }
    return mobi_get_text_maxsize(data) <= kMostTextBytes;
}

// An index's first record says how many entries the index has, and libmobi allocates
// room for them all before reading one: no more than the file's bytes could hold.
bool IndexCountHolds(const MOBIData* data, const std::uint32_t* recordNumber, std::size_t fileBytes) {
    if (!recordNumber || *recordNumber == MOBI_NOTSET) return true;
    const MOBIPdbRecord* record =
        mobi_get_record_by_seqnumber(data, std::size_t{*recordNumber} + mobi_get_kf8offset(data));
    if (!record || !record->data || record->size < kIndexHeaderBytes) return true;
    if (std::memcmp(record->data, "INDX", 4) != 0) return true;
    const std::uint32_t entries = ReadBe32(record->data + kIndexEntryCountAt);
    const std::uint32_t records = ReadBe32(record->data + kIndexRecordCountAt);
    return entries <= fileBytes / 2 && records <= fileBytes / kPalmHeaderBytes;
}

bool IndexCountsHold(const MOBIData* data, std::size_t fileBytes) {
    const MOBIMobiHeader* header = data->mh;
    if (!header) return true;
    for (const std::uint32_t* index : {header->ncx_index, header->skeleton_index, header->fragment_index,
                                       header->guide_index, header->orth_index, header->infl_index})
        if (!IndexCountHolds(data, index, fileBytes)) return false;
    return true;
}

std::string Take(char* owned) {
    std::string text = owned ? owned : "";
    std::free(owned);
    return text;
}

MobiMetadata Metadata(const MOBIData* data) {
    MobiMetadata metadata;
    metadata.title = Take(mobi_meta_get_title(data));
    metadata.author = Take(mobi_meta_get_author(data));
    metadata.publisher = Take(mobi_meta_get_publisher(data));
    metadata.isbn = Take(mobi_meta_get_isbn(data));
    metadata.description = Take(mobi_meta_get_description(data));
    metadata.date = Take(mobi_meta_get_publishdate(data));
    metadata.language = Take(mobi_meta_get_language(data));
    const bool cp1252 = data->mh && data->mh->text_encoding && *data->mh->text_encoding == MOBI_CP1252;
    metadata.encoding = cp1252 ? "windows-1252" : "UTF-8";
    return metadata;
}

bool IsPicture(MOBIFiletype type) {
    return type == T_JPG || type == T_GIF || type == T_PNG || type == T_BMP || type == T_SVG;
}

std::string PartName(const char* prefix, std::size_t uid, const char* extension) {
    char name[40];
    std::snprintf(name, sizeof name, "%s%05zu.%s", prefix, uid, extension);
    return name;
}

void TakeParts(const MOBIRawml* rawml, MobiFile& book) {
    for (const MOBIPart* part = rawml->markup; part; part = part->next) {
        if (part->type != T_HTML || !part->data) continue;
        book.parts.push_back({PartName("part", part->uid, "html"),
                              std::string(reinterpret_cast<const char*>(part->data), part->size)});
    }
}

void TakeResources(const MOBIRawml* rawml, MobiFile& book) {
    for (const MOBIPart* part = rawml->resources; part; part = part->next) {
        if (!part->data) continue;
        if (part->type == T_NCX) {
            book.ncx.assign(reinterpret_cast<const char*>(part->data), part->size);
            continue;
        }
        if (!IsPicture(part->type)) continue;
        const MOBIFileMeta meta = mobi_get_filemeta_by_type(part->type);
        book.resources.push_back({PartName("resource", part->uid, meta.extension), meta.mime_type,
                                  std::vector<std::uint8_t>(part->data, part->data + part->size)});
    }
}

// The cover is named by its place among the book's pictures, which is the uid libmobi
// gives the picture's resource.
std::string CoverName(const MOBIData* data, const MobiFile& book) {
    const MOBIExthHeader* cover = mobi_get_exthrecord_by_tag(data, EXTH_COVEROFFSET);
    if (!cover || cover->size < 4) return {};
    const std::uint32_t index = mobi_decode_exthvalue(static_cast<const unsigned char*>(cover->data), cover->size);
    const std::string prefix = PartName("resource", index, "");
    for (const MobiResource& resource : book.resources)
        if (resource.name.starts_with(prefix)) return resource.name;
    return {};
}

std::unique_ptr<MOBIData, MobiFree> LoadData(std::span<const std::uint8_t> bytes) {
    std::unique_ptr<MOBIData, MobiFree> data(mobi_init());
    // libmobi reads from a stream; the buffer is only read through it.
    FILE* stream = fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "rb");
    if (!data || !stream) {
        if (stream) std::fclose(stream);
        return nullptr;
    }
    const MOBI_RET loaded = mobi_load_file(data.get(), stream);
    std::fclose(stream);
    if (loaded != MOBI_SUCCESS) return nullptr;
    return data;
}

}  // namespace

bool IsMobiDatabase(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kTypeAt + 8 && std::memcmp(bytes.data() + kTypeAt, "BOOKMOBI", 8) == 0;
}

MobiOpen ReadMobiFile(std::span<const std::uint8_t> bytes, MobiFile& book) {
    book = MobiFile{};
    if (bytes.size() < kPalmHeaderBytes || !IsMobiDatabase(bytes)) return MobiOpen::kNotMobi;
    std::uint32_t recordCount = 0;
    std::uint32_t firstRecord = 0;
    if (!RecordListHolds(bytes, recordCount, firstRecord) || !TextRecordsHold(bytes, recordCount, firstRecord))
        return MobiOpen::kDamaged;
    auto data = LoadData(bytes);
    if (!data || !data->rh) return MobiOpen::kDamaged;
    if (mobi_is_encrypted(data.get())) return MobiOpen::kProtected;
    if (!LoadedTextHolds(data.get()) || !IndexCountsHold(data.get(), bytes.size())) return MobiOpen::kDamaged;
    std::unique_ptr<MOBIRawml, MobiFree> rawml(mobi_init_rawml(data.get()));
    if (!rawml || mobi_parse_rawml(rawml.get(), data.get()) != MOBI_SUCCESS) return MobiOpen::kDamaged;
    book.kf8 = mobi_is_rawml_kf8(rawml.get());
    TakeParts(rawml.get(), book);
    TakeResources(rawml.get(), book);
    if (book.parts.empty()) {
        book = MobiFile{};
        return MobiOpen::kDamaged;
    }
    book.metadata = Metadata(data.get());
    book.metadata.coverName = CoverName(data.get(), book);
    return MobiOpen::kOpened;
}

}  // namespace formats
