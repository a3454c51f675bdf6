#include "formats/PalmDocLoader.h"

#include <algorithm>
#include <string>

#include "codec/Decoders.h"
#include "codec/EncodingProbe.h"
#include "formats/PalmDocReader.h"
#include "platform/Services.h"
#include "resources/DamagedBookTexts.h"
#include "resources/StringTable.h"
#include "resources/ShowMessage.h"

namespace formats {
namespace {

constexpr std::uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};

// The first pass: the text's encoding, by the same rules as a text file's bytes.
class EncodingPass : public ByteRunSink {
public:
    explicit EncodingPass(bool detect) : probe(detect) {}
    void Take(const std::uint8_t* bytes, std::size_t count) override {
        for (std::size_t i = 0; i < count && seen_ < sizeof head_; ++i) head_[seen_++] = bytes[i];
        probe.Feed(bytes, count);
    }
    bool HasMark() const {
        return seen_ == sizeof head_ && std::equal(head_, head_ + seen_, kUtf8Mark);
    }

    codec::EncodingProbe probe;

private:
    std::uint8_t head_[sizeof kUtf8Mark] = {};
    std::size_t seen_ = 0;
};

// The second pass: the text into BookText, less a UTF-8 mark at its start.
class TextDecoding : public ByteRunSink {
public:
    TextDecoding(input::BookInput& doc, std::uint32_t encode, std::size_t skip)
        : doc_(doc), encode_(encode), skip_(skip), sink_{doc.BookText.get(), 0, doc.textCapacity} {}
    void Take(const std::uint8_t* bytes, std::size_t count) override {
        const std::size_t skipped = std::min(skip_, count);
        skip_ -= skipped;
        codec::DecodeBytes(encode_, bytes + skipped, count - skipped, doc_.decoderState, sink_);
    }
    std::size_t Length() const { return sink_.length; }

private:
    input::BookInput& doc_;
    std::uint32_t encode_;
    std::size_t skip_;
    codec::TextSink sink_;
};

bool Refuse(input::BookInput& doc, int stringId, platform::MessageIcon icon) {
    doc.FreeText();
    resources::ShowMessage(stringId, icon);
    return false;
}

// Twice the claimed length, as the format's own readers size it, but never more than
// the file can yield: a decoder stores at most one unit for each byte.
std::uint64_t Capacity(const PalmDocReader& reader) {
    const std::uint64_t claimed = 2 * (std::uint64_t{reader.ClaimedTextLength()} + 1);
    const std::uint64_t possible = 2 * (reader.MostTextBytes() + 1);
    return std::max<std::uint64_t>(std::min(claimed, possible), input::kMinTextCapacity);
}

// Settles `encode` for this book: never UTF-16; UTF-8 when the text says so; else what the
// detector is sure of, when the document asks for detection. True when a UTF-8 mark
// starts the text.
bool ChooseEncode(PalmDocReader& reader, input::BookInput& doc, std::uint32_t& encode) {
    EncodingPass pass(doc.detectEncoding);
    reader.ReadText(pass);
    if (pass.HasMark()) {
        encode = codec::kUtf8;
        return true;
    }
    encode = pass.probe.Settle(encode);
    doc.detection = pass.probe.detection();
    return false;
}

// Records the file has lost are text the reader never sees: the user hears how much is left.
void TellDamage(const PalmDocReader& reader) {
    const std::uint32_t listed = reader.ListedRecords();
    const std::uint32_t read = listed - reader.UnreadableRecords();
    const std::string text = std::string(resources::kDamagedBookRecords) + std::to_string(read) + " of " +
                             std::to_string(listed) + std::string(resources::kDamagedBookRecordsEnd);
    platform::ShowMessageText(text, platform::MessageIcon::Warning);
}

}  // namespace

bool LoadPalmDoc(input::BookInput& doc, std::uint64_t size, std::uint32_t& encode) {
    PalmDocReader reader(doc);
    if (!reader.Open(size))
        return Refuse(doc, resources::kStrNotPalmFile, platform::MessageIcon::Error);
    doc.FreeText();
    if (!doc.AllocateText(Capacity(reader)))
        return Refuse(doc, resources::kStrNotEnoughMemory, platform::MessageIcon::None);
    const bool marked = ChooseEncode(reader, doc, encode);
    doc.decoderState = codec::DecoderState{};
    doc.decoderState.mapLoneLf = true;
    TextDecoding decoding(doc, encode, marked ? sizeof kUtf8Mark : 0);
    reader.ReadText(decoding);
    doc.textLength = static_cast<std::uint32_t>(decoding.Length());
    doc.BookText[doc.textLength] = 0;
    if (reader.UnreadableRecords() > 0) TellDamage(reader);
    return true;
}

}  // namespace formats
