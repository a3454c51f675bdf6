#pragma once
// A canvas that remembers every drawing call, in order, as a short readable line:
//   "font main" / "font rotated", "color 0x0000FF",
//   "text X,Y word" (the text in UTF-8), "fill L,T-R,B 0x00BBGGRR",
//   "line X1,Y1-X2,Y2 0x00BBGGRR", "bitmap X,Y WxH", "invert L,T-R,B",
//   "marker X,Y", "picture X,Y E".
// It is also the page's image source, so that markers and pictures fall in the same order.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Utf.h"
#include "view/PageImages.h"

namespace testing_support {

class RecordingCanvas : public platform::Canvas, public view::PageImages {
public:
    void SelectFont(const platform::FontChoice& font) override;
    void SetTextColor(platform::ColorRef color) override;
    void DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) override;
    void FillRect(const platform::Rect& rect, platform::ColorRef color) override;
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  platform::ColorRef color) override;
    void DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& bitmap) override;
    void InvertRect(const platform::Rect& rect) override;
    void DrawNoteMarker(platform::Canvas&, std::int32_t x, std::int32_t y) override;
    void DrawPicture(platform::Canvas&, std::int32_t x, std::int32_t y,
                     std::uint32_t entry) override;

    // Every call so far, and only those whose line starts with `kind` ("text", "line"...).
    const std::vector<std::string>& calls() const { return calls_; }
    std::vector<std::string> Only(std::string_view kind) const;

private:
    std::vector<std::string> calls_;
};


namespace recording_detail {

inline std::string Point(std::int32_t x, std::int32_t y) {
    return std::to_string(x) + "," + std::to_string(y);
}

inline std::string Box(const platform::Rect& r) {
    return Point(r.left, r.top) + "-" + Point(r.right, r.bottom);
}

}  // namespace recording_detail

inline std::string ColorText(platform::ColorRef color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", color);
    return text;
}

inline void RecordingCanvas::SelectFont(const platform::FontChoice& font) {
    calls_.push_back(font.rotated ? "font rotated" : "font main");
}

inline void RecordingCanvas::SetTextColor(platform::ColorRef color) {
    calls_.push_back("color " + ColorText(color));
}

inline void RecordingCanvas::DrawText(std::int32_t x, std::int32_t y, std::u16string_view text) {
    calls_.push_back("text " + recording_detail::Point(x, y) + " " + platform::Utf16ToUtf8(text));
}

inline void RecordingCanvas::FillRect(const platform::Rect& rect, platform::ColorRef color) {
    calls_.push_back("fill " + recording_detail::Box(rect) + " " + ColorText(color));
}

inline void RecordingCanvas::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                               std::int32_t y2, platform::ColorRef color) {
    calls_.push_back("line " + recording_detail::Point(x1, y1) + "-" + recording_detail::Point(x2, y2) + " " + ColorText(color));
}

inline void RecordingCanvas::DrawBitmap(std::int32_t x, std::int32_t y, const platform::Bitmap& b) {
    calls_.push_back("bitmap " + recording_detail::Point(x, y) + " " + std::to_string(b.width) + "x" +
                     std::to_string(b.height));
}

inline void RecordingCanvas::InvertRect(const platform::Rect& rect) {
    calls_.push_back("invert " + recording_detail::Box(rect));
}

inline void RecordingCanvas::DrawNoteMarker(platform::Canvas&, std::int32_t x, std::int32_t y) {
    calls_.push_back("marker " + recording_detail::Point(x, y));
}

inline void RecordingCanvas::DrawPicture(platform::Canvas&, std::int32_t x, std::int32_t y,
                                  std::uint32_t entry) {
    calls_.push_back("picture " + recording_detail::Point(x, y) + " " + std::to_string(entry));
}

inline std::vector<std::string> RecordingCanvas::Only(std::string_view kind) const {
    std::vector<std::string> found;
    for (const std::string& call : calls_)
        if (call.compare(0, kind.size(), kind) == 0 && call.size() > kind.size() &&
            call[kind.size()] == ' ')
            found.push_back(call);
    return found;
}

}  // namespace testing_support
