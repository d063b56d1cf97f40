#pragma once

// The engine as game code sees it: the everyday headers, and their names without a prefix.

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace wembleton {

using namespace engine;

}  // namespace wembleton
