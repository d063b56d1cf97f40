#pragma once

// Which treat sits at which place of the level list, and which places cost a video. A level is known
// by its view number: 1 slushy, 2 ice candy, 3 snow cone, 4 cotton candy, 5 popcorn, 6 coffee,
// 7 burger, 8 pizza.

#include <string>
#include <vector>

namespace wembleton {

inline constexpr int kLevelCount = 8;

/// Fills `ViewSequence` with 1 to 8, unless it is filled.
void SetViewSequence();
/// The view at a place counted from 0. An index outside the list answers itself.
int GetViewNum(int index);
/// The first place, from 0, that shows the view. A view that is nowhere answers itself.
int GetViewAtSeq(int view);
/// The English names in view order, so view 1 is at index 0.
std::vector<std::string> GetLevelName();

// Each reads the text that the host has stored, or else the file among the resources.

/// Takes effect once in a process.
void setUpLevelDisplaySequenceFromJson();
void setUpLevelVideoDisplayFromJson();

}  // namespace wembleton
