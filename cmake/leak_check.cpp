// Linked into every program of an AddressSanitizer build, so that its leak check blames only us.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)

/// Fontconfig links its live objects by offsets, which the check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// This sanitizer guesses the bounds of a loaded library's thread-local block from the block's address.
/// Now and then it guesses wrongly, and the leak check crashes on them. It finds the blocks without that.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Keeps the GL driver loaded. Unloaded, all that its globals point to would look lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
