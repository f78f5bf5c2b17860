/*
 * Gathers the baker's settings from paths fixed at build time, with content and code both taken
 * from the checkout.
 */
#include "baker/Installation.h"

namespace baker {

Settings installedSettings() {
    const std::filesystem::path checkout = VORNHALE_CHECKOUT;
    return {
        .content = checkout / "content",
        .package = VORNHALE_PACKAGE,
        .icons = VORNHALE_ICONS,
        .font = VORNHALE_FONT,
        .code = checkout / "tools/baker",
        .program = VORNHALE_BAKER,
    };
}

}  // namespace baker
