// The native methods of the host's class AndroidJNI, which may declare them static or not.

#include "framework/host_entries.h"
#include "jni/java_text.h"

// Java finds each function by its exported name alone, so the package, class and method names are
// part of the contract: HOST_ENTRY(void, PauseView) becomes
// Java_com_quillmere_gamehost_jni_AndroidJNI_PauseView. C linkage keeps C++ mangling out of that
// name. The second parameter, an object or a class depending on how Java declares the method, goes
// unused throughout, so either declaration works.
#define HOST_ENTRY(Result, name) \
    extern "C" JNIEXPORT Result JNICALL Java_com_quillmere_gamehost_jni_AndroidJNI_##name

using namespace wembleton;

HOST_ENTRY(void, getReward)(JNIEnv*, jobject, jint amount) {
    entries::getReward(amount);
}

HOST_ENTRY(void, FullAdClosedCallback)(JNIEnv*, jobject) {
    entries::FullAdClosedCallback();
}

HOST_ENTRY(void, videoFailCallback)(JNIEnv*, jobject) {
    entries::videoFailCallback();
}

// The Java string is copied into a std::string here, so the entry behind it needs neither the
// JNIEnv nor a reference that ends with this call.
HOST_ENTRY(void, ScaleMyView)(JNIEnv* env, jobject, jstring percent) {
    entries::ScaleMyView(fromJava(env, percent));
}

HOST_ENTRY(void, GetNotchPixel)(JNIEnv*, jobject, jfloat inset) {
    entries::GetNotchPixel(inset);
}

HOST_ENTRY(void, PauseView)(JNIEnv*, jobject) {
    entries::PauseView();
}

HOST_ENTRY(void, ResumeView)(JNIEnv*, jobject) {
    entries::ResumeView();
}

// The odd capital in FIle belongs to the name that Java looks up, so changing it on this side
// alone would break the binding.
HOST_ENTRY(jboolean, isSoundFIleExist)(JNIEnv* env, jobject, jstring file) {
    return entries::isSoundFIleExist(fromJava(env, file));
}

HOST_ENTRY(void, getMorePath)(JNIEnv* env, jobject, jstring picture) {
    entries::getMorePath(fromJava(env, picture));
}

HOST_ENTRY(void, isMoreAppShowFromService)(JNIEnv*, jobject, jboolean shown) {
    entries::isMoreAppShowFromService(shown);
}

HOST_ENTRY(void, isshowFullAdAtLevelScreenFromService)(JNIEnv*, jobject, jboolean shown) {
    entries::isshowFullAdAtLevelScreenFromService(shown);
}

HOST_ENTRY(void, AssetPackSearchPath)(JNIEnv* env, jobject, jstring folder) {
    entries::AssetPackSearchPath(fromJava(env, folder));
}

HOST_ENTRY(void, AssetPackState)(JNIEnv* env, jobject, jstring state) {
    entries::AssetPackState(fromJava(env, state));
}

HOST_ENTRY(void, getDownloadPercentage)(JNIEnv* env, jobject, jstring percent) {
    entries::getDownloadPercentage(fromJava(env, percent));
}

HOST_ENTRY(void, downLoadCancelCallback)(JNIEnv*, jobject, jboolean cancelled) {
    entries::downLoadCancelCallback(cancelled);
}
