/*
 * Draws the parts that a guild form shares: the framed areas with their captions, the
 * introduction's edit box and the check of its text. initAreas and initIntroBox work out the
 * introduction's place from the size they are given, so both need the same size for the box to lie
 * in its area. filterIntroduction works on the text in the box and writes the result back there.
 */
#include "social/guild/GuildForm.h"

#include "foundation/UtilString.h"
#include "foundation/widgets/VHEditBox.h"
#include "social/guild/GuildFormLayout.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace guild_form {

namespace {

constexpr TextId kNameCaption{52203};
constexpr TextId kIntroCaption{52504};
constexpr TextId kIntroHint{52312};
constexpr TextId kFreeJoinCaption{52302};
constexpr TextId kEmblemCaption{52307};
constexpr TextId kEmoji{720000033};

constexpr int kLongestIntro = 100;

// The top edge is fixed and the area grows downwards: 10 more in height moves its bottom left
// corner down by 10.
Vec2 introAreaAt(Size introArea) {
    return {kNameAreaAt.x, kIntroTop - introArea.height};
}

void area(Node* panel, Vec2 at, Size size) {
    kit::nineSlice(panel, kArea, size, {.at = at, .anchor = anchor::kBottomLeft});
}

void caption(Node* panel, TextId text, Vec2 at) {
    kit::label(panel, text, {.at = at, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
}

}  // namespace

void initAreas(Node* panel, Size introArea) {
    area(panel, kNameAreaAt, kNameArea);
    caption(panel, kNameCaption, kNameAreaAt + Vec2{4, kNameArea.height + kCaptionRise});

    const Vec2 introAt = introAreaAt(introArea);
    area(panel, introAt, introArea);
    // This caption lies inside its area, 10 below the top edge, unlike the name's, which stands
    // outside its own.
    caption(panel, kIntroCaption, introAt + Vec2{8, introArea.height - 10});
    kit::label(panel, kIntroHint,
               {.at = introAt + Vec2{introArea.width - 8, introArea.height - 10},
                .size = 9,
                .color = kPlaceholderColor,
                .anchor = anchor::kRight});

    area(panel, kFreeJoinAreaAt, kFreeJoinArea);
    // Level with the toggle beside it.
    caption(panel, kFreeJoinCaption, {kFreeJoinAreaAt.x + 8, kToggleAt.y});

    area(panel, kEmblemAreaAt, kEmblemArea);
    caption(panel, kEmblemCaption, kEmblemAreaAt + Vec2{4, kEmblemArea.height + kCaptionRise});
}

VHEditBox* initIntroBox(Node* panel, Size introArea, const std::string& placeholder, int maxWidth) {
    auto* box = panel->addChild(VHEditBox::create());
    // Hung by its top left corner 20 below the area's top, which leaves room for the caption line
    // at 10.
    box->initEditBox(kEditField, {.size = {180, 78},
                                  .fontSize = 11,
                                  .placeholder = placeholder,
                                  .placeholderColor = kPlaceholderColor,
                                  .maxWidth = maxWidth,
                                  .maxLength = kLongestIntro,
                                  .position = introAreaAt(introArea) + Vec2{10, introArea.height - 20},
                                  .anchor = anchor::kTopLeft,
                                  .verticalAlignment = VAlign::Top});
    box->setInputMode(EditBox::InputMode::MultiLine);
    return box;
}

void filterIntroduction(VHEditBox& box) {
    const std::string intro = box.getText();
    // Empty text is left as it is, so it brings up no message.
    if (intro.empty()) return;
    if (UtilString::isValidString(intro)) {
        return box.setText(TemplateManager::sharedTemplateManager()->ExchangeFilterChat(intro));
    }
    // Text that fails the check is dropped whole rather than repaired.
    kit::showMessage(kEmoji);
    box.setText("");
}

}  // namespace guild_form
