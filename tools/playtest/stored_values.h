#pragma once

// The store in a script's terms: true, false, a number, and otherwise (or when quoted) a text.

#include <string>

#include "playtest/script.h"

namespace wembleton::playtest {

void writeStored(const std::string& key, const Word& word);
/// An absent key holds false, 0 and "", as it does for the game.
bool storeHolds(const std::string& key, const Word& word);
std::string describeStored(const std::string& key);

}  // namespace wembleton::playtest
