#pragma once
// The advances of the runs of proportional text a layout sets, each measured once as a
// shaped run of the layout's font and kept: a book repeats its words, and shaping is the
// cost. One object serves a layout and the passes over it on other threads. It also asks
// the font where a run's clusters stand, which only a click or a selection inside the run
// wants to know.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "layout/StyleCodes.h"
#include "platform/FontChoice.h"
#include "platform/FontMetrics.h"

namespace layout {

class RunWidths {
public:
    // Measures with `metrics`, which must outlive the object and measure from any thread.
    RunWidths(platform::FontMetrics& metrics, platform::FontChoice font)
        : metrics_(metrics),
          font_(std::move(font)),
          hyphen_(metrics.HasGlyph(font_, kHyphen) ? kHyphen : u'-') {}

    // The advance of `run` in the font, 0 or more.
    std::int32_t Width(std::u16string_view run);
    // The same in the font of run style `style` (the layout's font for the body style).
    std::int32_t Width(std::u16string_view run, const RunStyle& style);
    // The height of the character cell of that font.
    std::int32_t CellHeight(const RunStyle& style);
    // The font runs of `style` are measured (and drawn) in.
    platform::FontChoice FontOf(const RunStyle& style) const;
    // What a word cut at a line's end is drawn with: U+2010 when the font has it, else '-'.
    char16_t Hyphen() const { return hyphen_; }
    // The clusters of `run` in the font, drawn in a paragraph running right to left or left
    // to right (see platform::FontMetrics::Clusters).
    std::vector<platform::ClusterEdges> Clusters(std::u16string_view run, bool rightToLeft,
                                                 const RunStyle& style = {}) {
        return metrics_.Clusters(FontOf(style), run, rightToLeft);
    }

private:
    // The width kept under `key`, measured in `style`'s font when there is none; under the lock.
    std::int32_t Cached(std::u16string_view key, std::u16string_view run, const RunStyle& style);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view run) const {
            return std::hash<std::u16string_view>{}(run);
        }
    };
    // More runs than a long book has words are dropped and measured again.
    static constexpr std::size_t kMostRuns = 1 << 19;
    static constexpr char16_t kHyphen = 0x2010;

    platform::FontMetrics& metrics_;
    const platform::FontChoice font_;
    const char16_t hyphen_;
    std::mutex mutex_;
    // Runs of the body style by their units; others after kCodeStart and their style's two
    // code units, which no run holds.
    std::unordered_map<std::u16string, std::int32_t, Hash, std::equal_to<>> widths_;
    std::unordered_map<std::uint32_t, std::int32_t> cellHeights_;
    std::u16string styledKey_;
};

}  // namespace layout
