// Every cell of the generated tables against glibc's own converters, which are code of
// their own and not the charmap files the generator reads: a fault in the generator's
// parsing or index rules shows up here as a cell that disagrees.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <cstring>

#include "codec/PinnedRows.h"
#include "codec/Tables.h"

namespace {

// Lies above the last code point, 0x10FFFF, so no converted character can equal it.
constexpr char32_t kNone = 0xFFFFFFFF;

// One conversion to UTF-32 per call, reusing the converter.
class IconvChar {
public:
    // Naming the byte order keeps iconv from writing a byte order mark, which would make one
    // character measure 8 bytes instead of 4. A charset iconv does not know gives the -1 handle
    // that ok() tests, and that must not be closed.
    explicit IconvChar(const char* charset) : converter_(iconv_open("UTF-32LE", charset)) {}
    ~IconvChar() {
        if (ok()) iconv_close(converter_);
    }
    bool ok() const { return converter_ != reinterpret_cast<iconv_t>(-1); }

    // The one code point `bytes` convert to, or kNone.
    char32_t Decode(const std::uint8_t* bytes, std::size_t count) {
        // Null buffers put the converter back in its initial state, so a pair that failed before
        // cannot affect this one.
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        char out[16];
        char* outPos = out;
        std::size_t outLeft = sizeof out;
        char* in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes));
        std::size_t inLeft = count;
        // Three ways to have no single answer: iconv reports invalid or incomplete bytes, input is
        // left over, or the output is not one 4-byte code point. The buffer has room for four, so
        // a result of two is seen as 8 bytes and refused, not cut short.
        if (iconv(converter_, &in, &inLeft, &outPos, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0 || sizeof out - outLeft != 4) {
            return kNone;
        }
        // Read in the host's byte order, which must be little-endian to match UTF-32LE.
        std::uint32_t value;
        std::memcpy(&value, out, 4);
        return value;
    }
    char32_t DecodePair(std::uint32_t lead, std::uint32_t trail) {
        const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(lead),
                                       static_cast<std::uint8_t>(trail)};
        return Decode(bytes, 2);
    }

private:
    iconv_t converter_;
};

bool IsPrivateUse(char32_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; }

// What glibc says of one cell, seen as a 16-bit table holds it.
char32_t AsCell(char32_t codePoint) { return codePoint == kNone ? codec::kUnmapped : codePoint; }

TEST(CodecIconvAgreement, Big5TableIsHkscsThenBig5) {
    IconvChar hkscs("BIG5-HKSCS");
    IconvChar big5("BIG5");
    ASSERT_TRUE(hkscs.ok() && big5.ok());
    for (std::uint32_t lead = 0x89; lead <= 0xFE; ++lead) {
        for (std::uint32_t trail = 0x40; trail <= 0xFE; ++trail) {
            // Big5 trail bytes lie in 40..7E and A1..FE; the gap between holds no cells.
            if (trail > 0x7E && trail < 0xA1) continue;
            const std::uint32_t code = lead << 8 | trail;
            if (codec_fixture::IsPinned(codec_fixture::kBig5PinnedRows, code)) continue;
            const char16_t ours = codec::Big5TableUnit(lead, trail);
            const char32_t glibc = hkscs.DecodePair(lead, trail);
            // HKSCS decides first, and plain Big5 is asked only where HKSCS has nothing. A
            // character beyond the BMP does not fit a 16-bit cell, so there the table need only
            // hold some private-use unit.
            if (glibc == kNone) {
                EXPECT_EQ(ours, AsCell(big5.DecodePair(lead, trail))) << std::hex << lead << trail;
            } else if (glibc > 0xFFFF) {
                EXPECT_TRUE(IsPrivateUse(ours)) << std::hex << lead << trail;
            } else {
                EXPECT_EQ(ours, glibc) << std::hex << lead << trail;
            }
        }
    }
}

TEST(CodecIconvAgreement, GbAndJisTablesAreGlibcsButForPinnedRows) {
    IconvChar gb2312("GB2312");
    IconvChar eucJp("EUC-JP");
    ASSERT_TRUE(gb2312.ok() && eucJp.ok());
    for (std::uint32_t first = 0xA1; first <= 0xFE; ++first) {
        for (std::uint32_t second = 0xA1; second <= 0xFE; ++second) {
            // Clears the top bit of both bytes, the form in which kJisPinnedRows is keyed: B0 A1
            // becomes 0x3021. The GB rows keep the raw bytes, 0xB0A1. The bounds on `first` differ
            // because GB is compared up to lead F7 and JIS up to F4, row 0x74.
            const std::uint32_t jisCode = (first & 0x7F) << 8 | (second & 0x7F);
            if (first <= 0xF7 && !codec_fixture::IsPinned(codec_fixture::kGbPinnedRows,
                                                          first << 8 | second)) {
                EXPECT_EQ(codec::GbTableUnit(first, second),
                          AsCell(gb2312.DecodePair(first, second)))
                    << std::hex << first << second;
            }
            if (first <= 0xF4 && !codec_fixture::IsPinned(codec_fixture::kJisPinnedRows, jisCode)) {
                EXPECT_EQ(codec::JisTableUnit(static_cast<std::int32_t>(first & 0x7F),
                                              static_cast<std::int32_t>(second & 0x7F)),
                          AsCell(eucJp.DecodePair(first, second)))
                    << std::hex << jisCode;
            }
        }
    }
}

TEST(CodecIconvAgreement, GbkTableIsGbkThenGb18030) {
    IconvChar gbk("GBK");
    IconvChar gb18030("GB18030");
    ASSERT_TRUE(gbk.ok() && gb18030.ok());
    for (std::uint32_t lead = 0x81; lead <= 0xFE; ++lead) {
        for (std::uint32_t trail = 0x40; trail <= 0xFE; ++trail) {
            // Cells that the GB 2312 table already fills are skipped, so the GBK table is held to
            // glibc only where the first table has no character.
            if (trail == 0x7F || codec::GbTableUnit(lead, trail) != codec::kUnmapped) continue;
            char32_t glibc = gbk.DecodePair(lead, trail);
            if (glibc == kNone) glibc = gb18030.DecodePair(lead, trail);
            if (glibc > 0xFFFF) glibc = kNone;  // a 16-bit cell cannot hold it
            EXPECT_EQ(codec::GbkTableUnit(lead, trail), AsCell(glibc)) << std::hex << lead << trail;
        }
    }
}

TEST(CodecIconvAgreement, Gb18030FourByteBmpNumbers) {
    IconvChar gb18030("GB18030");
    ASSERT_TRUE(gb18030.ok());
    // Turns the linear number back into its four bytes, last byte first, with digits of base 10,
    // 126 and 10 and the rest in the first byte. For 1260 the last digit is 0, leaving 126; the
    // next is 0, leaving 1; the bytes are 81 31 81 30.
    for (std::uint32_t linear = 0; linear < codec::kGb18030BmpCount; ++linear) {
        std::uint32_t n = linear;
        std::uint8_t bytes[4];
        bytes[3] = static_cast<std::uint8_t>(0x30 + n % 10);
        n /= 10;
        bytes[2] = static_cast<std::uint8_t>(0x81 + n % 126);
        n /= 126;
        bytes[1] = static_cast<std::uint8_t>(0x30 + n % 10);
        bytes[0] = static_cast<std::uint8_t>(0x81 + n / 10);
        EXPECT_EQ(codec::Gb18030CodePoint(linear), AsCell(gb18030.Decode(bytes, 4))) << linear;
    }
}

}  // namespace
