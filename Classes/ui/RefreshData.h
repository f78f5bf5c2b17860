// What may travel with a refresh code. The sender owns it, so a receiver reads it during its call and keeps nothing.
#pragma once

#include <string>
#include <utility>

#include "foundation/vocabulary/RefreshCode.h"

struct RefreshData {
    RefreshData() = default;
    explicit RefreshData(int value) : m_intValue(value) {}
    explicit RefreshData(float value) : m_floatValue(value) {}
    explicit RefreshData(std::string value) : m_stringValue(std::move(value)) {}

    int m_intValue = 0;
    float m_floatValue = 0;
    std::string m_stringValue;
};

/// Sends a code in the usual order: to the current screen, then to every open popup.
void broadcastRefresh(RefreshCode code, RefreshData* data = nullptr);
