// How the widgets run the callbacks that their owners set.
#pragma once

#include <functional>

namespace engine {

/// Does nothing for an empty callback. Runs a copy, because a callback may replace itself or destroy its owner.
template <class Signature, class... Arguments>
void notify(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace engine
