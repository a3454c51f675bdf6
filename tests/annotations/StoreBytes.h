#pragma once
// Side-file bytes built by hand, with little-endian helpers of the tests' own, so that the
// layout checks do not lean on the accessors they check.

#include <cstdint>
#include <string>

namespace store_test {

inline std::string Le16(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

inline std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

inline std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

// The 16-byte record-file header.
inline std::string FileHeader(std::uint32_t recordSize = 524, std::uint32_t headerSize = 48) {
    return std::string("CFB\0", 4) + Zeros(6) + Le16(0) + Le16(recordSize) + Le16(headerSize);
}

struct HeaderFields {
    std::uint32_t version = 20;
    std::uint32_t position = 0;
    std::uint32_t encode = 1;
    std::uint32_t justify = 0;
    std::uint32_t spare = 0;
    std::uint32_t display = 0;
    std::uint32_t bookmarks = 0;
    std::uint32_t hilights = 0;
    std::uint32_t notes = 0;
    std::uint32_t chapter = 0;
    std::uint32_t links = 0;
};

// The 48-byte user header area: the 44-byte store header and 4 unused bytes.
inline std::string UserHeader(const HeaderFields& f) {
    return Le16(f.version) + Zeros(2) + Le32(f.position) + Le32(f.encode) + Le32(f.justify) +
           Le32(f.spare) + Le32(f.display) + Le32(f.bookmarks) + Le32(f.hilights) + Le32(f.notes) +
           Le32(f.chapter) + Le32(f.links) + Zeros(4);
}

// One used slot: the flag, the chunk header and 512 bytes of data (zeros after `data`).
inline std::string Slot(std::uint32_t id, std::uint32_t number, std::uint32_t used,
                        const std::string& data, char flag = 1) {
    return std::string(1, flag) + Le32(id) + Le32(number) + Le32(used) + data + Zeros(512 - data.size());
}

// A 32-byte name field: ASCII `name` as UTF-16, then zeros.
inline std::string NameField(const std::string& name) {
    std::string field;
    for (char c : name) field += Le16(static_cast<unsigned char>(c));
    return field + Zeros(32 - field.size());
}

inline std::string Bookmark(const std::string& name, std::uint32_t chapter, std::uint32_t position) {
    return NameField(name) + Le16(chapter) + Zeros(2) + Le32(position);
}

inline std::string Hilight(const std::string& excerpt, std::uint32_t chapter, std::uint32_t start,
                           std::uint32_t end) {
    return NameField(excerpt) + Le16(chapter) + Zeros(2) + Le32(start) + Le32(end);
}

inline std::string Note(const std::string& title, std::uint32_t chapter, std::uint32_t position,
                        std::uint32_t stream) {
    return NameField(title) + Le16(chapter) + Zeros(2) + Le32(position) + Le32(stream);
}

inline std::string Link(std::uint32_t chapter, std::uint32_t position) {
    return Le16(chapter) + Zeros(2) + Le32(position);
}

}  // namespace store_test
