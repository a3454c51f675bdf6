#pragma once
// Palm databases written by code for the tests: the 78-byte big-endian header, the
// record list and the records, with ways to write the header's fields wrong.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct PalmDatabaseWriter {
    std::vector<std::string> records;  // record 0 first, each as its bytes in the file
    std::string type = "TEXt";
    std::string creator = "REAd";
    int claimedRecords = -1;  // the header's record count; -1 writes records.size()
    // (record, offset) pairs written in the list in place of where the record lies.
    std::vector<std::pair<std::size_t, std::uint32_t>> movedOffsets;

    std::string Bytes() const {
        std::string bytes(78, '\0');
        bytes.replace(0, 6, "a book");
        bytes.replace(60, 4, type.substr(0, 4));
        bytes.replace(64, 4, creator.substr(0, 4));
        const std::size_t count = claimedRecords < 0 ? records.size() : std::size_t(claimedRecords);
        PutBe16(bytes, 76, static_cast<std::uint16_t>(count));
        std::size_t offset = 78 + 8 * records.size();
        for (std::size_t i = 0; i < records.size(); ++i) {
            AppendBe32(bytes, static_cast<std::uint32_t>(OffsetFor(i, offset)));
            bytes.append("\0\0\0", 4);  // attributes and a 3-byte unique id
            bytes.back() = static_cast<char>(i);
            offset += records[i].size();
        }
        for (const std::string& record : records) bytes += record;
        return bytes;
    }

    static void PutBe16(std::string& bytes, std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<char>(value >> 8);
        bytes[at + 1] = static_cast<char>(value & 0xFF);
    }
    static void AppendBe32(std::string& bytes, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>(value >> shift));
    }

private:
    std::size_t OffsetFor(std::size_t record, std::size_t actual) const {
        for (const auto& [index, offset] : movedOffsets)
            if (index == record) return offset;
        return actual;
    }
};

// Record 0 of a Palm DOC book: compression (1 stored, 2 compressed), a spare field, the
// uncompressed text length, the text-record count and the record size.
inline std::string PalmDocRecordZero(std::uint16_t compression, std::uint32_t textLength,
                                     std::uint16_t textRecords) {
    std::string record(2, '\0');
    PalmDatabaseWriter::PutBe16(record, 0, compression);
    record.append(2, '\0');
    PalmDatabaseWriter::AppendBe32(record, textLength);
    std::string counts(8, '\0');
    PalmDatabaseWriter::PutBe16(counts, 0, textRecords);
    PalmDatabaseWriter::PutBe16(counts, 2, 4096);
    return record + counts;
}

// A Palm DOC book whose text records are `texts` as given (already compressed for
// compression 2); record 0 claims their total length and count.
inline PalmDatabaseWriter PalmDocBook(std::uint16_t compression, std::vector<std::string> texts) {
    std::size_t length = 0;
    for (const std::string& text : texts) length += text.size();
    PalmDatabaseWriter db;
    db.records.push_back(PalmDocRecordZero(compression, static_cast<std::uint32_t>(length),
                                           static_cast<std::uint16_t>(texts.size())));
    for (std::string& text : texts) db.records.push_back(std::move(text));
    return db;
}

}  // namespace testing_support
