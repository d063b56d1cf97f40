#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/image.h"

namespace wembleton::playtest {

/// Picture files of one size, side by side and scaled down, each above its name.
engine::Image contactSheet(const std::vector<std::filesystem::path>& shots, engine::Size shotSize);

}  // namespace wembleton::playtest
