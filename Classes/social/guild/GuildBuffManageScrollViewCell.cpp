/*
 * Builds a shop row in one of three states and then just moves the clock of a running one. init
 * looks up the level's row and its buff, draws what the states share, and ends in initLocked,
 * initRunning or initBuyButton. m_progressBar and m_buyButton stay null outside their own state,
 * and update, enableMenu and disableMenu test them to know whether there is work to do. A tap on
 * the button passes through onGuildBuff, which sends the purchase and switches the button off.
 */
#include "social/guild/GuildBuffManageScrollViewCell.h"

#include <algorithm>
#include <cmath>

#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/GuildTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kUnlockedAt{52634};
constexpr TextId kFirstLevelName{52701};

constexpr Vec2 kIconAt{22, 22};
constexpr Vec2 kNameAt{56, 31};
constexpr Vec2 kDescriptionAt{56, 15};
constexpr Vec2 kLockAt{334, 22};
constexpr Vec2 kLockTextAt{346, 22};
constexpr float kLockTextWidth = 55;  // To the row's end.
constexpr Vec2 kRightAt{360, 22};
constexpr float kBarWidth = 72;
constexpr float kBarHeight = 22;
constexpr double kMillisecondsPerSecond = 1000;

constexpr kit::ButtonLook kBuyLook{.image = "ui_nonpack/b_small_148px_positive_normal.png",
                                   .overlay = kit::kMediumButtonTap};

// Server time, in the milliseconds that the buffs' end times are counted in, so the two can be
// subtracted.
double now() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

/// The width of the bar for the seconds left: none once they run out, and none either while more is left than a whole
/// buff lasts, which a purchase on top of a running one can give.
float barWidth(double secondsLeft, float fullDuration) {
    if (fullDuration <= 0 || secondsLeft > fullDuration) return 0;
    // With 900 of 3600 seconds left the bar is 72 * 900 / 3600 = 18 wide; a buff past its end
    // gives a negative width, raised to 0.
    return std::max(0.0f, kBarWidth * static_cast<float>(secondsLeft) / fullDuration);
}

}  // namespace

GuildBuffManageScrollViewCell* GuildBuffManageScrollViewCell::create(int value) {
    auto* cell = make<GuildBuffManageScrollViewCell>();
    cell->init(value);
    return cell;
}

void GuildBuffManageScrollViewCell::init(int value) {
    m_background = kit::image(this, "ui_nonpack/guild_buff_list_bg.png", {.anchor = anchor::kBottomLeft});
    const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData();
    const auto* tables = TemplateManager::sharedTemplateManager();
    // The value counts from 0 and guild levels from 1: value 4 is the row of level 5, open once
    // the guild's level is 5.
    const GuildTemplate* level = tables->findGuildTemplateByType(value + 1);
    const BuffTemplate* buff = level ? tables->findBuffTemplate(level->active_buff) : nullptr;
    // Without guild data or a buff the row stays a bare background, and the null pointers make its
    // later calls do nothing.
    if (!guild || !buff) return;

    m_icon = kit::image(this, kit::uiFile(buff->buff_icon), kIconAt);
    m_name =
        kit::label(this, buff->text1_id, {.at = kNameAt, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    m_description = kit::label(this, buff->text2_id, {.at = kDescriptionAt, .size = 9, .anchor = anchor::kLeft});

    if (guild->m_level < level->type) return initLocked(value);
    for (const BuffData& entry : guild->getActiveBuffs()) {
        // Less than one whole millisecond left counts as run out, so the row gets the buy button
        // instead of a clock at zero.
        if (entry.templateId == buff->id && std::trunc(entry.endTime - now()) > 0) {
            return initRunning(entry.endTime, buff->getDuration(1));
        }
    }
    initBuyButton(level->type, static_cast<int>(level->active_buff_cost_type), level->active_buff_cost_value);
}

void GuildBuffManageScrollViewCell::initLocked(int value) {
    for (Node* part : std::initializer_list<Node*>{m_background, m_icon, m_name, m_description}) {
        part->setColor(palette::kGreyedOut);
    }
    kit::image(this, "ui_nonpack/common_locked.png", kLockAt);
    // The level names have consecutive text ids: value 3 gives 52701 + 3 = 52704.
    kit::label(this, formatText(kUnlockedAt, formatText(TextId{static_cast<int>(kFirstLevelName) + value})),
               {.at = kLockTextAt, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft, .fit = kLockTextWidth});
}

void GuildBuffManageScrollViewCell::initRunning(double endTime, float fullDuration) {
    kit::image(this, "ui_nonpack/guild_buff_progressbar_bg.png", kRightAt);
    m_progressBar = kit::image(this, "ui_nonpack/guild_buff_progressbar_bar.png", {.anchor = anchor::kLeft});
    // Anchored at its left end so that it shrinks towards the left. The offset needs the picture's
    // full width, so it is taken before update crops the bar.
    m_progressBar->setPosition(kRightAt.x - m_progressBar->getContentWidth() / 2, kRightAt.y);
    m_endTime = endTime;
    m_fullDuration = fullDuration;
    m_remainingTime = kit::label(this, "", {.at = kRightAt, .size = 8, .z = 1});
    // Fills in the bar and the time at once; it reads the end time, the duration and the label, so
    // it comes after all three.
    update(0);
}

void GuildBuffManageScrollViewCell::initBuyButton(int level, int costType, int price) {
    m_buyButton = kit::button(this, kBuyLook, kRightAt, [this, level] { onGuildBuff(level); });
    m_buyButton->setTag(level);
    m_buyButton->setZOrder(1);
    const float middle = m_buyButton->getContentHeight() / 2;
    kit::image(m_buyButton, ResourceManager::getSmallResourceIconName(static_cast<ResourceType>(costType)),
               {20, middle});
    kit::label(m_buyButton, UtilString::getNumberString(price),
               {.at = {30, middle}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
}

void GuildBuffManageScrollViewCell::update(float) {
    if (!m_progressBar) return;
    const double millisecondsLeft = m_endTime - now();
    const float width = barWidth(millisecondsLeft / kMillisecondsPerSecond, m_fullDuration);
    // Crops the picture on the right instead of squeezing it.
    m_progressBar->setTextureRect({0, 0, width, kBarHeight});
    m_remainingTime->setText(Util::getTimeString(std::max(0.0, std::trunc(millisecondsLeft))));
}

void GuildBuffManageScrollViewCell::onGuildBuff(int level) {
    const auto* tables = TemplateManager::sharedTemplateManager();
    const GuildTemplate* row = tables->findGuildTemplate(level);
    if (!row) return;
    // Tested in what the button shows and the server takes, whatever that is.
    if (!ResourceManager::getInstance()->IsEnough(row->active_buff_cost_type, row->active_buff_cost_value, true))
        return;
    if (!tables->findBuffTemplate(row->active_buff)) return;
    NetworkManager::sharedNetworkManager()->requestBuyGuildBuff(row->active_buff);
    // Keeps a second tap from sending the request again until enableMenu is called.
    m_buyButton->setEnabled(false);
}

void GuildBuffManageScrollViewCell::enableMenu() {
    if (m_buyButton) m_buyButton->setEnabled(true);
}

void GuildBuffManageScrollViewCell::disableMenu() {
    if (m_buyButton) m_buyButton->setEnabled(false);
}
