#pragma once

#include <cstdlib>

namespace engine {

/// The one `T` of the process, made at the first call. At exit `close` is called on it, but it is
/// never destroyed: what other statics do while they are destroyed may still reach it.
template <class T, void (T::*close)()>
T& closedAtExit() {
    static T* const instance = [] {
        std::atexit([] { (closedAtExit<T, close>().*close)(); });
        return new T;
    }();
    return *instance;
}

}  // namespace engine
