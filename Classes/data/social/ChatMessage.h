// Holds what the chat popup draws for one line, and how many rows it wraps to.
#pragma once

#include "engine/scene/Layer.h"

struct ChatMessage {
    void Init() {
        m_layer = engine::makeRef<engine::Layer>();
        m_lineCount = 1;
    }
    void addChild(engine::Node* node, int z) { m_layer->addChild(node, z); }

    engine::RefPtr<engine::Layer> m_layer;
    int m_lineCount = 0;
};
