/*
 * Builds actions so that a negative or NaN duration becomes zero, an instant.
 */
#include "engine/actions/Action.h"

#include <utility>

namespace engine {

Action::Action() : Action(0, [](const Run&) { return [](double) {}; }) {}

Action::Action(double duration, Start start) : m_duration(duration > 0 ? duration : 0), m_start(std::move(start)) {}

}  // namespace engine
