/*
 * Works out a grid that comes out roughly square, paints each shot and its caption into a render
 * texture, and reads that back as one image. The shots must have the proportions of shotSize,
 * because the cells are sized from it while each picture is scaled by its width alone. An empty
 * list returns early, before a column count of 0 could be divided by.
 */
#include "playtest/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_texture.h"
#include "engine/text/label.h"

namespace wembleton::playtest {

using namespace engine;

namespace {

constexpr float kLongestSide = 2000;
constexpr float kLargestScale = 0.5f;
constexpr float kGap = 8;
constexpr float kCaptionHeight = 28;
constexpr float kCaptionSize = 18;
constexpr Color kBackground{40, 40, 46};

void paintCell(RenderTexture& sheet, const std::filesystem::path& file, const Rect& area) {
    Sprite shot(std::filesystem::absolute(file).string());
    shot.setScale(area.width / std::max(shot.width(), 1.0f));
    shot.setPosition(area.center());
    sheet.paint(shot);

    Label caption(file.stem().string(), TextStyle{.font = "sans-serif",
                                                  .fontSize = kCaptionSize,
                                                  .box = {area.width, kCaptionHeight},
                                                  .shrinksToFit = true,
                                                  .hAlign = HAlign::Center,
                                                  .vAlign = VAlign::Center});
    caption.setPosition({area.center().x, area.bottom() - kCaptionHeight / 2});
    sheet.paint(caption);
}

}  // namespace

Image contactSheet(const std::vector<std::filesystem::path>& shots, Size shotSize) {
    const int count = static_cast<int>(shots.size());
    if (count == 0) return {};
    // Ten shots of 1080 by 1920 give 4.2, so 5 columns and 2 rows; the scale is then 2000 / 5400,
    // about 0.37.
    const float columnsOfASquare = std::sqrt(count * shotSize.height / shotSize.width);
    const int columns = std::min(count, static_cast<int>(std::ceil(columnsOfASquare)));
    const int rows = (count + columns - 1) / columns;
    const Size thumb = shotSize * std::min(kLargestScale, kLongestSide / (columns * shotSize.width));
    const Size cell{std::ceil(thumb.width) + kGap, std::ceil(thumb.height) + kCaptionHeight + kGap};

    RenderTexture sheet({columns * cell.width + kGap, rows * cell.height + kGap});
    sheet.clear(kBackground);
    for (int index = 0; index < count; ++index) {
        const float left = kGap + (index % columns) * cell.width;
        const int row = index / columns;
        // World y grows upwards, so row 0 hangs from the sheet's top edge.
        const float top = sheet.height() - kGap - row * cell.height;
        paintCell(sheet, shots[index], {left, top - thumb.height, thumb.width, thumb.height});
        // The cell's sprite is gone by now; releasing here keeps full-size pictures from piling
        // up.
        releaseUnusedPictures();
    }
    return sheet.read();
}

}  // namespace wembleton::playtest
