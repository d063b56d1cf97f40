/*
 * Carries calls from the engine to the Java application and brings their answers back as plain C++
 * values. The constructor looks the classes up once and keeps global references, which later calls
 * from any thread only read. Each call attaches its thread if need be, opens a frame for local
 * references, converts the arguments and picks a static or an instance call. Whatever fails on the
 * way, be it a missing class, a missing method or a Java exception, ends as an empty answer with
 * no exception left pending.
 */
#include "jni/java_host.h"

#include <cstring>

#include "jni/java_text.h"

namespace wembleton {
namespace {

/// More than any one call holds at a time.
constexpr jint kLocalReferences = 16;

/// Java cannot shut down while a thread that ended is still attached.
struct Attachment {
    JavaVM* vm = nullptr;

    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

// Turns each kind of HostValue into the jvalue that JNI takes. The references it creates are local
// and are freed with the frame that call() opened.
struct ToJavaValue {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }

    jvalue operator()(const std::vector<int>& numbers) const {
        const auto length = static_cast<jsize>(numbers.size());
        const jintArray array = env->NewIntArray(length);
        // A null array means that Java has an exception pending, which invoke() notices before it
        // makes the call.
        if (array) env->SetIntArrayRegion(array, 0, length, numbers.data());
        return {.l = array};
    }

    jvalue operator()(const std::vector<std::string>& texts) const {
        const auto length = static_cast<jsize>(texts.size());
        const jobjectArray array = env->NewObjectArray(length, env->FindClass("java/lang/String"), nullptr);
        for (jsize i = 0; i < length && !env->ExceptionCheck(); ++i) {
            const jstring text = toJava(env, texts[i]);
            if (text) env->SetObjectArrayElement(array, i, text);
            // Freed at once, because a long list would otherwise outgrow the 16 references that
            // the frame has room for.
            env->DeleteLocalRef(text);
        }
        return {.l = array};
    }
};

HostValue callStatic(JNIEnv* env, jclass owner, const HostMethod& method, const jvalue* arguments) {
    const jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
    if (!id) return {};

    // The letter after the closing parenthesis is the result type: "(Ljava/lang/String;)Z" gives
    // 'Z', a boolean.
    const char resultType = std::strchr(method.signature, ')')[1];
    switch (resultType) {
        case 'V': env->CallStaticVoidMethodA(owner, id, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(owner, id, arguments) != JNI_FALSE;
        case 'I': return env->CallStaticIntMethodA(owner, id, arguments);
        case 'F': return env->CallStaticFloatMethodA(owner, id, arguments);
        default: break;
    }
    // Every other result type is taken to be a String, so a method that answers any other object
    // must not be called through here.
    const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, id, arguments));
    if (env->ExceptionCheck() || !text) return {};
    return fromJava(env, text);
}

}  // namespace

bool dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

JavaHost::JavaHost(JavaVM* vm, JNIEnv* env, const std::string& surfaceViewClass)
    : vm_(vm),
      classes_{
          {HostClass::AppActivity, {"org/gamehost/cpp/AppActivity"}},
          {HostClass::VeyraActivity, {"org/gamehost/lib/VeyraActivity"}},
          {HostClass::MediaManager, {"org/gamehost/cpp/MediaManager"}},
          {HostClass::AndroidJNI, {"com/quillmere/gamehost/jni/AndroidJNI"}},
          {HostClass::SurfaceView, {surfaceViewClass}},
      } {
    for (auto& [owner, javaClass] : classes_) {
        const jclass found = env->FindClass(javaClass.path.c_str());
        // A failed lookup leaves an exception pending, which has to go before the next FindClass.
        // The class keeps its null reference, and calls to it answer empty.
        if (dropException(env)) continue;
        // A local reference would end with the load hook and is valid on one thread only.
        javaClass.reference = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    }
}

HostValue JavaHost::call(const HostMethod& method, const HostArguments& arguments) {
    JNIEnv* env = attachThisThread();
    if (!env || !classOf(method.owner)) return {};

    // The frame thread may never return to Java, so the call frees its own local references.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) {
        dropException(env);
        return {};
    }
    HostValue answer = invoke(env, method, arguments);
    // The answer of a call that threw is meaningless. One that is kept holds no Java reference, so
    // it outlives the frame.
    if (dropException(env)) answer = {};
    env->PopLocalFrame(nullptr);
    return answer;
}

JNIEnv* JavaHost::attachThisThread() const {
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        if (vm_->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
        // Created only on a thread that was attached here, so a thread that Java itself attached
        // is never detached by its destructor.
        thread_local Attachment attachment;
        attachment.vm = vm_;
    }
    return static_cast<JNIEnv*>(env);
}

HostValue JavaHost::invoke(JNIEnv* env, const HostMethod& method, const HostArguments& arguments) const {
    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) {
        values.push_back(std::visit(ToJavaValue{env}, argument));
        if (env->ExceptionCheck()) return {};
    }

    const jclass owner = classOf(method.owner);
    if (!method.receiverGetter) return callStatic(env, owner, method, values.data());

    // Every method that is called on an object answers an int.
    const jobject receiver = receiverOf(env, method);
    if (!receiver) return {};
    const jmethodID id = env->GetMethodID(owner, method.name, method.signature);
    if (!id) return {};
    return env->CallIntMethodA(receiver, id, values.data());
}

jobject JavaHost::receiverOf(JNIEnv* env, const HostMethod& method) const {
    const JavaClass& owner = classes_.at(method.owner);
    // The getter must be declared to return exactly its own class: for AppActivity the signature
    // is "()Lorg/gamehost/cpp/AppActivity;".
    const std::string signature = "()L" + owner.path + ";";
    const jmethodID getter =
        env->GetStaticMethodID(owner.reference, method.receiverGetter, signature.c_str());
    if (!getter) return nullptr;
    const jobject receiver = env->CallStaticObjectMethod(owner.reference, getter);
    return env->ExceptionCheck() ? nullptr : receiver;
}

}  // namespace wembleton
