// Arbitrary bytes as a Pocket Word document, and the same bytes read both as the format's
// records and as RTF whatever they start with. Besides the sanitizers' verdict on reads and
// writes, it checks what must hold for any file: it loads, as an empty book at worst, with
// a bounded and terminated text that is the same whether counted or stored; no unit below
// the space but CR and tab gets into it, since such units are the layout's inline codes;
// and no text is made up past a bound: five units for a byte of records (a placeholder
// for a 3-byte object token is the most), one for a byte of RTF.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzBook.h"
#include "formats/PocketWordFile.h"
#include "formats/PocketWordLoader.h"
#include "formats/PocketWordText.h"
#include "formats/RtfText.h"

namespace {

class Collect : public formats::UnitSink {
public:
    void Put(char16_t unit) override { text.push_back(unit); }
    std::u16string text;
};

void CheckUnits(std::u16string_view text, std::size_t mostUnits) {
    REQUIRE(text.size() <= mostUnits);
    for (char16_t unit : text) REQUIRE(unit >= u' ' || unit == u'\r' || unit == u'\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    Collect records;
    formats::PocketWordText(formats::PocketWordFile(bytes), records).Run();
    CheckUnits(records.text, 5 * size);
    Collect rtf;
    formats::RtfText(bytes, rtf).Run();
    CheckUnits(rtf.text, size);

    Collect extracted;
    formats::ExtractPocketWordText(bytes, extracted);
    book::CBookDoc doc;
    fuzz_book::SilentMessageBox messages;
    std::uint32_t encode = 1;
    REQUIRE(fuzz_book::LoadChecked("psw", encode, data, size, doc, messages));
    REQUIRE(std::u16string_view(doc.BookText.get(), doc.textLength) == extracted.text);
    return 0;
}
