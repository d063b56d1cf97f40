/*
 * Splits PNG and JPEG reading into size probes and full decodes over bytes in memory.
 */
#pragma once

// The file formats behind image.h.

#include "engine/render/image.h"

namespace engine {

bool isPng(std::string_view bytes);
std::optional<Size> probePng(std::string_view bytes);
std::optional<AnyImage> decodePng(std::string_view bytes);
// An optional holding false still tests true, so check the value itself.
std::optional<bool> isFirstPngRowOpaque(std::string_view bytes);

std::optional<Size> probeJpeg(std::string_view bytes);
std::optional<Image> decodeJpeg(std::string_view bytes);

}  // namespace engine
