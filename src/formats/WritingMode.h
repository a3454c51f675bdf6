#pragma once
// The writing mode a content document asks for: the one its body computes from the
// document's style sheets, <style> elements and style attributes (writing-mode and its
// -epub- and -webkit- forms, which the body may inherit from the root), and whether it
// sets letters upright in vertical lines (text-orientation: upright).

#include <libxml/tree.h>

#include "css/Cascade.h"

namespace formats {

struct DocumentWritingMode {
    bool declared = false;  // the root's or the body's rules name a writing mode
    bool vertical = false;  // vertical-rl or vertical-lr
    bool columnsLeftToRight = false;  // vertical-lr
    bool upright = false;
};

DocumentWritingMode WritingModeOf(const xmlNode* root, const css::Cascade& cascade);

}  // namespace formats
