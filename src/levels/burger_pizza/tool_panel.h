#pragma once

#include <span>

#include "framework/prelude.h"

namespace wembleton {

/// A tray of tools that slides in from an edge of the screen. One tool at a time is on offer; the
/// others are dimmed, and those that have been used get a tick. Tools are numbered from 1.
class ToolPanel : public Sprite {
public:
    static constexpr int kNoTool = 0;
    static constexpr float kOpeningDelay = 0.8f;

    /// The tray is drawn upright, so along the bottom edge it lies on its side.
    enum class Edge { Bottom, Right };

    /// `pictures` takes a tool's number, and `slots` are in the upright tray's space.
    ToolPanel(Edge edge, const char* pictures, std::span<const Vec2> slots);

    /// The opening of a step: after a moment the tray comes in, and then its first `count` tools.
    void open(int count, bool withSound);
    void slideIn(float wait, bool withSound = true);
    void slideOut(float wait);
    /// These tools take the place of any others, sliding in one after another.
    void showPage(int first, int last, float wait);

    /// Lights the tool up and makes it pulse.
    void enable_Tool(int number);
    /// Dims the tool that is on offer.
    void disable_Tool();
    /// After `wait` seconds a star flies from `from`, in the parent's space, and becomes the tool's tick.
    void tickOff(int number, float wait, Vec2 from);

    /// The tool on offer if it lies at that point of the parent's space, or else `kNoTool`.
    int offeredAt(Vec2 point) const;
    Sprite* tool(int number) const { return slot(number).tool; }
    /// Shows the tool as it was before it was taken.
    void restore(int number);
    /// In the parent's space.
    Vec2 slotPosition(int number) const;

protected:
    void init() override;

private:
    struct Slot {
        Vec2 position;
        Sprite* frame = nullptr;
        Sprite* tool = nullptr;
        Sprite* tick = nullptr;
    };

    void furnish(Slot& slot, int number);
    const Slot& slot(int number) const { return slots_.at(number - 1); }
    Vec2 restingPlace() const;
    Vec2 hidingPlace() const;

    Edge edge_;
    const char* pictures_;
    std::vector<Slot> slots_;
    int offered_ = kNoTool;
};

}  // namespace wembleton
