/*
 * Loads a Pocket Word or RTF file by extracting its text twice from one copy held in memory. The
 * first pass only counts units, so that BookText can be allocated to fit, and the second stores
 * them. Both passes must see the same bytes and give the same units, or the count would not match
 * the text stored.
 */
#include "formats/PocketWordLoader.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>

#include "codec/Decoders.h"
#include "codec/UnitCounter.h"
#include "formats/PocketWordFile.h"
#include "formats/PocketWordText.h"
#include "formats/RtfText.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace formats {
namespace {

constexpr std::string_view kRtfMagic = "{\\rtf";

bool IsRtf(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kRtfMagic.size() &&
           std::equal(kRtfMagic.begin(), kRtfMagic.end(), bytes.begin());
}

bool NotEnoughMemory(input::BookInput& doc) {
    doc.FreeText();
    resources::ShowMessage(resources::kStrNotEnoughMemory, platform::MessageIcon::None);
    return false;
}

}  // namespace

void ExtractPocketWordText(std::span<const std::uint8_t> bytes, UnitSink& out) {
    if (PocketWordFile::HasMagic(bytes)) {
        const PocketWordFile file(bytes);
        PocketWordText(file, out).Run();
        return;
    }
    if (IsRtf(bytes)) RtfText(bytes, out).Run();
}

bool LoadPocketWord(input::BookInput& doc, std::uint64_t size) {
    if (size > input::kMaxBookBytes) return NotEnoughMemory(doc);
    const auto bytes = static_cast<std::size_t>(size);
    // A size of 0 still asks for one byte; with nothrow, a failed allocation comes back as null
    // and is reported below.
    std::unique_ptr<std::uint8_t[]> file(new (std::nothrow) std::uint8_t[std::max<std::size_t>(bytes, 1)]);
    if (!file) return NotEnoughMemory(doc);
    const std::span<const std::uint8_t> content(file.get(), doc.Read(file.get(), bytes));

    codec::UnitCounter counter;
    UnitSinkOf counting(counter);
    ExtractPocketWordText(content, counting);
    doc.FreeText();
    // The extra unit leaves room for the 0 written after the text.
    if (!doc.AllocateText(std::max<std::uint64_t>(counter.length + 1, input::kMinTextCapacity)))
        return NotEnoughMemory(doc);
    // The sink takes the pointer and capacity of the new buffer, so it is built after
    // AllocateText.
    codec::TextSink sink{doc.BookText.get(), 0, doc.textCapacity};
    UnitSinkOf storing(sink);
    ExtractPocketWordText(content, storing);
    doc.textLength = static_cast<std::uint32_t>(sink.length);
    doc.BookText[doc.textLength] = 0;
    return true;
}

}  // namespace formats
