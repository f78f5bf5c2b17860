// The engine's fixture with what the journeys through its controls and services add: a finger that stays down, and
// waiting for the network.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "support/EngineTest.h"

class WidgetsJourney : public EngineTest {
protected:
    WidgetsJourney();

    /// Adds the node to the scene.
    template <class T>
    static T* place(T* node, engine::Vec2 position) {
        scene()->addChild(node)->setPosition(position);
        return node;
    }

    /// A blank picture.
    static engine::Node* plate(engine::Size size = {40, 40});

    /// Puts the finger down and moves it in so many frames, without lifting it.
    static void slide(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    static void lift(engine::Vec2 point);

    /// Runs frames until no request or download is under way.
    static void awaitNetwork();

    /// The texts of the shown labels, from back to front.
    static std::vector<std::string> shownTexts();

    const std::filesystem::path folder;  // The writable one.
};
