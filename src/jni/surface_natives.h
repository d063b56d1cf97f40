#pragma once

#include <jni.h>

namespace wembleton {

/// Binds the native methods with which the host's drawing surface runs the engine: those that
/// `surfaceView` declares. docs/hosts.md lists them.
void bindSurfaceNatives(JNIEnv* env, jclass surfaceView);

}  // namespace wembleton
