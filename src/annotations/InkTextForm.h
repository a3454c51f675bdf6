#pragma once
// The text form of a note: what the note window stores in the note's content stream and
// reads back from it. It is UTF-16 text that a program knowing nothing of ink still shows
// as the note's typed text.
//
// Layout, version 1 (every unit after the typed text is ASCII):
//
//   form    = text [ ink ]
//   ink     = U+FDD0 "ink" version { "|" element }
//   version = decimal digits; a reader reads any version as this one and ignores what it
//             does not know
//   element = stroke | other; an element runs to the next "|" or the end of the form, and
//             one whose first letter the reader does not know is skipped
//   stroke  = "S" colour "," width { "," field } ":" point { ";" point }
//   colour  = 6 hex digits, red green blue (RRGGBB)
//   width   = decimal, tenths of a logical pixel at full pressure
//   field   = decimal; room for later fields, ignored by version 1
//   point   = dx "," dy [ "," pressure { "," field } ]
//   dx, dy  = signed decimal, tenths of a logical pixel, from the previous point of the
//             stroke (the first from 0, 0); y grows downwards
//   pressure = decimal, thousandths (0..1000); left out, it is the previous point's (the
//             first point's is then 1000)
//
// The typed text never holds U+FDD0 (a noncharacter; the encoder writes U+FFFD for it), so
// the first U+FDD0 followed by "ink" and a digit starts the ink, and so does one followed
// by no more than a part of "ink" (a form cut there). A form without one is plain text.
//
// Reading is lenient: a form cut anywhere, or holding absurd values, gives what can be read.
// A stroke keeps the points before a fault; widths are clamped to 0.1..100 pixels,
// coordinates to ±1e6 pixels, pressure to 0..1000; a number of more than 9 digits is a
// fault; beyond kMaxInkStrokes strokes, kMaxStrokePoints points in a stroke or
// kMaxInkPoints points in all, the rest is dropped.

#include <cstddef>
#include <string>
#include <string_view>

#include "annotations/InkDocument.h"

namespace annotations {

inline constexpr char16_t kInkMarker = u'\uFDD0';
inline constexpr std::size_t kMaxInkStrokes = 20000;
inline constexpr std::size_t kMaxStrokePoints = 100000;
inline constexpr std::size_t kMaxInkPoints = 1000000;

std::u16string EncodeInkText(const InkDocument& document);
InkDocument DecodeInkText(std::u16string_view form);

}  // namespace annotations
