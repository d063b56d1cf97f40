/*
 * Builds the cone, the heap of ice and the bowl from layered sprites, and looks up where ice sits
 * on a given cone. Cones, shapes and picture names count from 1, while the arrays behind them
 * count from 0, so the lookups subtract one. The sprites are attached to the parent passed in, and
 * callers use the returned pointers to fade and move them.
 */
#include "levels/snowcone_cottoncandy/snow_cone_pieces.h"

#include "framework/toolkit.h"

namespace wembleton {
namespace {

constexpr int kLipZ = 2;
constexpr int kBowlContentsZ = 100;

/// Four cones in a row share an outline, and so the places of their ice.
struct ConeOutline {
    std::array<Vec2, kShapeCount> shapes;
    std::array<Vec2, std::tuple_size_v<IceHeap>> heap;
};

constexpr int kConesPerOutline = 4;
constexpr ConeOutline kOutlines[] = {
    {{{{172, 426}, {173, 432}, {169, 438}, {169, 438}, {174, 460}}},
     {{{177, 256}, {168, 360}, {170, 411}, {170, 453}}}},
    {{{{170, 392}, {175, 396}, {171, 401}, {167, 410}, {172, 433}}},
     {{{175, 235}, {168, 330}, {168, 359}, {173, 411}}}},
    {{{{189, 400}, {188, 408}, {185, 414}, {186, 422}, {192, 444}}},
     {{{191, 242}, {184, 334}, {187, 380}, {182, 432}}}},
};

ConeOutline outlineOf(int cone) {
    // A cone outside the range gets an empty outline instead of a read past the table. Inside it,
    // cones 1 to 4 give entry 0 and 5 to 8 entry 1. Three entries serve twelve cones, so a larger
    // kConeCount needs another entry.
    if (cone < 1 || cone > kConeCount) return {};
    return kOutlines[(cone - 1) / kConesPerOutline];
}

}  // namespace

Sprite* addCone(Node* parent, int cone, Vec2 position) {
    Sprite* sprite = createSprite(parent, numbered("Choise_Cones_%d.png", cone), position);
    createSprite(sprite, numbered("Choise_Part_%d_%d.png", cone, cone), sprite->size().center(), kLipZ);
    return sprite;
}

Vec2 shapePlace(int cone, int shape) {
    // Shapes run from 1 to kShapeCount. With 0 or a larger number, at() throws std::out_of_range.
    return outlineOf(cone).shapes.at(shape - 1);
}

std::string shapedIcePicture(int shape) {
    return numbered("Choise_ice_%d_1.png", shape);
}

std::string shapeMaskPicture(int shape) {
    return numbered("Choise_Ice_Masking_%d.png", shape);
}

IceHeap addIceHeap(Sprite* coneSprite, int cone) {
    IceHeap heap;
    for (int i = 0; i < std::ssize(heap); ++i) {
        heap[i] = createSprite(coneSprite, numbered("corn_ice%d.png", i + 1), outlineOf(cone).heap[i]);
        // The layers start invisible, and the caller fades them in when the heap is due.
        heap[i]->setOpacity(0);
    }
    return heap;
}

IceBowl addIceBowl(Node* parent, Vec2 position) {
    Sprite* bowl = createSprite(parent, "p2_s1_bowl_1.png", position);
    Sprite* ice = createSprite(bowl, "Bowl_ice1.png", {128, 123}, kBowlContentsZ);
    createSprite(bowl, "p2_s1_bowl_2.png", bowl->size().center(), kBowlContentsZ);
    createSprite(bowl, "Common_shedow.png", {bowl->width() / 2, 50}, -1);
    // With both times at 0 the bowl is sent off at once, to wait until enterTool brings it in. Its
    // ice is a child and travels with it.
    exitTool(bowl, Side::Right, 0, 0);
    return {bowl, ice};
}

}  // namespace wembleton
