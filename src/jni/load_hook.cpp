// What happens when a Java host loads the library.

#include <optional>

#include "app/wiring.h"
#include "engine/platform/application.h"
#include "host/settings.h"
#include "jni/java_host.h"
#include "jni/java_text.h"
#include "jni/surface_natives.h"

namespace wembleton {
namespace {

constexpr const char* kDefaultSurfaceView = "org/gamehost/lib/GameSurfaceView";
constexpr HostMethod kOpenLink{HostClass::SurfaceView, "openLink", "(Ljava/lang/String;)Z"};

/// The system property "wembleton.NAME", if the host has set it.
std::optional<std::string> hostSetting(JNIEnv* env, const std::string& name) {
    // The frame frees the class and both strings when it is popped, which matters because this
    // runs once for each setting.
    if (env->PushLocalFrame(4) != JNI_OK) return std::nullopt;
    const jclass system = env->FindClass("java/lang/System");
    const jmethodID getProperty =
        env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
    const jobject text = env->CallStaticObjectMethod(system, getProperty, toJava(env, "wembleton." + name));

    std::optional<std::string> value;
    // The exception has to be cleared first, since fromJava makes JNI calls that are not allowed
    // while one is pending.
    if (!dropException(env) && text) value = fromJava(env, static_cast<jstring>(text));
    env->PopLocalFrame(nullptr);
    return value;
}

void startInside(JavaVM* vm, JNIEnv* env) {
    for (const auto& [name, field] : settingNames()) {
        // A property that is not set leaves the field at the value it already had.
        if (const auto value = hostSetting(env, name)) settings().*field = *value;
    }

    // Static, because setHost() is given a pointer to it that has to stay valid after this
    // function returns.
    static JavaHost host(vm, env, hostSetting(env, "surfaceViewClass").value_or(kDefaultSurfaceView));
    setHost(&host);
    if (const jclass surfaceView = host.classOf(HostClass::SurfaceView)) bindSurfaceNatives(env, surfaceView);

    // Has to come before the next statement, which reaches the new application through current().
    createApplication();
    engine::Application::current()->setUrlOpener(
        [](const std::string& url) { return askHost<bool>(kOpenLink, {url}); });
}

}  // namespace
}  // namespace wembleton

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    // Without JNI 1.6 nothing is started, and JNI_ERR makes Java refuse the library.
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    wembleton::startInside(vm, static_cast<JNIEnv*>(env));
    return JNI_VERSION_1_6;
}
