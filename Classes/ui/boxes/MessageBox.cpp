/*
 * Builds the common parts of a text box: background, message and one or two buttons. addMessage
 * has to run first, because it creates the background that the buttons are placed on and settles
 * whether they use the title's pictures.
 */
#include "ui/boxes/MessageBox.h"

#include "ui/SceneManager.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr std::string_view kTitleBackground = "title/title_common_systempopups_bg.png";
constexpr std::string_view kTitleTap = "title/title_b_big_156px_tap.png";
constexpr kit::ButtonLook kTitlePlainButton = kit::plainLook("title/title_b_big_156px_normal.png", kTitleTap, 15);
constexpr kit::ButtonLook kTitleConfirmButton =
    kit::confirmingLook("title/title_b_big_156px_positive_normal.png", kTitleTap, 15);

}  // namespace

// The label takes m_text as it is now, so a setText after this doesn't change what is shown.
// OfCurrentScreen still gives the title's pictures while the title is current.
void MessageBox::addMessage(float fontSize, float height, Art art) {
    m_titleArt = art == Art::OfTitle || SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Title;
    m_background = kit::image(this, m_titleArt ? kTitleBackground : kBackground);
    kit::label(m_background, m_text,
               {.at = {137, 126}, .size = fontSize, .color = palette::kBrown, .box = {195, height}});
}

void MessageBox::addOnlyButton(kit::Button::TapHandler onOk) {
    kit::button(m_background, m_titleArt ? kTitlePlainButton : kit::kPlainButton, kOk, {137, 51}, std::move(onOk));
}

// Cancel stands left and OK right, each 69 from the middle at 137.
MessageBox::TwoButtons MessageBox::addTwoButtons(kit::Button::TapHandler onCancel, TextId okCaption,
                                                 kit::Button::TapHandler onOk) {
    return {kit::button(m_background, m_titleArt ? kTitlePlainButton : kit::kPlainButton, kCancel, {68, 51},
                        std::move(onCancel)),
            kit::button(m_background, m_titleArt ? kTitleConfirmButton : kit::kConfirmButton, okCaption, {206, 51},
                        std::move(onOk))};
}
