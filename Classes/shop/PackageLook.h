// What the package shop, the special sale and the limited sale draw and do alike: a package's card with its price and
// buy limit, the price on a buy button, the refund-policy button, and the start of a purchase with real money.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/TextId.h"

class PopupBaseWindow;
struct PackageTemplate;
struct ShopTemplate;
namespace kit {
class Button;
}

namespace package_look {

/// The store price of a shop row, as the player's store shows it.
std::string priceOf(const ShopTemplate& row);

/// A package on its card: picture, name, price and buy limit. Answers whether the limit is used up.
bool card(engine::Node* frame, const PackageTemplate& package, const ShopTemplate& row);

/// "Purchase" and the price, on a wide diamond button.
void buyCaption(engine::Node* button, const std::string& price);

/// The refund-policy button, which opens the page in the browser.
engine::Node* policyButton(engine::Node* parent, engine::Vec2 at);

/// The note under the sales, one line a line.
void policyNote(engine::Node* parent);

/// The first two words of a text, one under the other, on a title mark.
void titleMark(engine::Node* parent, const char* mark, TextId text);

/// The sale's heading, beside its title mark and under the top edge of the frame.
void heading(engine::Node* parent, TextId text);

/// The close button of the special and limited sales, on their shared frame, right of the tabs.
kit::Button* closeButton(engine::Node* frame, std::function<void()> close);

/// Asks the store to sell that product, the shop row of the ticket or a package's id. The sale, disabled while the
/// purchase runs, takes taps again whenever a step of it, or the list of bought packages that follows, is refused.
void startPurchase(PopupBaseWindow* sale, int productId);

/// Makes the package the one to buy, and buys it: at once, or once a guest has agreed to buy without a linked account.
void choosePackage(int packageId, const std::function<void()>& buy);

/// A purchase's goods are on record: its sound, the popup that tells of it, and the badges that it changes.
void celebratePurchase(PopupType complete);

}  // namespace package_look
