#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace engine {

/// A text that has been shaped, broken into lines and fitted to its box. Its points count from the
/// box's top-left corner, with y down.
class TextBlock {
public:
    struct Line {
        PangoLayoutLine* glyphs;
        /// The left end of the baseline, in the layout's units.
        Vec2 start;
    };

    TextBlock(const std::string& text, const TextStyle& style);

    /// The box, with the text's own extent for an unbounded side.
    Size size() const { return size_; }
    /// All that the letters touch, without outline or shadow.
    Rect inkBox() const;
    const std::vector<Line>& lines() const { return lines_; }
    /// Points to a unit of the layout.
    float scale() const { return scale_; }

private:
    void shrinkToFit();
    bool fitsAt(float shrink, PangoWrapMode wrap);
    void breakLines(float shrink, PangoWrapMode wrap);
    void align();

    const TextStyle& style_;
    Owned<PangoLayout, g_object_unref> layout_;
    std::vector<Line> lines_;
    /// Of the lines, in the layout's units.
    Size extent_;
    float scale_ = 1;
    Size size_;
};

}  // namespace engine
