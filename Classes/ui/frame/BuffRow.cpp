/*
 * Gathers the buffs of the account and the guild, lays out an icon for each that still counts, and
 * ends the row with a toggle. Whether the row is unfolded is kept in the player data, not here,
 * and the methods ask for it when they need it. A tap on the toggle flips that flag, slides the
 * toggle, and shows the icons only once the slide is over. The buffs are read once, in the
 * constructor.
 */
#include "ui/frame/BuffRow.h"

#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/actions/Actions.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr float kIconStep = 22;
constexpr float kIconScale = 0.5f;

GameDataManager& player() {
    return *GameDataManager::sharedGameDataManager();
}

const BuffTemplate* findBuff(int id) {
    return TemplateManager::sharedTemplateManager()->findBuffTemplate(id);
}

std::vector<BuffData> collectBuffs() {
    std::vector<BuffData> buffs;
    for (const auto& [buffClass, buff] : player().GetBuffMap()) buffs.push_back(buff);

    auto* guilds = GuildDataManager::sharedGuildDataManager();
    if (const GuildData* guild = guilds->hasGuild() ? guilds->getMyGuildData() : nullptr) {
        buffs.push_back(guild->getPassiveBuff());
        buffs.insert(buffs.end(), guild->getActiveBuffs().begin(), guild->getActiveBuffs().end());
    }
    return buffs;
}

}  // namespace

BuffRow::BuffRow(Vec2 start, std::function<bool()> isUsable)
    : m_isUsable(std::move(isUsable)), m_buffStartPos(start), m_buffEndPos(start) {
    setPosition({});
    const double now = player().getServerTime();
    for (const BuffData& buff : collectBuffs()) {
        MenuItem* icon = getBuffMenuItemSprite(buff, now);
        if (!icon) continue;
        icon->setPosition(m_buffEndPos);
        m_buffIcons.push_back(icon);
        m_buffEndPos.x += kIconStep;
    }
    // Without icons m_buffToggle stays null, so refreshBuffIcon(), which dereferences it, must not
    // be reached.
    if (m_buffIcons.empty()) return;

    m_buffToggle = addChild(make<MenuItemSprite>(kit::sprite("ui_nonpack/common_buff_contract_normal.png"),
                                                 kit::sprite("ui_nonpack/common_buff_contract_tap.png"),
                                                 [this] { onBuffIconOnOff(); }));
    m_buffToggle->setPosition(getTogglePlace());
    refreshBuffIcon(false);
}

MenuItem* BuffRow::getBuffMenuItemSprite(const BuffData& buff, double serverTime) {
    const BuffTemplate* row = findBuff(buff.templateId);
    // The difference is taken in double and narrowed afterwards: two large times narrowed first
    // could lose the seconds between them.
    const auto timeLeft = static_cast<float>(buff.endTime - serverTime);
    // A guild passive buff is kept whatever its end time; the others must have time left.
    if (!row || (!row->is(BuffType::GuildPassive) && timeLeft <= 0)) return nullptr;

    const std::string image = kit::uiFile(row->buff_icon);
    Sprite* pressed = kit::sprite("ui_nonpack/icon_guildbuff_passive_tap.png");
    kit::overlay(pressed, image, -1);
    MenuItem* icon = addChild(make<MenuItemSprite>(kit::sprite(image), pressed, [this] { onBuffIcon(); }), 0, row->id);
    icon->setScale(kIconScale);
    return icon;
}

const BuffTemplate* BuffRow::findBuffAt(Vec2 point) const {
    for (const MenuItem* icon : m_buffIcons) {
        if (icon->containsWorldPoint(point)) return findBuff(icon->getTag());
    }
    return nullptr;
}

Vec2 BuffRow::getTogglePlace() const {
    // m_buffEndPos lies one step past the last icon: from x = 100, three icons stand at 100, 122
    // and 144, and the toggle at 166, or at 100 when folded.
    return player().getBuffVisible() ? m_buffEndPos : m_buffStartPos;
}

void BuffRow::refreshBuffIcon(bool keepHidden) {
    const bool unfolded = player().getBuffVisible();
    if (!unfolded) {
        showIcons(false);
    } else if (!keepHidden) {
        showIcons(true);
    }
    flipToggle();
}

void BuffRow::showIcons(bool shown) {
    for (MenuItem* icon : m_buffIcons) icon->setVisible(shown);
}

void BuffRow::flipToggle() {
    const bool folded = !player().getBuffVisible();
    for (Node* face : {m_buffToggle->getNormalImage(), m_buffToggle->getPressedImage()}) {
        static_cast<Sprite*>(face)->setFlippedX(folded);
    }
}

void BuffRow::onBuffIcon() {
    if (m_isUsable()) kit::playClick();
}

void BuffRow::onBuffIconOnOff() {
    if (!m_isUsable()) return;
    player().setBuffVisible(!player().getBuffVisible());
    // The flag is already flipped here. Folding hides the icons before the toggle slides back;
    // unfolding keeps them hidden until onBuffMoveEnd().
    refreshBuffIcon(true);
    m_buffToggle->runAction(
        act::sequence(act::easeOut(act::moveTo(0.2f, getTogglePlace()), 3), act::call([this] { onBuffMoveEnd(); })));
    player().saveClientData();
}

void BuffRow::onBuffMoveEnd() {
    flipToggle();
    // Asks for the flag again, so a slide that ends after the row was folded once more does not
    // bring the icons back.
    if (player().getBuffVisible()) showIcons(true);
}
