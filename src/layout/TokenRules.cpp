#include "layout/TokenRules.h"

#include "layout/HyphenDictionaries.h"

namespace layout {

TokenRules MakeTokenRules(const PageGeometry& geometry, const settings::ReaderSettings& settings,
                          const PictureCatalog* pictures, const WidthRules& widths,
                          std::shared_ptr<RunWidths> runWidths) {
    TokenRules rules;
    rules.charWidths = geometry.charWidths.data();
    rules.wideAdvance = geometry.wideAdvance;
    rules.baseLineHeight = geometry.baseLineHeight;
    rules.charSpace = geometry.charSpace;
    rules.lineSpace = geometry.lineSpace;
    rules.fontColor = settings.FontCRef;
    rules.hyperColor = settings.HyperCRef;
    rules.nameColor = settings.NameCRef;
    rules.useFontColor = settings.UseFontColor != 0;
    rules.noLineFeed = settings.Justify != 0;
    rules.lineBreakRules = settings.LineBreakRules != 0;
    rules.widestWord = std::int64_t{geometry.lineRight} - geometry.textArea.left;
    rules.orientation = geometry.orientation;
    rules.pictures = pictures;
    if (widths.unicode && runWidths) {
        rules.cells = &CellBitsFor(widths.ambiguous);
        rules.ambiguous = widths.ambiguous;
        rules.runWidths = std::move(runWidths);
        rules.uprightLetters = widths.uprightInVertical && geometry.orientation == Orientation::Vertical;
        rules.rightToLeftParagraphs = widths.rightToLeftParagraphs;
        if (settings.Hyphenate != 0 && !widths.language.empty())
            rules.hyphenator = HyphenDictionaries::Installed().For(widths.language);
    }
    return rules;
}

}  // namespace layout
