/*
 * Fills two kinds of tooltip card from template ids. The category of an id picks the template
 * table, a describe() overload turns the row into a Subject, and the card copies that into labels
 * made once in its constructor. TooltipCard shows one subject, with optional lines for an owned
 * count or a buff's time left; DynamicTooltipCard stacks several and sizes its frame to their
 * text. Both are placed in the half of the screen opposite the touch.
 */
#include "ui/frame/TooltipCard.h"

#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/EventManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/BuffTemplate.h"
#include "templates/CharacterTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TankTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"
#include "templates/battle/SkillDisplayTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

constexpr TextId kTimeLeft{59003};
constexpr TextId kOwnedCount{720000085};

constexpr int kCountedItemClass = 6;  // Of the consumables.
constexpr int kExpEventClass = 35;
constexpr int kGoldEventClass = 37;

/// What a card shows of a thing. The icon has no parent yet, and may be null.
struct Subject {
    Node* icon = nullptr;
    TextId name{};
    TextId description{};
};

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

Node* makeIcon(const std::string& name) {
    return name.empty() || name == "empty" ? nullptr : kit::sprite(kit::uiFile(name));
}

Node* makeUnitIcon(const CharacterTemplate& unit) {
    // A boss has no tier frame or stars: its picture is chosen by its class alone, and a class
    // without one gives null.
    if (unit.isBossType()) {
        const std::string numenIcon = UtilGame::getNumenIconNameByBossType(unit.class_);
        return numenIcon.empty() ? nullptr : kit::sprite(numenIcon);
    }

    Sprite* frame = kit::sprite(UtilGame::getTierUnitBGSpriteName(unit.tier));
    kit::overlay(frame, "ui_nonpack/" + unit.cha_icon);
    kit::tierStars(frame, unit.tier, {.at = {frame->getContentWidth() / 2, 50}, .z = 2});
    return frame;
}

Subject describe(const CharacterTemplate& unit) {
    return {makeUnitIcon(unit), unit.text1_id, unit.text2_id};
}

Subject describe(const TankTemplate& tank) {
    Sprite* frame = kit::sprite(fmt::format("ui_nonpack/b_tank_bg_tier{:02}.png", tank.tier));
    kit::overlay(frame, fmt::format("ui_nonpack/b_tank_{:04}.png", tank.class_));
    return {frame, tank.text1_id, tank.text2_id};
}

Subject describe(const ItemTemplate& item) {
    return {TeamUIManager::getEquipItemSpriteInven(item.id), item.text1_id, item.text3_id};
}

Subject describe(const BuffTemplate& buff) {
    return {kit::sprite(kit::uiFile(buff.buff_icon)), buff.text1_id, buff.text2_id};
}

Subject describe(const SkillTemplate& skill) {
    return {makeIcon(skill.icon), skill.text1_id, skill.text2_id};
}

Subject describe(const SkillDisplayTemplate& skill) {
    return {makeIcon(skill.icon_filename), skill.text1_id, skill.text2_id};
}

Subject findSubject(int id) {
    // Generic, so that overload resolution picks the describe() for the row's type; a missing row
    // gives an empty Subject.
    const auto of = [](const auto* row) { return row ? describe(*row) : Subject{}; };
    switch (TemplateType{TemplateManager::getCategoryByTemplateID(id)}) {
        case TemplateType::Character: return of(templates().findCharacterTemplate(id));
        case TemplateType::Tank: return of(templates().findTankTemplate(id));
        case TemplateType::Item: return of(templates().findItemTemplate(id));
        case TemplateType::Buff: return of(templates().findBuffTemplate(id));
        case TemplateType::Skill: return of(templates().findSkillTemplate(id));
        case TemplateType::SkillDisplay: return of(templates().findSkillDisplayTemplate(id));
        default: return {};
    }
}

void replaceIcon(Node& holder, Node* icon) {
    // The holder is kept and reused, so the last subject's icon has to go before the new one
    // comes.
    holder.removeAllChildren();
    holder.addChild(icon);
}

void placeAwayFrom(Node& card, Vec2 touch) {
    constexpr float kFromCenter = 128;
    const float center = winSize().width / 2;
    // On a screen 480 wide the centre is 240: a touch at x = 300 puts the card at 112, one at 100
    // puts it at 368. A touch exactly on the centre counts as left.
    card.setPosition(touch.x > center ? center - kFromCenter : center + kFromCenter, touch.y);
}

void showAwayFrom(Node& card, Vec2 touch) {
    placeAwayFrom(card, touch);
    card.setVisible(true);
}

// Every part of a card is found by its tag, in front of the frame.
constexpr int kPartZ = 5;
enum PlainTag { kIconTag, kNameTag, kTypeTag, kDescriptionTag, kTimeTag, kExtraTag };
// A row's tags are these bases plus its index, and its icon has the bare index: row 2 uses 2, 12,
// 22 and 32. The ranges stay apart for up to ten rows.
constexpr int kRowNameTag = 10;
constexpr int kRowTypeTag = 20;
constexpr int kRowDescriptionTag = 30;

template <class Part>
Part* tagged(Part* part, int tag) {
    part->setTag(tag);
    return part;
}

Label* addLabel(Node* card, const kit::Text& text, int tag, kit::LabelStyle style) {
    // Replaces whatever z the caller's style has, so the text lies in front of the frame.
    style.z = kPartZ;
    return tagged(kit::label(card, text, style), tag);
}

