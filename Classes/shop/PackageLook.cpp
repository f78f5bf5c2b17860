/*
 * Draws the pieces that the package sales share and starts their purchases with real money. The
 * drawing functions hang their nodes under the parent passed in and keep no state. A purchase
 * begins in choosePackage, which records the package with PackageManager and then either calls the
 * sale's `buy` or puts the guest warning first. startPurchase registers its refusal handler before
 * it sends the request, and celebratePurchase closes the path with sound, popup and badges.
 */
#include "shop/PackageLook.h"

#include <sstream>
#include <vector>

#include "data/player/ResourceManager.h"
#include "data/shop/PackageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "net/commands/ReplyNotifications.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "templates/ShopTemplate.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace package_look {
namespace {

constexpr TextId kSold{14001};
constexpr TextId kLimit{7658};
constexpr TextId kLeft{9601};
constexpr TextId kNoLimit{7665};
constexpr TextId kPurchase{608};
constexpr TextId kPolicy{7659};
constexpr TextId kPolicyNote{7661};
constexpr TextId kGuestWarning{5080};

/// The lines of a text, or its words.
std::vector<std::string> split(const std::string& text, char by) {
    // Empty parts are dropped, so a blank line or a doubled space leaves no gap in what is drawn
    // from the result. An empty text gives an empty vector, and the loops over it draw nothing.
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, by);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace

std::string priceOf(const ShopTemplate& row) {
    return ResourceManager::getPriceString(PriceKind{row.google_price_type}, row.google_price);
}

bool card(Node* frame, const PackageTemplate& package, const ShopTemplate& row) {
    const Vec2 middle = frame->getContentSize().center();
    kit::image(frame, kit::uiFile(package.frame_image), {middle.x, middle.y + 20});
    kit::label(frame, package.name_text, {.at = {72, 37}, .size = 11, .color = palette::kGold});
    kit::label(frame, priceOf(row), {.at = {72, 19}, .size = 12});

    // Means something only where buy_count is above 0, since 0 stands for no limit. With a limit
    // of 3 and 3 bought, `left` is 0 and the card is sold out; with a limit of 0 and 2 bought it
    // is -2, and the test of buy_count below keeps the card on sale.
    const int left =
        package.buy_count - PackageManager::sharedPackageManager()->getBuyCountRecommendPackageByID(package.id);
    if (package.buy_count > 0 && left < 1) {
        kit::overlay(frame, "ui_nonpack/packageshop_recommend_itemlist_bg_soldout.png", 2);
        kit::label(frame, kSold, {.at = {72, 170}, .size = 19, .color = palette::kRed, .z = 3});
        return true;
    }
    // Comes after the sold-out test, so a used-up limit shows even on a package that hides its
    // count.
    if (!package.buy_count_visible) return false;
    const bool limited = package.buy_count > 0;
    auto* flag = kit::image(frame,
                            limited ? "ui_nonpack/packageshop_recommend_flag_countable.png"
                                    : "ui_nonpack/packageshop_recommend_flag_infinite.png",
                            {.at = {46, 188}, .z = 1});
    kit::label(flag, limited ? kLimit : kNoLimit,
               {.at = {8, 13}, .size = 8, .color = palette::kGold, .anchor = anchor::kLeft});
    // `left` is at least 1 here, because a limited package with less has already returned.
    if (limited) kit::label(flag, formatText(kLeft, left), {.at = {57, 13}, .size = 8, .anchor = anchor::kLeft});
    return false;
}

void buyCaption(Node* button, const std::string& price) {
    const Vec2 middle = button->getContentSize().center();
    // Made first because its width decides the caption's room. The price starts 52 left of the
    // middle and the caption ends 52 right of it, which is 104 in all; a price 40 wide leaves 104
    // - 40 - 8 = 56, the 8 being the gap between them.
    auto* amount =
        kit::label(button, price,
                   {.at = {middle.x - 52, middle.y}, .size = 14, .color = palette::kBlack, .anchor = anchor::kLeft});
    // The caption gives way to a long price.
    kit::label(button, kPurchase,
               {.at = {middle.x + 52, middle.y},
                .size = 14,
                .color = palette::kBlack,
                .anchor = anchor::kRight,
                .fit = 104 - amount->getContentSize().width - 8});
}

Node* policyButton(Node* parent, Vec2 at) {
    return kit::button(parent, kit::kPlainButton.captioned(10, palette::kGold), kPolicy, at, [] {
        // Read on the tap and not when the button is made, so a setting that changes in between
        // counts. An address that the check turns down opens nothing.
        const std::string address = settings::get("purchase_policy_url");
        if (isWebOrStoreLink(address)) openUrl(address);
    });
}

void policyNote(Node* parent) {
    const std::vector<std::string> lines = split(formatText(kPolicyNote), '\n');
    // Lines run downwards 12 apart: the first at 26, the second at 14, the third at 2.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        kit::label(parent, lines[i], {.at = {0, 26 - 12.0f * i}, .size = 9, .color = palette::kGrey});
    }
}

void titleMark(Node* parent, const char* mark, TextId text) {
    auto* badge = kit::image(parent, mark, {-208, 295});
    const std::vector<std::string> words = split(formatText(text), ' ');
    // The first word stands at 35 and the second at 25. Further words are left out, and a single
    // word leaves the lower row empty.
    for (std::size_t i = 0; i < words.size() && i < 2; ++i) {
        kit::label(badge, words[i], {.at = {25, 35 - 10.0f * i}, .size = 9});
    }
}

void heading(Node* parent, TextId text) {
    kit::label(parent, text, {.at = {-176, 300}, .size = 22, .color = palette::kGold, .anchor = anchor::kLeft});
}

kit::Button* closeButton(Node* frame, std::function<void()> close) {
    // The frame reaches above the limited sale's heading, and so lower down than a frame of 300 would: at 265 the
    // button would lie under the bundles' cards, which reach 260 from the bottom. It stands just clear of them.
    constexpr Vec2 kCloseAt{452, 294};
    return kit::button(frame, kit::kCloseButton, kCloseAt, std::move(close));
}

void startPurchase(PopupBaseWindow* sale, int productId) {
    // Registered before the request goes out, so that a refusal of the very first step already
    // finds its handler. The handler only enables the window again; disabling it is not done here.
    onRefusal(sale,
              {Command::InappPurchaseReady, Command::InappPurchaseVerifier, Command::InappPurchaseReadyCancel,
               Command::PackagePurchaseInfo},
              [sale] { sale->enableWindow(); });
    PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(productId);
}

void choosePackage(int packageId, const std::function<void()>& buy) {
    // Must precede both ways out. For a guest `buy` is neither called nor kept, so the recorded
    // selection is all that still tells which package was meant when the warning is answered.
    PackageManager::sharedPackageManager()->setSelectedPackageItemID(packageId);
    // The warning's OK comes back as a refresh code, on which the sale buys.
    if (PlatformManager::getInstance()->isOnlyGuestUser()) return kit::ask(PopupType::AskGuestPurchase, kGuestWarning);
    buy();
}

void celebratePurchase(PopupType complete) {
    // Nothing here checks that the purchase went through, so call it only once the goods have been
    // granted.
    SoundManager::getInstance()->playEffect(SoundId::BuyResource);
    kit::open(complete);
    SceneManager::sharedSceneManager()->UpdateBadge();
}

}  // namespace package_look
