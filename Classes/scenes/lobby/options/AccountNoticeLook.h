// The look of the account notices, which can open in the title as well as anywhere else, and the help-desk link that
// they share for the account that the server refused.
#pragma once

#include <string>

#include "ui/kit/Button.h"

namespace accountNotice {

/// The panel, in the title's own pictures while the title is showing.
engine::Node* background(engine::Node* popup);
kit::ButtonLook buttonLook();
/// Opens the help desk for the refused account that a reply parked.
void openHelpDesk();

}  // namespace accountNotice
