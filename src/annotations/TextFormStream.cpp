#include "annotations/TextFormStream.h"

#include "annotations/ByteRecord.h"
#include "annotations/StoreContents.h"

namespace annotations {

TextForm ReadTextForm(AnnotationStore& store) {
    const int slot = store.OpenStream(kTextFormStream);
    if (slot < 0) return TextForm::kPlain;
    std::uint8_t bytes[4];
    const bool read = store.ReadStream(slot, bytes, sizeof bytes) == sizeof bytes;
    store.CloseStream(slot);
    return read && GetLe32(bytes) == static_cast<std::uint32_t>(TextForm::kStyled) ? TextForm::kStyled
                                                                                  : TextForm::kPlain;
}

bool WriteTextForm(AnnotationStore& store, TextForm form) {
    std::uint8_t bytes[4];
    PutLe32(bytes, static_cast<std::uint32_t>(form));
    const int slot = store.OpenStream(kTextFormStream);
    const bool written = slot >= 0 && store.WriteStream(slot, bytes, sizeof bytes);
    if (slot >= 0) store.CloseStream(slot);
    return written;
}

}  // namespace annotations
