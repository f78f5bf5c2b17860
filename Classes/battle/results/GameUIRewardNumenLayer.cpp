/*
 * Shows the numen won in the temple for three seconds and then hands over to the temple's result
 * screen. If there is nothing to show, the handover is scheduled without a delay. Showing a numen
 * also selects it and asks the server to save the deck.
 */
#include "battle/results/GameUIRewardNumenLayer.h"

#include "battle/hud/GameUILayer.h"
#include "data/items/ItemData.h"
#include "data/items/ItemDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

constexpr TextId kNumenWon{71006};
constexpr float kShowSeconds = 3;

}  // namespace

void GameUIRewardNumenLayer::initLayer(GameUILayer* hud) {
    scheduleOnce(present(hud->getResultData().rewardNumenId) ? kShowSeconds : 0, [this, hud] {
        // Marked before the HUD is called, so isDelete() is already true while the next layer is
        // being built.
        m_delete = true;
        hud->createResultLayer(ResultType::Temple);
    });
}

bool GameUIRewardNumenLayer::present(int characterId) {
    const CharacterTemplate* row = TemplateManager::sharedTemplateManager()->findCharacterTemplate(characterId);
    const ItemDataPtr owned = ItemDataManager::sharedItemDataManager()->getItemDataByTemplateID(characterId);
    // Both lookups are tested before anything is drawn, selected or sent.
    if (!check(row, "캐릭터 템플릿 없으면 절대 안된다.!!") || !owned) return false;
    ItemDataManager::sharedItemDataManager()->setSelectedNumenItemData(owned->m_uniqueId);
    NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, false);

    const Vec2 feet{winSize().width / 2, 70};
    kit::label(this, formatText(kNumenWon, formatText(row->text1_id)),
               {.at = {feet.x, 280}, .size = 32, .color = palette::kGold});
    auto* numen = addChild(make<UnitFigure>(characterId), 2);
    numen->setPosition(feet);
    // The caption alone still gets its three seconds; the glow below needs the unit's height.
    if (!numen->getUnit()) return true;
    kit::rewardGlow(this, {.at = feet + Vec2{0, numen->getUnitHeight() / 2}, .scale = 3, .z = 1});
    if (row->isFreyr()) addChild(make<UnitFigure>(row->summon_wave_id), 1)->setPosition(feet + Vec2{40, 0});
    return true;
}
