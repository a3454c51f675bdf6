#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "formats/DocumentCascade.h"
#include "formats/DocumentStyle.h"
#include "formats/XmlDocument.h"

namespace {

using formats::DocumentCascade;
using formats::DocumentStyle;
using formats::XmlDocument;

// Sheets by member name; an href names its member as it is, from any base.
class Sheets final : public formats::StyleSheetSource {
public:
    explicit Sheets(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    std::optional<std::string> Resolve(std::string_view, std::string_view href) override {
        if (href.starts_with("http:")) return std::nullopt;
        return std::string(href);
    }
    std::shared_ptr<const css::StyleSheet> Sheet(const std::string& member) override {
        ++reads;
        const auto found = texts_.find(member);
        if (found == texts_.end()) return nullptr;
        return std::make_shared<const css::StyleSheet>(css::ParseStyleSheet(found->second));
    }
    int reads = 0;

private:
    std::map<std::string, std::string> texts_;
};

std::string Document(const std::string& head, const std::string& body) {
    return "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head>" + head + "</head><body>" +
           body + "</body></html>";
}

// Every element of the document, in document order.
void Elements(const xmlNode* node, std::vector<const xmlNode*>& out) {
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        out.push_back(child);
        Elements(child, out);
    }
}

const xmlNode* ById(const xmlNode* root, std::string_view id) {
    std::vector<const xmlNode*> all;
    Elements(root, all);
    for (const xmlNode* element : all)
        if (formats::Attribute(element, "id") == id) return element;
    return nullptr;
}

std::optional<bool> ItalicOf(const std::string& document, Sheets& sheets, std::string_view id) {
    const XmlDocument doc = XmlDocument::ParseXml(document);
    const css::Cascade cascade = DocumentCascade(doc.Root(), &sheets);
    DocumentStyle style(cascade);
    return style.StyleOf(ById(doc.Root(), id)).italic;
}

// Linked sheets, <style> elements and their imports, in document order; what is not for
// the screen, not a sheet, or outside the book counts for nothing.
TEST(DocumentCascade, TheSheetsADocumentLinksAndHolds) {
    const std::string italic = "p{font-style:italic}";
    const std::string upright = "p{font-style:normal}";
    const struct {
        const char* name;
        std::string head;
        std::optional<bool> italic;
    } cases[] = {
        {"a linked sheet", "<link rel=\"stylesheet\" href=\"italic.css\"/>", true},
        {"rel in another case, among others", "<link rel=\"Preload StyleSheet\" href=\"italic.css\"/>", true},
        {"an alternate sheet", "<link rel=\"alternate stylesheet\" href=\"italic.css\"/>", std::nullopt},
        {"a link that is no sheet", "<link rel=\"next\" href=\"italic.css\"/>", std::nullopt},
        {"a sheet for print", "<link rel=\"stylesheet\" media=\"print\" href=\"italic.css\"/>", std::nullopt},
        {"a sheet for the screen", "<link rel=\"stylesheet\" media=\"screen, print\" href=\"italic.css\"/>", true},
        {"a sheet outside the book", "<link rel=\"stylesheet\" href=\"http://example.com/italic.css\"/>",
         std::nullopt},
        {"a missing sheet", "<link rel=\"stylesheet\" href=\"missing.css\"/>", std::nullopt},
        {"a style element after a sheet wins", "<link rel=\"stylesheet\" href=\"italic.css\"/><style>" + upright +
                                                   "</style>",
         false},
        {"a sheet after a style element wins", "<style>" + upright + "</style><link rel=\"stylesheet\" href=\"italic.css\"/>",
         true},
        {"a sheet's import comes before its own rules", "<link rel=\"stylesheet\" href=\"imports-italic.css\"/>", false},
        {"an import from a style element", "<style>@import \"italic.css\";</style>", true},
        {"sheets that import each other", "<link rel=\"stylesheet\" href=\"loop-a.css\"/>", true},
        {"a style element in CDATA", "<style><![CDATA[" + italic + "]]></style>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sheets sheets({{"italic.css", italic},
                       {"imports-italic.css", "@import url(italic.css); " + upright},
                       {"loop-a.css", "@import 'loop-b.css'; p{font-style:italic}"},
                       {"loop-b.css", "@import 'loop-a.css';"}});
        EXPECT_EQ(ItalicOf(Document(c.head, "<p id=\"p\">a</p>"), sheets, "p"), c.italic);
    }
}

TEST(DocumentCascade, ImportsAreBounded) {
    std::map<std::string, std::string> chain;
    for (int i = 0; i < 20; ++i)
        chain["s" + std::to_string(i) + ".css"] = "@import 's" + std::to_string(i + 1) + ".css';";
    chain["s20.css"] = "p{font-style:italic}";
    Sheets sheets(chain);
    EXPECT_EQ(ItalicOf(Document("<link rel=\"stylesheet\" href=\"s0.css\"/>", "<p id=\"p\">a</p>"), sheets, "p"),
              std::nullopt);
    EXPECT_LE(sheets.reads, formats::kDeepestImport + 2);
}

// The converter asks parents first, but an element asked for out of that order is matched
// against its own ancestors all the same.
TEST(DocumentCascade, EachElementIsMatchedAgainstItsOwnAncestors) {
    Sheets sheets({});
    const XmlDocument doc = XmlDocument::ParseXml(Document(
        "<style>div.note p{font-style:italic} section > p{font-weight:bold}</style>",
        "<div class=\"note\"><p id=\"a\">a</p><section><p id=\"b\">b</p></section></div><p id=\"c\">c</p>"
        "<section><p id=\"d\" style=\"font-style:italic\">d</p></section>"));
    const css::Cascade cascade = DocumentCascade(doc.Root(), &sheets);
    std::vector<const xmlNode*> all;
    Elements(doc.Root(), all);
    DocumentStyle inOrder(cascade);
    std::map<std::string, layout::ElementStyle> expected;
    for (const xmlNode* element : all) expected[std::string(formats::Attribute(element, "id"))] = inOrder.StyleOf(element);
    EXPECT_EQ(expected["a"].italic, true);
    EXPECT_EQ(expected["b"].italic, true);
    EXPECT_EQ(expected["b"].fontWeight, 700);
    EXPECT_EQ(expected["c"].italic, std::nullopt);
    EXPECT_EQ(expected["d"].italic, true);
    EXPECT_EQ(expected["d"].fontWeight, 700);
    DocumentStyle backwards(cascade);
    for (auto element = all.rbegin(); element != all.rend(); ++element)
        EXPECT_EQ(backwards.StyleOf(*element), expected[std::string(formats::Attribute(*element, "id"))]);
}

}  // namespace
