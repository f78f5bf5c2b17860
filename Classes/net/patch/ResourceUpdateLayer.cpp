#include "net/patch/ResourceUpdateLayer.h"

#include "data/Lookup.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "net/patch/AssetBundleManager.h"
#include "templates/TemplateManager.h"
#include "templates/screens/InfoGraphicTemplate.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

// An information picture's "type".
constexpr int kForEveryone = 0;
constexpr int kForFirstDownload = 1;
constexpr int kForLaterDownloads = 2;

constexpr float kFadeSeconds = 1;
constexpr float kShownSeconds = 5;

}  // namespace

void ResourceUpdateLayer::initialize() {
    const bool first = AssetBundleManager::getInstance()->getPatchFileVersion() == "1.1.1";
    for (const auto& [id, row] : TemplateManager::sharedTemplateManager()->getInfoGraphicTemplates()) {
        if (row->type == kForEveryone || row->type == (first ? kForFirstDownload : kForLaterDownloads)) {
            m_pictures.push_back("title/" + row->graphic_filename);
        }
    }
    m_black = addChild(make<LayerColor>(Color4{0, 0, 0, 255}));
    m_running = true;
    createResourceUpdate();
}

void ResourceUpdateLayer::endResourceUpdate() {
    m_running = false;
    // An empty list, or a picture that could not be drawn, leaves no change to come that would hide the black.
    const bool picturesShown =
        std::ranges::any_of(getChildren(), [this](const Node* child) { return child != m_black; });
    if (!picturesShown) m_black->setVisible(false);
}

void ResourceUpdateLayer::updateResourceUpdate(int index, int tag) {
    const std::string* file = elementAt(m_pictures, index);
    if (!file || !m_running) return;
    auto* picture = kit::image(this, *file, winSize().center());
    if (!picture) return;  // A row of a downloaded table may name a picture that no package brought.
    picture->setTag(tag);
    picture->setOpacity(0);
    picture->runAction(
        act::sequence(act::fadeIn(kFadeSeconds), act::call([this, picture] { onCallFuncFadeIn(picture); })));
    m_index = (index + 1) % static_cast<int>(m_pictures.size());
}

void ResourceUpdateLayer::onCallFuncFadeIn(Node* picture) {
    picture->scheduleOnce(kShownSeconds, [this, picture] { onCallFuncDelayTime(picture); });
}

void ResourceUpdateLayer::onCallFuncDelayTime(Node* picture) {
    picture->runAction(
        act::sequence(act::fadeOut(kFadeSeconds), act::call([this, picture] { onCallFuncFadeOut(picture); })));
    updateResourceUpdate(m_index, picture->getTag() == 0 ? 1 : 0);
    m_black->setVisible(m_running);
}
