#pragma once

// What nearly every screen and level needs. The hint overlays (hints/), the sticker and celebration
// layers (nodes/) and the skeleton functions (toolkit/skeletons.h) are included by those that use them.

#include "framework/globals.h"
#include "framework/prelude.h"
#include "framework/toolkit/custom_actions.h"
#include "framework/toolkit/effects.h"
#include "framework/toolkit/factories.h"
#include "framework/toolkit/file_names.h"
#include "framework/toolkit/hit_tests.h"
#include "framework/toolkit/labels.h"
#include "framework/toolkit/looping_sound.h"
#include "framework/toolkit/motions.h"
#include "framework/toolkit/node_tree.h"
#include "framework/toolkit/particles.h"
#include "framework/toolkit/sounds.h"
#include "framework/toolkit/tool_moves.h"
#include "host/stored_keys.h"
