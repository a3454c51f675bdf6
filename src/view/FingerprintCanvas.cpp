#include "view/FingerprintCanvas.h"

#include "view/CallCanvasCalls.h"

namespace view {

void FingerprintCanvas::Add(const void* bytes, std::size_t count) {
    const auto* at = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        hash_ ^= at[i];
        hash_ *= 0x100000001b3ull;
    }
}

// Inlined into each call of the canvas (below), where the kind is known.
[[gnu::always_inline]] inline void FingerprintCanvas::Take(const CanvasCall& call) {
    using Kind = CanvasCall::Kind;
    Add(static_cast<std::int64_t>(call.kind));
    switch (call.kind) {
        case Kind::SelectFont:
            // The length first, so that a name cannot run into the fields after it.
            Add(static_cast<std::int64_t>(call.font->name.size()));
            Add(call.font->name.data(), call.font->name.size());
            Add(call.font->height);
            Add(call.font->rotated ? 1 : 0);
            return;
        case Kind::SetTextColor: Add(call.color); return;
        case Kind::SetTextDirection: Add(call.x); return;
        case Kind::DrawText:
            Add(call.x);
            Add(call.y);
            Add(static_cast<std::int64_t>(call.text.size()));
            Add(call.text.data(), call.text.size() * sizeof(char16_t));
            return;
        case Kind::FillRect:
        case Kind::DrawLine:
        case Kind::InvertRect:
            Add(call.x);
            Add(call.y);
            Add(call.x2);
            Add(call.y2);
            if (call.kind != Kind::InvertRect) Add(call.color);
            return;
        case Kind::DrawBitmap:
            Add(call.x);
            Add(call.y);
            Add(call.bitmap->width);
            Add(call.bitmap->height);
            Add(static_cast<std::int64_t>(call.bitmap->pixels.size()));
            AddPixels(call.bitmap->pixels);
            return;
    }
}

// A picture's pixels go in two at a time: a page of pictures is fingerprinted at every
// turn, and a byte at a time costs as much as painting them.
void FingerprintCanvas::AddPixels(const std::vector<std::uint32_t>& pixels) {
    std::size_t i = 0;
    for (; i + 1 < pixels.size(); i += 2) {
        hash_ ^= (static_cast<std::uint64_t>(pixels[i + 1]) << 32) | pixels[i];
        hash_ *= 0x100000001b3ull;
        hash_ ^= hash_ >> 29;
    }
    if (i < pixels.size()) Add(pixels[i]);
}

template class CallCanvas<FingerprintCanvas>;

}  // namespace view
