/*
 * Lays out a panel with a code field, a cancel button and an OK button, and sends the typed code
 * together with the index of the server last connected to. The frame update compares the field
 * with the OK button and keeps the button enabled only while there is text. Both buttons end the
 * popup by marking it deleted, and nothing here waits for the reply.
 */
#include "scenes/lobby/options/PopupCouponWindow.h"

#include "data/social/ServerInfoDataManager.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

const PopupRow<PopupCouponWindow> kRow{PopupType::Coupon};

constexpr TextId kTitle{329};
constexpr TextId kHelp{330};
constexpr TextId kCancel{607};
constexpr TextId kOk{610};

constexpr int kLongestCode = 16;
constexpr int kDisabledOpacity = 100;

}  // namespace

// The background has to come first, since the later steps hang their buttons, labels and field on
// it.
void PopupCouponWindow::initWindow() {
    PopupBaseWindow::initWindow();
    initBG();
    initCancel();
    initOK();
    initText();
    initInputBox();
}

void PopupCouponWindow::initBG() {
    m_background = kit::image(this, "ui_nonpack/common_systempopups_bg.png");
}

void PopupCouponWindow::initCancel() {
    kit::button(m_background, kit::kPlainButton.captioned(14), kCancel, {68, 51}, [this] { onCancel(); });
}

void PopupCouponWindow::initOK() {
    m_okButton = kit::button(m_background, kit::kConfirmButton.captioned(14), kOk, {206, 51}, [this] { onOK(); });
    // Lets the caption fade together with the button image when `update` dims it.
    m_okButton->setCascadeOpacityEnabled(true);
}

void PopupCouponWindow::initText() {
    kit::label(m_background, kTitle, {.at = {137, 159}, .size = 19, .color = palette::kDarkBrown});
    kit::label(m_background, kHelp, {.at = {137, 100}, .size = 10, .color = palette::kBrown, .box = {235, 50}});
}

void PopupCouponWindow::initInputBox() {
    m_editBox = m_background->addChild(VHEditBox::create());
    m_editBox->initEditBox("ui_nonpack/common_textfield_380px.png",
                           {.size = {184, 24}, .fontSize = 10, .maxLength = kLongestCode, .position = {137, 131}});
}

void PopupCouponWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_editBox || !m_okButton) return;
    const bool typed = !m_editBox->getText().empty();
    // Acts only on a change: the first letter typed enables the button, and further letters return
    // here until the field is empty again.
    if (typed == m_okButton->isEnabled()) return;
    m_okButton->setEnabled(typed);
    m_okButton->setOpacity(typed ? kOpaque : kDisabledOpacity);
}

void PopupCouponWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    // The typing field would otherwise show through whatever covers this popup.
    if (m_editBox) m_editBox->setVisible(false);
}

void PopupCouponWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_editBox) m_editBox->setVisible(true);
}

void PopupCouponWindow::onCancel() {
    setDeleted(true);
}

void PopupCouponWindow::onOK() {
    setDeleted(true);
    // The field is read after the popup has been marked deleted, which relies on the mark not
    // destroying the children at once.
    const std::string code = m_editBox->getText();
    const int world = ServerInfoDataManager::sharedServerInfoDataManager()->getLastConnectServerIndex();
    NetworkManager::sharedNetworkManager()->requestUseCoupon(code, world);
}
