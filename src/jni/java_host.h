#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "host/host.h"

namespace wembleton {

/// Forgets the exception that Java has pending, and answers whether there was one.
bool dropException(JNIEnv* env);

/// The host as a Java application. It lasts as long as the process, and any thread may call it.
class JavaHost final : public Host {
public:
    /// Make it in the load hook: only there does Java look for classes with the application's loader.
    JavaHost(JavaVM* vm, JNIEnv* env, const std::string& surfaceViewClass);

    /// Null when the application has no such class.
    jclass classOf(HostClass owner) const { return classes_.at(owner).reference; }

    HostValue call(const HostMethod& method, const HostArguments& arguments) override;

private:
    struct JavaClass {
        std::string path;
        jclass reference = nullptr;
    };

    JNIEnv* attachThisThread() const;
    HostValue invoke(JNIEnv* env, const HostMethod& method, const HostArguments& arguments) const;
    jobject receiverOf(JNIEnv* env, const HostMethod& method) const;

    JavaVM* vm_;
    std::map<HostClass, JavaClass> classes_;
};

}  // namespace wembleton
