#include <gtest/gtest.h>

#include <string>

#include "BookFixture.h"

namespace {

using book_test::BookFixture;

class TextContents : public BookFixture {};

// A text's headings are its contents at every size: a large text is counted and decoded
// whole rather than block by block, and must not lose them on that path.
TEST_F(TextContents, HeadingsAreFoundInSmallAndLargeTexts) {
    struct Case {
        const char* name;
        std::string bom;
        std::string firstHeading;  // 第一章 in the case's encoding
        std::uint32_t encode;
    };
    const Case cases[] = {
        {"GB", "", "\xB5\xDA\xD2\xBB\xD5\xC2", 1},
        {"UTF-8", "\xEF\xBB\xBF", "\xE7\xAC\xAC\xE4\xB8\x80\xE7\xAB\xA0", 1},
    };
    for (const Case& c : cases) {
        for (std::size_t lines : {10u, 20000u}) {  // about 0.2 KB and 400 KB
            std::string body;
            for (std::size_t i = 0; i < lines; ++i) body += "A line of the story.\r\n";
            const std::string bytes = c.bom + c.firstHeading + "\r\n" + body + "Chapter 2\r\n" + body;
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(bytes.size()) + " bytes");
            ASSERT_TRUE(Load(bytes, c.encode));
            ASSERT_EQ(doc.textContents.size(), 2u);
            EXPECT_EQ(doc.textContents[0].title, u"\u7B2C\u4E00\u7AE0");
            EXPECT_EQ(doc.textContents[0].offset, 0u);
            EXPECT_EQ(doc.textContents[1].title, u"Chapter 2");
            EXPECT_EQ(Text().substr(doc.textContents[1].offset, 9), u"Chapter 2");
        }
    }
}

}  // namespace
