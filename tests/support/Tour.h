// While `./dev tour` runs the journeys, saves a picture of each screen and popup once it has stood for a moment.
#pragma once

#include <string>

namespace tour {

/// Called after every frame with the name of what is in front; empty while that is changing.
void observe(const std::string& subject, float seconds);

}  // namespace tour
