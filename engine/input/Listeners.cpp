/*
 * Answers whether a listener hears events; without a node it does not.
 */
#include "engine/input/Listeners.h"

#include "engine/scene/Node.h"

namespace engine {

bool Listener::isListening() const {
    return enabled && m_node && m_node->isRunning() && !m_node->areListenersPaused();
}

}  // namespace engine
