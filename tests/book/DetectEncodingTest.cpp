// A book opened without a saved state or a chosen encoding: its encoding is detected and
// becomes Encode, in every format that carries bytes of the multi-byte encodings; a
// byte-order mark, UTF-8 and a load not asked to detect keep their own rules.

#include <gtest/gtest.h>

#include <string>

#include "BookFixture.h"
#include "EncodedText.h"
#include "codec/Decoders.h"
#include "platform/Utf.h"
#include "support/CjkProse.h"
#include "support/PalmDatabaseWriter.h"

namespace {

using book_test::BookFixture;
using book_test::Encoded;

struct FormatCase {
    const char* name;
    const char* file;
    std::string (*wrap)(const std::string& bytes);
};

std::string AsText(const std::string& bytes) { return bytes; }
// Large enough to be counted whole rather than scanned in blocks.
std::string AsLargeText(const std::string& bytes) {
    std::string out;
    while (out.size() < 200000) out += bytes;
    return out;
}
std::string AsHtml(const std::string& bytes) {
    return "<html><head><title>t</title></head><body>" + bytes + "</body></html>";
}
std::string AsPalmDoc(const std::string& bytes) {
    return testing_support::PalmDocBook(1, {bytes}).Bytes();
}

const FormatCase kFormats[] = {
    {"text", "book.txt", &AsText},
    {"large text", "book.txt", &AsLargeText},
    {"HTML", "book.html", &AsHtml},
    {"Palm DOC", "book.pdb", &AsPalmDoc},
};

struct ProseCase {
    const char* charset;
    const char16_t* prose;
    std::uint32_t encode;
};

const ProseCase kProse[] = {
    {"BIG5", testing_support::kTraditionalProse, codec::kBig5},
    {"GBK", testing_support::kSimplifiedProse, codec::kGb},
    {"SHIFT_JIS", testing_support::kJapaneseProse, codec::kShiftJis},
    {"EUC-JP", testing_support::kJapaneseProse, codec::kEucJp},
};

// The prose as the book's text holds it: one line, without its line end.
std::u16string FirstLine(const char16_t* prose) {
    std::u16string line(prose);
    line.pop_back();
    return line;
}

class DetectEncoding : public BookFixture {
protected:
    bool LoadDetecting(const std::string& bytes, std::uint32_t encode, const char* file) {
        doc.detectEncoding = true;
        return Load(bytes, encode, file);
    }
};

TEST_F(DetectEncoding, EncodeTakesTheDetectedEncodingInEveryFormat) {
    for (const FormatCase& format : kFormats) {
        for (const ProseCase& c : kProse) {
            SCOPED_TRACE(testing::Message() << format.name << " " << c.charset);
            const std::string bytes = format.wrap(Encoded(platform::Utf16ToUtf8(c.prose), c.charset));
            const std::uint32_t other = c.encode == codec::kGb ? codec::kBig5 : codec::kGb;
            ASSERT_TRUE(LoadDetecting(bytes, other, format.file));
            EXPECT_EQ(Encode(), c.encode);
            EXPECT_TRUE(doc.detection.confident);
            EXPECT_NE(Text().find(FirstLine(c.prose)), std::u16string::npos);
        }
    }
}

TEST_F(DetectEncoding, OnlyALoadThatAsksDetects) {
    const std::string bytes = Encoded(platform::Utf16ToUtf8(testing_support::kJapaneseProse), "SHIFT_JIS");
    ASSERT_TRUE(Load(bytes, codec::kGb));
    EXPECT_EQ(Encode(), codec::kGb);
    EXPECT_TRUE(doc.detection.charset.empty());

    ASSERT_TRUE(LoadDetecting(bytes, codec::kGb, "book.txt"));
    EXPECT_EQ(Encode(), codec::kShiftJis);
    EXPECT_FALSE(doc.detectEncoding) << "a reload of the same book must keep the Encode in force";
    Encode() = codec::kEucJp;
    ASSERT_TRUE(LoadPath(dir.File("book.txt")));
    EXPECT_EQ(Encode(), codec::kEucJp);
}

TEST_F(DetectEncoding, MarksAndUtf8KeepTheirOwnRules) {
    const std::string utf8 = platform::Utf16ToUtf8(testing_support::kJapaneseProse);
    const struct {
        const char* name;
        std::string bytes;
        std::uint32_t encode;
    } cases[] = {
        {"UTF-8", utf8, codec::kUtf8},
        {"UTF-16 with its mark", book_test::Utf16Le(testing_support::kJapaneseProse), codec::kUtf16},
        {"ASCII", "nothing to tell the encodings apart\n", codec::kShiftJis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(LoadDetecting(c.bytes, codec::kShiftJis, "book.txt"));
        EXPECT_EQ(Encode(), c.encode);
    }
}

// An unsure detector leaves a Unicode Encode to the rule that these bytes cannot be it.
TEST_F(DetectEncoding, AnUnsureDetectorLeavesTheUnicodeRule) {
    ASSERT_TRUE(LoadDetecting("plain words\n", codec::kUtf16, "book.txt"));
    EXPECT_EQ(Encode(), codec::kBig5);
    EXPECT_FALSE(doc.detection.confident);
}

}  // namespace
