#pragma once

// How a node answers a tap or draws the eye, and how popups come and go.

#include "framework/prelude.h"

namespace wembleton {

inline constexpr int kTapEffectTag = 555;
inline constexpr int kPulseTag = 5556;

/// Swells to 1.1 and ends at 1, whatever the node's scale was.
void TapEffect(Node* node);
/// Squashes and stretches about the node's own scale. Leaves a null or busy node alone.
void TapEffect2(Node* node);

/// Pulses between 1.1 and 1 without end.
void ScaleInOutEffect(Node* node);
/// Pulses about the node's own scale after a wait, unless it pulses already.
void ScaleInOutEffect(Node* node, float wait);
void ScaleInOutEffectOnce(Node* node);
/// Pulses about the node's own scale without end.
void ContinuesScaleInOut(Node* node);
/// The endless wiggle of a button that costs a video. Leaves a null or busy node alone.
void addVideoButtonEffect(Node* node);

/// Grows and fades the panel in. Answers the seconds that the caller should wait.
float NEW_popupEnter(Node* panel, Node* dimmer);
/// Takes the popup out of sight at once and removes it 0.4 s later; the dimmer may be null.
/// Answers the seconds that the caller should wait.
float NEW_popupExit(Node* panel, Node* dimmer, Node* popup);
/// Fades the node and all its descendants out.
void ExitPopups(Node* node, float seconds);

}  // namespace wembleton
