// Process-wide state that is never destroyed, because the application's own singletons still call the engine while
// they are torn down at exit.
#pragma once

namespace engine {

template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
