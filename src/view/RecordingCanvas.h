#pragma once
// A canvas that remembers every drawing call, in order, so that a page can be checked
// without pixels. It keeps two forms of the same calls. `calls` has one short readable line
// a call:
//   "font main" / "font rotated", "color 0x0000FF", "direction rtl" / "direction ltr",
//   "text X,Y word" (the text in UTF-8), "fill L,T-R,B 0x00BBGGRR",
//   "line X1,Y1-X2,Y2 0x00BBGGRR", "bitmap X,Y WxH", "invert L,T-R,B",
//   "marker X,Y", "picture X,Y E".
// `listing` is what quirel-tool render --list prints, one line an operation, each text
// with its font and colour and its units in hex:
//   fill L T R B C      a filled rectangle (the background first)
//   text X Y F C U...   a text token at its origin, F main or rotated
//   line X1 Y1 X2 Y2 C  an underline or rule line
//   direction rtl|ltr   the paragraph direction of the texts after it
//   bitmap X Y W H, invert L T R B, image X Y E (picture entry E), marker X Y
// Colours are COLORREF values in hex (0x00BBGGRR). The canvas is also the page's image
// source, so that markers and pictures fall in the same order.

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "view/CallCanvas.h"
#include "view/PageImages.h"

namespace view {

class RecordingCanvas : public CallCanvas<RecordingCanvas>, public PageImages {
public:
    void DrawNoteMarker(platform::Canvas&, std::int32_t x, std::int32_t y) override;
    void DrawPicture(platform::Canvas&, std::int32_t x, std::int32_t y,
                     std::uint32_t entry) override;

    // Every call so far, and only those whose line starts with `kind` ("text", "line"...).
    const std::vector<std::string>& calls() const { return calls_; }
    std::vector<std::string> Only(std::string_view kind) const;
    const std::string& listing() const { return listing_; }

private:
    friend class CallCanvas<RecordingCanvas>;
    void Take(const CanvasCall& call);

    void Keep(std::string call, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void List(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void ListFormatted(const char* format, va_list arguments);
    void ListText(const CanvasCall& call);

    std::vector<std::string> calls_;
    void ListFont(platform::FontChoice font);
    std::string listing_;
    bool rotated_ = false;
    // The font the listing last named: at first the page's body font, which goes unnamed,
    // so that a plain text's listing names none.
    std::optional<platform::FontChoice> listedFont_;
    platform::ColorRef color_ = 0;
};

}  // namespace view
