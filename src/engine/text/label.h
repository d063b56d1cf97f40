#pragma once

#include <string>

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace engine {

/// Text in the scene, anchored at its centre. Its size is its box, or the text's own where the box
/// is unbounded. Nothing is laid out until that size is needed or the label comes into sight.
class Label : public Node {
public:
    /// `font` is a ".ttf" file or a system font's name.
    Label(std::string text, std::string font, float fontSize);
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setFont(std::string font);
    void setFontSize(float points);
    /// Lines wrap at the box's width. A side of 0 is unbounded.
    void setBox(Size box);
    /// The same as `setBox`.
    void setSize(Size size) override { setBox(size); }
    /// Text too large for the box gets smaller letters, sooner than a break inside a word.
    void setShrinksToFit(bool shrinks);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setLineSpacing(float points);
    /// Of the letters alone; the node's tint and opacity cover outline and shadow too.
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    void setBold(bool bold);
    void setUnderlined(bool underlined);

    void draw(Renderer& renderer, const Affine& toTarget) override;
    std::string caption() const override { return text_; }

protected:
    Size measure() const override;

private:
    template <class T>
    void change(T& field, T value);
    /// Makes `picture_` at `density_`.
    void fill();

    std::string text_;
    TextStyle style_;
    Picture picture_;
    Rect pictureBox_;
    /// Pixels per point of `picture_`; 0 when it has to be made again.
    float density_ = 0;
    /// Of the target that `picture_` was made for.
    float baseDensity_ = 0;
    /// The text language that `picture_` and the size were made in, by its identity.
    const void* language_ = nullptr;
};

}  // namespace engine
