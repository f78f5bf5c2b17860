// The row of buff icons.
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "templates/BuffTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/frame/BuffRow.h"

using namespace engine;

namespace {

// Chooses the card by kind: a player's buff shows the player's own data, another buff outside the
// guild a plain tooltip, and a guild buff the guild's data. A guild buff shows nothing if the
// player has no guild data.
void showCardOf(const BuffTemplate& buff, Vec2 touch) {
    auto* scenes = SceneManager::sharedSceneManager();
    if (buff.is(BuffType::Buff)) {
        scenes->ShowBuffInfo(GameDataManager::sharedGameDataManager()->GetBuffData(buff.class_), touch);
    } else if (!buff.isGuildBuff()) {
        scenes->ShowToolTip(buff.id, touch);
    } else if (const GuildData* guild = GuildDataManager::sharedGuildDataManager()->getMyGuildData()) {
        BuffData entry = guild->getBuffData(buff.id);
        // A template id of 0 marks an entry the guild does not have. A bare entry with just the
        // buff's id takes its place, so the card still knows which buff it describes.
        if (entry.templateId == 0) entry = {.templateId = buff.id};
        scenes->ShowBuffInfo(entry, touch);
    }
}

bool isPopupOpen() {
    return !PopupManager::sharedPopupManager()->isEmpty();
}

}  // namespace

void SceneBase::createBuffIcon(int z) {
    removeMenuBuff();
    // Set before the checks below, so it is true even on a screen that has no row or when there
    // are no icons.
    m_buffIconShown = true;

    const bool inLobby = isLobby(m_sceneType);
    if (!inLobby && m_sceneType != SceneType::Game) return;
    // A lobby's row is placed from the window's centre and the battle's from the left edge. At a
    // width of 480 the lobby's starts at x 126.
    const Vec2 start = inLobby ? Vec2{m_winSize.width / 2 - 114, 282} : Vec2{20, 266};
    auto* row = make<BuffRow>(start, [this] { return m_sceneEnterStep == 0; });
    // A row without icons is not attached, and m_buffMenu stays null after the removal above.
    if (row->hasIcons()) m_buffMenu = addChild(row, z);
}

void SceneBase::showTouchedBuffInfo(const Touches& touches) {
    if (!m_buffMenu || isPopupOpen() || !GameDataManager::sharedGameDataManager()->getBuffVisible()) return;
    // Done before the search, so a touch beside the icons closes an open tooltip. The first touch
    // that meets an icon decides the card; the rest are ignored.
    SceneManager::sharedSceneManager()->hideToolTip();
    for (const Touch& touch : touches) {
        if (const BuffTemplate* buff = m_buffMenu->findBuffAt(touch.location)) return showCardOf(*buff, touch.location);
    }
}

void SceneBase::removeMenuBuff() {
    removeAndClear(m_buffMenu);
}
