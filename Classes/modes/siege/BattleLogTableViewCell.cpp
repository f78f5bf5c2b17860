/*
 * Draws one battle by emptying the cell and building its plate and labels again, so nothing of an
 * earlier battle remains.
 */
#include "modes/siege/BattleLogTableViewCell.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "modes/siege/SiegeLogSheet.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr TextId kWon{8103};
constexpr TextId kLost{8104};

}  // namespace

void BattleLogTableViewCell::refreshCell(int type, int index) {
    // Done before the lookup, so an index without a battle leaves an empty cell.
    removeAllChildren();
    const GameDataManager& player = *GameDataManager::sharedGameDataManager();
    // Only 0 reads the defences; each other value reads the attacks.
    const PlayLogData* battle = type == 0 ? player.getDefenseLogData(index) : player.getAttackLogData(index);
    if (!battle) return;
    auto* plate = kit::image(this, "invadeinfo_list_bg.png", {132, 58});
    kit::label(plate, battle->opponentName,
               {.at = {29, 16}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(
        plate, battle->win ? kWon : kLost,
        {.at = {141, 16}, .size = 8, .color = battle->win ? palette::kGold : palette::kRed, .anchor = anchor::kRight});
    kit::label(plate, SiegeLogSheet::signedAmount(battle->trophyChange),
               {.at = {250, 16}, .size = 11, .anchor = anchor::kRight});
}
