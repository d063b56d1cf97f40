#include "engine/render/changed_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kSide = 800;
constexpr Rect kTarget{0, 0, kSide, kSide};

std::shared_ptr<Texture> flat(Color color) {
    return Texture::ofPixels(std::make_shared<const AnyImage>(Image(4, 4, color)));
}

/// The picture over `box`.
DrawCommand drawing(const std::shared_ptr<Texture>& texture, const Rect& box) {
    return {.texture = texture,
            .textureVersion = texture->version(),
            .region = {0, 0, 4, 4},
            .toTarget = {box.width / 4, 0, 0, box.height / 4, box.x, box.y},
            .clip = {kTarget}};
}

float area(const Rect& box) {
    return box.width * box.height;
}

TEST(ChangedBoxes, WhatAnOpaquePictureInFrontPaintsOverIsLeftOutOfTheBoxesThatStartUnderIt) {
    // Two veils fade, one under and one over two by two opaque squares with gaps of 40 between
    // them: many runs of cells, some drawn from the squares on and some from the first command,
    // which are joined into a few boxes.
    constexpr Rect kVeiled{40, 40, 400, 400};
    const std::shared_ptr<Texture> backdrop = flat({255, 0, 0});
    const std::shared_ptr<Texture> square = flat({0, 255, 0});
    const std::shared_ptr<Texture> veils[] = {flat({0, 0, 255, 100}), flat({0, 0, 255, 120})};
    const auto list = [&](const std::shared_ptr<Texture>& veil) {
        DrawList made;
        made.commands.push_back(drawing(backdrop, kTarget));
        made.commands.push_back(drawing(veil, kVeiled));
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 2; ++column) {
                const Rect box{40 + 220.0f * static_cast<float>(column),
                               40 + 220.0f * static_cast<float>(row), 180, 180};
                made.commands.push_back(drawing(square, box));
            }
        }
        made.commands.push_back(drawing(veil, kVeiled));
        return made;
    };
    const DrawList before = list(veils[0]);
    const DrawList now = list(veils[1]);
    const std::vector<ChangedBox> boxes = changedBoxes(before, now, kTarget);
    ASSERT_FALSE(boxes.empty());

    // Every pixel under the veils is drawn again.
    for (float y = kVeiled.bottom() + 0.5f; y < kVeiled.top(); y += 4) {
        for (float x = kVeiled.left() + 0.5f; x < kVeiled.right(); x += 4) {
            const bool isHeld = std::ranges::any_of(boxes, [&](const ChangedBox& changed) {
                return changed.box.contains({x, y});
            });
            ASSERT_TRUE(isHeld) << x << ", " << y;
        }
    }
    const auto squareOf = [&](std::size_t command) {
        return now.commands[command].toTarget.apply(now.commands[command].region);
    };
    for (const ChangedBox& changed : boxes) {
        if (changed.firstCommand == 0) continue;
        ASSERT_GE(changed.firstCommand, 2U);
        ASSERT_LT(changed.firstCommand, 6U);
        const Rect square = squareOf(changed.firstCommand);
        EXPECT_EQ(changed.box.intersection(square), changed.box) << "a box drawn from a square lies in it";
    }
    // The whole cells inside each square, which the squares paint over.
    float hidden = 0;
    float drawnUnder = 0;
    for (std::size_t command = 2; command < 6; ++command) {
        const Rect cells = squareOf(command).grown(-8);
        hidden += area(cells);
        for (const ChangedBox& changed : boxes) {
            if (changed.firstCommand < command) drawnUnder += area(changed.box.intersection(cells));
        }
    }
    EXPECT_LT(drawnUnder, 0.25f * hidden) << drawnUnder << " of " << hidden;
}

}  // namespace
}  // namespace engine
