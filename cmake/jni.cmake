# lib/libwembleton.so: the game for a Java host. Playing needs no JDK, and without one this is left out.
# So it is in a sanitizer build, which a stock JVM cannot load.

if(WEMBLETON_SANITIZERS)
    return()
endif()
find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
if(NOT JNI_FOUND)
    message(STATUS "No JDK found: libwembleton.so is not built")
    return()
endif()

# The host of a Java application, beside the desktop one: only it sees jni.h.
add_layer(jni FOLDERS src/jni USES app HIDES JNI::JNI)

# The whole framework and host layer go in, not only what the screens happen to call.
add_library(wembleton_jni SHARED
    $<TARGET_OBJECTS:jni> $<TARGET_OBJECTS:framework> $<TARGET_OBJECTS:host>)
target_link_libraries(wembleton_jni PRIVATE app JNI::JNI)
target_link_options(wembleton_jni PRIVATE LINKER:--no-undefined)
set_target_properties(wembleton_jni PROPERTIES OUTPUT_NAME wembleton)
