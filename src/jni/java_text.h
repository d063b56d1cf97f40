#pragma once

// JNI's own "UTF" functions speak a dialect in which an emoji is two three-byte halves, and they
// abort on standard UTF-8. These go through UTF-16 instead. What is malformed becomes U+FFFD.

#include <jni.h>

#include <string>

namespace wembleton {

/// A local reference; null, with an exception pending, when Java has no memory left.
jstring toJava(JNIEnv* env, const std::string& utf8);
/// Null reads as "".
std::string fromJava(JNIEnv* env, jstring text);

}  // namespace wembleton