Label* addName(Node* card, Vec2 at, int tag) {
    return addLabel(card, "", tag, {.at = at, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
}

Label* addHidden(Node* card, const kit::Text& text, int tag, const kit::LabelStyle& style) {
    Label* made = addLabel(card, text, tag, style);
    made->setVisible(false);
    return made;
}

void placeHidden(Node& card) {
    card.setPosition(200, 100);
    card.setVisible(false);
}

}  // namespace

TooltipCard::TooltipCard() : NineSlice(kit::sprite(kTooltipImage)) {
    setContentSize({210, 70});
    placeHidden(*this);
    m_icon = tagged(kit::group(this, {30, 38}, kPartZ), kIconTag);
    m_name = addName(this, {60, 55}, kNameTag);
    addHidden(this, "Type", kTypeTag, {.at = {194, 55}, .size = 8, .color = palette::kGrey, .anchor = anchor::kRight});
    m_description =
        addLabel(this, "", kDescriptionTag, {.at = {60, 45}, .size = 9, .anchor = anchor::kTopLeft, .box = {143, 60}});
    m_time = addHidden(this, "Time", kTimeTag,
                       {.at = {60, 22}, .size = 8, .color = palette::kGrey, .anchor = anchor::kTopLeft});
    m_owned = addHidden(this, "", kExtraTag,
                        {.at = {60, 12}, .size = 8, .color = palette::kGold, .anchor = anchor::kTopLeft});
}

void TooltipCard::show(int templateId, Vec2 touch) {
    const Subject subject = findSubject(templateId);
    replaceIcon(*m_icon, subject.icon);
    m_name->setText(formatText(subject.name));
    m_description->setText(formatText(subject.description));
    // Only a buff has a time; the overload for buffs turns this line on again after calling here.
    m_time->setVisible(false);

    const ItemTemplate* item = templates().findItemTemplate(templateId);
    // The count appears just for consumables of one class; the first test covers ids that have no
    // item row.
    m_owned->setVisible(item && item->isConsumeItemType() && item->class_ == kCountedItemClass);
    if (m_owned->isVisible()) {
        m_owned->setText(formatText(kOwnedCount, ItemDataManager::sharedItemDataManager()->getItemCount(templateId)));
    }
    showAwayFrom(*this, touch);
}

void TooltipCard::show(const BuffData& buff, Vec2 touch) {
    const BuffTemplate* row = templates().findBuffTemplate(buff.templateId);
    // A buff without a row moves the card but leaves its content and visibility as they were.
    if (!row) return placeAwayFrom(*this, touch);
    // Has to come first: it writes the plain description and hides the time, and the lines below
    // may replace both.
    show(row->id, touch);

    const auto* events = EventManager::sharedEventManager();
    // The texts of these two classes take the event's bonus rate as an argument, so they are
    // formatted a second time with it.
    if (row->class_ == kExpEventClass) m_description->setText(formatText(row->text2_id, events->getRateBonusExpHero()));
    if (row->class_ == kGoldEventClass) m_description->setText(formatText(row->text2_id, events->getRateBonusGold()));

    const double timeLeft = buff.endTime - GameDataManager::sharedGameDataManager()->getServerTime();
    m_time->setVisible(timeLeft > 0);
    if (timeLeft > 0) m_time->setText(Util::getTimeString(timeLeft) + " " + formatText(kTimeLeft));
}

DynamicTooltipCard::DynamicTooltipCard() : NineSlice(kit::sprite(kTooltipImage)) {
    placeHidden(*this);
    for (int k = 0; k < std::ssize(m_rows); ++k) {
        Row& row = m_rows[k];
        row.icon = tagged(kit::group(this, {11, 0}, kPartZ), k);
        row.name = addName(this, {58, 0}, kRowNameTag + k);
        row.type = addHidden(this, "Type", kRowTypeTag + k,
                             {.at = {0, 0}, .size = 8, .color = palette::kGrey, .anchor = anchor::kLeft});
        row.description =
            addLabel(this, "", kRowDescriptionTag + k, {.at = {58, 0}, .size = 9, .anchor = anchor::kTopLeft});
        // The text wraps at this width, so its height varies, and show() builds the layout on that
        // height.
        row.description->setMaxLineWidth(134);
    }
}

void DynamicTooltipCard::show(std::span<const int> templateIds, Vec2 touch) {
    constexpr float kGap = 18;
    constexpr float kNameHeight = 10;
    // Reads the height of the description as it stands, so the result is right only after the
    // row's text has been set.
    const auto heightOf = [](const Row& row) { return kNameHeight + row.description->getContentHeight() + kGap; };

    placeAwayFrom(*this, touch);
    for (const Row& row : m_rows) {
        row.icon->removeAllChildren();
        // Rows beyond the new count would otherwise keep showing the texts of the last call.
        for (Node* part : {row.name, row.type, row.description}) part->setVisible(false);
    }
    // Ids beyond the number of rows are dropped; with no ids the card's own visibility is left as
    // it was.
    const std::size_t count = std::min(templateIds.size(), m_rows.size());
    if (count == 0) return;

    float height = kGap;
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = m_rows[i];
        const Subject subject = findSubject(templateIds[i]);
        if (i == 0) row.icon->addChild(subject.icon);
        row.name->setText(formatText(subject.name));
        row.description->setText(formatText(subject.description));
        row.name->setVisible(true);
        row.description->setVisible(true);
        height += heightOf(row);
    }

    setContentSize({204, height});
    m_rows[0].icon->setPosition(30, height - 34);
    // A second pass, because y is counted from the bottom and the full height has to be known
    // first. With descriptions 20 and 30 high the card is 18 + 48 + 58 = 124, the names stand at
    // 106 and 58, and the last description ends at 18, which leaves one gap below it.
    for (float y = height - kGap; const Row& row : std::span(m_rows).first(count)) {
        row.name->setPosition(58, y);
        row.description->setPosition(58, y - kNameHeight);
        y -= heightOf(row);
    }
    setVisible(true);
}
