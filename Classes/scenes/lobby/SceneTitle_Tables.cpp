// The title's loading of the data tables, under a bar and a tip.
#include <fmt/format.h>

#include "data/marks/NewObjectManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "net/patch/AssetBundleManager.h"
#include "scenes/lobby/SceneTitle.h"
#include "scenes/lobby/title/TitleProgressBar.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateReader.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr int kFirstTip = 100100;
constexpr int kTipCount = 100;

bool wasPatched() {
    return AssetBundleManager::getInstance()->isPatch();
}

}  // namespace

// Coming from the logo, or after a patch, the tables are read. On any other return to the title
// those in memory are kept and the servers are asked for at once.
void SceneTitle::loadData() {
    const bool isFreshStart = SceneManager::sharedSceneManager()->getPreSceneType() == SceneType::Logo;
    if (!isFreshStart && !wasPatched()) return requestServerList();
    initLoadTemplateAsync(true);
    NewObjectManager::sharedInstance()->Init();
    m_bDataLoadStarted = true;
}

// Releases each group of tables before queueing it again. The bar is made first, because the
// callbacks write to it and because its tip can then be drawn while the earlier texts are still
// loaded.
void SceneTitle::initLoadTemplateAsync(bool reload) {
    log("[SceneTitle::initLoadTemplateAsync]");
    createLoadTemplateAsyncProgressBar();
    m_loadedCount = m_totalCount = 0;
    m_bTextReloading = false;

    auto* templates = TemplateManager::sharedTemplateManager();
    // The texts are read again only after a patch, whereas the global and infographic tables are
    // read on any reload.
    if (reload && wasPatched()) {
        templates->releaseTextTemplate();
        templates->releaseTextErrorTemplate();
        queueTable(TemplateType::Text);
        m_bTextReloading = true;
        queueTable(TemplateType::ErrorText);
    }
    if (reload) {
        templates->releaseGlobalTemplate();
        templates->releaseInfoGraphicTemplate();
        queueTable(TemplateType::Global);
        queueTable(TemplateType::InfoGraphic);
    }
    templates->releaseTemplates();
    for (const TemplateType type : TemplateReader::kWorkerTables) queueTable(type);
    refreshLoadTemplateAsyncProgressBar();
}

// The total is raised after the request, and loadTemplateCallBack takes equal counts for the end,
// so its callbacks must not run before the whole queue is filled.
void SceneTitle::queueTable(TemplateType type) {
    m_tableLoader.addLoadTemplateAsync(type, [this](TemplateType loaded) { loadTemplateCallBack(loaded); });
    ++m_totalCount;
}

// Counts one table in; the last one closes the loader, takes the bar away and leads on to the
// notices or the servers.
void SceneTitle::loadTemplateCallBack(TemplateType type) {
    ++m_loadedCount;
    log("[SceneTitle::loadTemplateCallBack] : type : {}({}/{})", static_cast<int>(type), m_loadedCount, m_totalCount);
    if (type == TemplateType::Text) m_bTextReloading = false;
    refreshLoadTemplateAsyncProgressBar();
    if (m_loadedCount < m_totalCount) return;

    m_tableLoader.waitForQuitLoadTemplateAsync();
    removeAndClear(m_progressBar);
    auto* popups = PopupManager::sharedPopupManager();
    // Unchecked notices come before the servers, and a failed check returns through refreshScene
    // as NoticeFetchFailed.
    if (popups->isCheckedNoticeInfo()) {
        requestServerList();
    } else {
        popups->checkNoticeInfo();
    }
}

// The ids may have gaps: one without a text falls back to the first tip. If that is empty too, the
// tip stays empty and the next refresh of the bar draws again.
void SceneTitle::drawTip() {
    int tip = kFirstTip + Util::getRandom(kTipCount);
    if (formatText(TextId{tip}).empty()) tip = kFirstTip;
    m_tipText = formatText(TextId{tip});
    log("[SceneTitle::createLoadTemplateAsyncProgressBar] textID : {}", tip);
}

void SceneTitle::createLoadTemplateAsyncProgressBar() {
    createProgressBar(75, 19);
    m_progressBar->addSubLabel();
    drawTip();
}

void SceneTitle::refreshLoadTemplateAsyncProgressBar() {
    // The texts are empty from their release until the table is filed again.
    if (m_tipText.empty() && !m_bTextReloading) drawTip();
    // The total must not be zero here, so the first call comes after the queueing. With 3 of 40
    // tables in, the fraction is 0.075 and the bar reads 7.50%.
    const float fraction = static_cast<float>(m_loadedCount) / static_cast<float>(m_totalCount);
    m_progressBar->setFraction(fraction);
    m_progressBar->setText(fmt::format("{} ({:.2f}%)", m_tipText, fraction * 100));
}
