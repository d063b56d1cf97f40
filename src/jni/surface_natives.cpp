/*
 * Gives the host's Java drawing surface the functions with which it drives the engine.
 * bindSurfaceNatives() registers them on the surface's class, and from then on Java calls them
 * directly. The host opens the folders and the store, launches with the surface's size, and then
 * steps, draws and passes on touches, keys and tilt. The functions keep no state of their own:
 * each hands its arguments to the engine's shared objects.
 */
#include "jni/surface_natives.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "framework/saved_files.h"
#include "jni/java_host.h"
#include "jni/java_text.h"

namespace wembleton {
namespace {

using namespace engine;

void openFolders(JNIEnv* env, jobject, jstring resources, jstring data) {
    files().setResourceFolder(fromJava(env, resources));
    files().setWritableFolder(fromJava(env, data));
    // The store's path is derived from the writable folder, so that folder has to be set first.
    store().open(files().writablePath(saved::kStore));
}

void putBool(JNIEnv* env, jobject, jstring key, jboolean value) {
    store().writeBool(fromJava(env, key), value);
}

void putInt(JNIEnv* env, jobject, jstring key, jint value) {
    store().writeInt(fromJava(env, key), value);
}

void putString(JNIEnv* env, jobject, jstring key, jstring value) {
    store().writeString(fromJava(env, key), fromJava(env, value));
}

jstring getString(JNIEnv* env, jobject, jstring key) {
    return toJava(env, store().readString(fromJava(env, key)));
}

jboolean launch(JNIEnv*, jobject, jint width, jint height) {
    Application::current()->configureSurface();
    audio().openDevice();
    // The frame size is set before the warm-up, which reads it back from the director, and
    // onLaunch() comes last, when surface, sound and renderer are ready.
    director().setFrameSize({width, height});
    renderer().warmUp(director().frameSize());
    return Application::current()->onLaunch();
}

void step(JNIEnv*, jobject) {
    director().step();
}

/// Draws the whole frame on the host's surface each time. Answers whether it differs from the one
/// before, so that a host that renders on demand may skip presenting it.
jboolean draw(JNIEnv*, jobject) {
    return renderer().drawFrame(director().runningScene(), director().frameSize(), director().screenSize());
}

/// The surface counts pixels from its top-left corner.
Vec2 toScreen(float x, float y) {
    const Size frame = director().frameSize();
    // Flips y and scales both axes by the same factor. With a frame 1200 high and a screen 960
    // high, a touch at (100, 200) becomes (100, 1000) times 0.8, which is (80, 800). The frame
    // height is the divisor, so launch() has to come before any touch.
    return Vec2{x, frame.height - y} * (director().screenSize().height / frame.height);
}

void touchDown(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    input().touchDown(finger, toScreen(x, y));
}

void touchMove(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    input().touchMove(finger, toScreen(x, y));
}

void touchUp(JNIEnv*, jobject, jint finger) {
    input().touchUp(finger);
}

void back(JNIEnv*, jobject) {
    // The host reports back as a single event, so only the release of the key is passed on.
    input().releaseKey(kBackKey);
}

void tilt(JNIEnv*, jobject, jfloat x, jfloat y) {
    input().tilt({x, y});
}

void setHidden(JNIEnv*, jobject, jboolean hidden) {
    Application::current()->setHidden(hidden);
}

// The casts erase the function's type, so the compiler cannot check it against the signature
// string. Whoever changes a parameter has to change both.
template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

}  // namespace

void bindSurfaceNatives(JNIEnv* env, jclass surfaceView) {
    const JNINativeMethod natives[] = {
        native("openFolders", "(Ljava/lang/String;Ljava/lang/String;)V", openFolders),
        native("putBool", "(Ljava/lang/String;Z)V", putBool),
        native("putInt", "(Ljava/lang/String;I)V", putInt),
        native("putString", "(Ljava/lang/String;Ljava/lang/String;)V", putString),
        native("getString", "(Ljava/lang/String;)Ljava/lang/String;", getString),
        native("launch", "(II)Z", launch),
        native("step", "()V", step),
        native("draw", "()Z", draw),
        native("touchDown", "(IFF)V", touchDown),
        native("touchMove", "(IFF)V", touchMove),
        native("touchUp", "(I)V", touchUp),
        native("back", "()V", back),
        native("tilt", "(FF)V", tilt),
        native("setHidden", "(Z)V", setHidden),
    };
    for (const JNINativeMethod& method : natives) {
        // Registered one by one, so that a method which the class does not declare costs only
        // itself. The exception it raises is dropped before the next registration.
        env->RegisterNatives(surfaceView, &method, 1);
        dropException(env);
    }
}

}  // namespace wembleton
