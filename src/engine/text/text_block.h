#pragma once

#include <optional>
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
    /// Of the lines as the layout has them now.
    void measureLines();
    /// The room for a line at that shrink, in the layout's units; -1 for no limit.
    int widthAt(float shrink) const;
    int widestLine() const;
    void align();

    const TextStyle& style_;
    Owned<PangoLayout, g_object_unref> layout_;
    std::vector<Line> lines_;
    /// Of the lines, in the layout's units.
    Size extent_;
    float scale_ = 1;
    /// The lines as they are where none is broken, once the text is found too large for its box.
    struct Unbroken {
        Size extent;
        int widest;
    };
    std::optional<Unbroken> unbroken_;
    Size size_;
};

}  // namespace engine
