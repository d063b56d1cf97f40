#pragma once

// How tools come onto the play area, leave it and go back to their places. `wait` is in seconds.

#include "framework/prelude.h"

namespace wembleton {

enum class Side { Left, Right };

inline constexpr int kToolMoveTag = 5555;

/// Shows the tool and slides it 1000 points in, if it lies beyond that edge of the canvas.
void enterTool(Node* tool, Side from, float wait, float seconds);
/// Slides the tool 1000 points out and hides it, unless it lies beyond that edge already.
void exitTool(Node* tool, Side to, float wait, float seconds);

/// Stops the tool and swings it to `target`.
void ToolEntry(float wait, Node* tool, Vec2 target, bool withSound = true);
void ToolExit(float wait, Node* tool, Vec2 target, bool withSound = true);

/// Takes the tool home with a sound, and then gives it z 1.
void ToolBackAction(Node* tool, Vec2 home, float wait = 0);
/// The same, leaving its z alone.
void ToolBackAction1(Node* tool, Vec2 home, float wait = 0);
/// The tool jumps home, where `replacement` takes its place.
void ToolBackToPositionEffect(Node* tool, Node* replacement, Vec2 home, float wait = 0);
void MoveToPositionEffect(Node* node, Vec2 target, float wait = 0);

}  // namespace wembleton
