// The rows of the message boxes' tables of what OK does, and the actions that differ only in a value.
#pragma once

#include <span>

#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Prompts.h"

namespace BoxActions {

struct Row {
    PopupType type;
    void (*action)();
};

/// False when the type has no row.
inline bool run(std::span<const Row> rows, PopupType type) {
    for (const Row& row : rows) {
        if (row.type != type) continue;
        row.action();
        return true;
    }
    return false;
}

template <SceneType Screen>
void goTo() {
    kit::goTo(Screen);
}

template <PopupType Popup>
void open() {
    kit::open(Popup);
}

template <RefreshCode Code>
void tellScreen() {
    SceneManager::sharedSceneManager()->RefreshScene(Code);
}

template <RefreshCode Code>
void tellPopups() {
    PopupManager::sharedPopupManager()->refreshPopup(Code);
}

template <RefreshCode Code>
void tellScreenThenPopups() {
    broadcastRefresh(Code);
}

template <RefreshCode Code>
void tellPopupsThenScreen() {
    tellPopups<Code>();
    tellScreen<Code>();
}

/// Does nothing on any other screen.
void checkResourcePatchOnTitle();

}  // namespace BoxActions
