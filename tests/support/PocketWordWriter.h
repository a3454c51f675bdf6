#pragma once
// Pocket Word files written by code for the tests: the 14-byte header and little-endian
// records, with paragraphs, a paragraph table and embedded objects, each of which can be
// written wrong on purpose.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class PocketWordWriter {
public:
    static constexpr std::string_view kHeader{"{\\pwi\x15\0\0\x01\x01\x06\0\0\0", 14};

    // A record as it is; the payload is padded to whole 4-byte words.
    PocketWordWriter& Add(std::uint16_t type, std::uint16_t id, std::string payload) {
        payload.resize((payload.size() + 3) / 4 * 4, '\0');
        std::string record;
        PutLe16(record, type);
        PutLe16(record, id);
        PutLe16(record, static_cast<std::uint16_t>(payload.size() / 4));
        bytes_ += record + payload;
        return *this;
    }

    // A paragraph record: the 24-byte header, whose token length is that of `tokens`
    // unless `tokenLength` says otherwise, then the tokens.
    PocketWordWriter& Paragraph(std::uint16_t id, std::string_view tokens, int tokenLength = -1) {
        std::string header;
        PutLe16(header, static_cast<std::uint16_t>(tokens.size() + 1));
        PutLe16(header, static_cast<std::uint16_t>(tokenLength < 0 ? tokens.size() : tokenLength));
        PutLe16(header, 1);       // cached lines
        PutLe16(header, 0xFFFF);  // nothing to lay out again
        header.resize(24, '\0');
        return Add(0x41, id, header + std::string(tokens));
    }

    // The paragraph table, one entry for each id (0 for an empty slot).
    PocketWordWriter& Table(const std::vector<std::uint16_t>& ids) {
        std::string table;
        PutLe32(table, static_cast<std::uint32_t>(ids.size()));
        PutLe32(table, static_cast<std::uint32_t>(ids.size()));
        table.resize(24, '\0');
        for (std::uint16_t id : ids) {
            PutLe16(table, 1);
            PutLe16(table, 1);
            PutLe16(table, id);
            PutLe16(table, 0);
        }
        return Add(0x40, 1, table);
    }

    // An object header with id `id` followed by its data record.
    PocketWordWriter& Object(std::uint16_t id, std::string_view data) {
        Add(0x54, id, std::string(0x430, '\0'));
        std::string record;
        PutLe16(record, 0x55);
        PutLe16(record, static_cast<std::uint16_t>(data.size() >> 16));
        PutLe16(record, static_cast<std::uint16_t>(data.size() & 0xFFFF));
        bytes_ += record + std::string(data);
        return *this;
    }

    std::string Bytes() const { return std::string(kHeader) + bytes_; }

    static void PutLe16(std::string& bytes, std::uint16_t value) {
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    static void PutLe32(std::string& bytes, std::uint32_t value) {
        PutLe16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
        PutLe16(bytes, static_cast<std::uint16_t>(value >> 16));
    }

private:
    std::string bytes_;
};

}  // namespace testing_support
