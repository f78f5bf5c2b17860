// An empty running scene with a finger and a clock driven by hand, for the tests of the engine's controls and services.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/scene/Scene.h"

class WidgetsJourney : public testing::Test {
protected:
    WidgetsJourney();
    ~WidgetsJourney() override;

    /// Adds the node to the scene.
    template <class T>
    T* place(T* node, engine::Vec2 position) {
        scene->addChild(node)->setPosition(position);
        return node;
    }

    /// A blank picture.
    static engine::Node* plate(engine::Size size = {40, 40});

    static void runFrames(int count = 1);
    /// Runs frames until no request or download is under way.
    static void awaitNetwork();

    static void tap(engine::Vec2 point);
    /// Puts the finger down and moves it in so many frames, without lifting it.
    static void drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    static void lift(engine::Vec2 point);

    /// The texts of the shown labels, from back to front.
    std::vector<std::string> shownTexts() const;

    std::filesystem::path folder;  // The writable one.
    engine::RefPtr<engine::Scene> scene;
};
