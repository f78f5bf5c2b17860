#include "support/WidgetsJourney.h"

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkActivity.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

using namespace engine;

WidgetsJourney::WidgetsJourney()
    : folder(std::filesystem::temp_directory_path() / fmt::format("vornhale-widgets-{}", getpid())),
      scene(makeRef<Scene>()) {
    std::filesystem::create_directories(folder);
    files::setWritablePath(folder.string());
    Font::get("common/font/NanumBarunGothicBold.otf");
    Director::get().runScene(scene);
}

WidgetsJourney::~WidgetsJourney() {
    scene.reset();
    Director::get().shutDown();
    std::filesystem::remove_all(folder);
}

Node* WidgetsJourney::plate(Size size) {
    return make<LayerColor>(kWhite, size);
}

void WidgetsJourney::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Director::get().advance(1.0f / 60);
}

void WidgetsJourney::awaitNetwork() {
    while (isNetworkBusy()) {
        ASSERT_TRUE(waitForNetwork());
        runFrames();
    }
}

void WidgetsJourney::tap(Vec2 point) {
    Input::get().touchBegan(point);
    lift(point);
}

void WidgetsJourney::drag(Vec2 from, Vec2 to, int frames) {
    Input::get().touchBegan(from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames();
        Input::get().touchMoved(from + (to - from) * frame / frames);
    }
}

void WidgetsJourney::lift(Vec2 point) {
    Input::get().touchEnded(point);
    runFrames();
}

std::vector<std::string> WidgetsJourney::shownTexts() const {
    std::vector<std::string> texts;
    scene->forEachInDrawingOrder([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (label && label->isShown()) texts.push_back(label->getText());
    });
    return texts;
}
