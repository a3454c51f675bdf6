#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/MobiFile.h"
#include "support/TempDir.h"

namespace {

std::vector<std::uint8_t> Sample(const char* name) {
    const std::string bytes = testing_support::ReadFile(std::string(QUIREL_TEST_DATA_DIR) + "/" + name);
    return {bytes.begin(), bytes.end()};
}

formats::MobiOpen Read(const std::vector<std::uint8_t>& bytes, formats::MobiFile& book) {
    return formats::ReadMobiFile(bytes, book);
}

// Overwrites two bytes in place, high byte first. It never grows the vector, so at + 1 must lie
// inside it, and iterators into it stay valid.
void PutBe16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

// Returns where record 0 starts, from the first entry of the record list at byte 78; the bytes
// must reach at least index 81.
std::uint32_t Record0(const std::vector<std::uint8_t>& bytes) {
    return std::uint32_t{bytes[78]} << 24 | std::uint32_t{bytes[79]} << 16 | std::uint32_t{bytes[80]} << 8 | bytes[81];
}

struct SampleCase {
    const char* file;
    bool kf8;
    std::size_t parts;
    const char* pictureName;
    const char* pictureType;
    std::size_t styleSheets;  // a KF8 book's, after its pictures
};

TEST(MobiFile, ReadsPartsPicturesMetadataAndContents) {
    const SampleCase cases[] = {
        {"learning.mobi", false, 1, "resource00000.jpg", "image/jpeg", 0},
        {"learning.azw3", true, 5, "resource00000.png", "image/png", 2},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.file);
        formats::MobiFile book;
        ASSERT_EQ(Read(Sample(c.file), book), formats::MobiOpen::kOpened);
        EXPECT_EQ(book.kf8, c.kf8);
        ASSERT_EQ(book.parts.size(), c.parts);
        EXPECT_EQ(book.parts[0].name, "part00000.html");
        std::string all;
        for (const auto& part : book.parts) all += part.markup;
        EXPECT_NE(all.find("第三章 启动"), std::string::npos);
        EXPECT_NE(all.find(c.pictureName), std::string::npos) << "the markup names its picture as listed";
        ASSERT_EQ(book.resources.size(), 1u + c.styleSheets);
        EXPECT_EQ(book.resources[0].name, c.pictureName);
        EXPECT_EQ(book.resources[0].mediaType, c.pictureType);
        EXPECT_GT(book.resources[0].bytes.size(), 100u);
        for (std::size_t sheet = 1; sheet <= c.styleSheets; ++sheet) {
            EXPECT_EQ(book.resources[sheet].mediaType, "text/css");
            EXPECT_NE(all.find(book.resources[sheet].name), std::string::npos) << "the markup links it by its name";
        }
        EXPECT_EQ(book.metadata.title, "学习系统");
        EXPECT_EQ(book.metadata.author, "Debian 参考手册译者");
        EXPECT_EQ(book.metadata.publisher, "Debian");
        EXPECT_EQ(book.metadata.description, "取自 Debian 参考手册的三章文字。");
        EXPECT_NE(book.ncx.find("第二节 工具"), std::string::npos);
    }
}

TEST(MobiFile, AProtectedBookIsRefusedAsProtected) {
    for (const char* file : {"learning.mobi", "learning.azw3"}) {
        auto bytes = Sample(file);
        PutBe16(bytes, Record0(bytes) + 12, 2);  // the text's encryption
        formats::MobiFile book;
        EXPECT_EQ(Read(bytes, book), formats::MobiOpen::kProtected) << file;
        // A refusal must not leave a half-filled book behind.
        EXPECT_TRUE(book.parts.empty());
    }
}

TEST(MobiFile, DamagedOrForeignBytesAreToldApart) {
    const auto good = Sample("learning.azw3");
    struct Damage {
        const char* name;
        std::vector<std::uint8_t> bytes;
        formats::MobiOpen expected;
    };
    // Applies one change to a fresh copy of the good book, so no damage carries over into the next
    // case.
    auto with = [&](auto change) {
        auto bytes = good;
        change(bytes);
        return bytes;
    };
    // kNotMobi is for bytes that do not identify themselves as MOBI; kDamaged is for those that do
    // but cannot be read. The 78-byte header alone already identifies the book. List entries take
    // 8 bytes each, so a cut at 120 leaves five entries and two bytes. Byte 76 holds the record
    // count, and 78 + 8 * 3 is the high byte of entry 3's offset, which 0x7F pushes to about 2 GB.
    // In record 0, offset 8 is the number of text records and offset 10 their size.
    const Damage cases[] = {
        {"empty", {}, formats::MobiOpen::kNotMobi},
        {"a Palm DOC", Sample("ffc_palm.pdb"), formats::MobiOpen::kNotMobi},
        {"only the Palm header", std::vector<std::uint8_t>(good.begin(), good.begin() + 78),
         formats::MobiOpen::kDamaged},
        {"cut in its record list", std::vector<std::uint8_t>(good.begin(), good.begin() + 120),
         formats::MobiOpen::kDamaged},
        {"no records", with([](auto& b) { PutBe16(b, 76, 0); }), formats::MobiOpen::kDamaged},
        {"a record past the end", with([](auto& b) { b[78 + 8 * 3] = 0x7F; }), formats::MobiOpen::kDamaged},
        {"records out of order", with([](auto& b) { b[78 + 8 * 2 + 2] = 0; b[78 + 8 * 2 + 3] = 0; }),
         formats::MobiOpen::kDamaged},
        {"more text records than records", with([&](auto& b) { PutBe16(b, Record0(b) + 8, 0xFFFF); }),
         formats::MobiOpen::kDamaged},
        {"text records larger than the format's", with([&](auto& b) { PutBe16(b, Record0(b) + 10, 0xFFFF); }),
         formats::MobiOpen::kDamaged},
        // libmobi would allocate room for every claimed entry before reading one.
        {"an index claiming more entries than the file could hold", with([](auto& b) {
             // A std::string, so that the search compares four characters; a char array would
             // bring its terminating zero along.
             const std::string magic = "INDX";
             // Patches each INDX block found. Offset 36 is the high half of a big-endian 32-bit
             // entry count, so 0x0800 there claims at least 134217728 entries. Searching on from
             // at + 4 steps past the magic just handled.
             for (auto at = std::search(b.begin(), b.end(), magic.begin(), magic.end()); at != b.end();
                  at = std::search(at + 4, b.end(), magic.begin(), magic.end()))
                 PutBe16(b, static_cast<std::size_t>(at - b.begin()) + 36, 0x0800);
         }),
         formats::MobiOpen::kDamaged},
        {"the last half cut off", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),
         formats::MobiOpen::kDamaged},
    };
    for (const Damage& c : cases) {
        formats::MobiFile book;
        EXPECT_EQ(Read(c.bytes, book), c.expected) << c.name;
        if (c.expected != formats::MobiOpen::kOpened) EXPECT_TRUE(book.parts.empty()) << c.name;
    }
}

}  // namespace
