/*
 * Shows the failure message with a single button that marks the box as deleted and then changes to
 * the title scene, logging the popup type at both ends.
 */
#include "ui/boxes/PopupNetworkErrorFailWindow.h"

#include "engine/core/Log.h"
#include "ui/kit/Prompts.h"

void PopupNetworkErrorFailWindow::initWindow() {
    PopupBaseWindow::initWindow();
    engine::log("[PopupNetworkErrorFailWindow::initWindow] m_type : {}", static_cast<int>(m_type));
    addMessage(15, 120);
    addOnlyButton([this] { onClose(); });
}

void PopupNetworkErrorFailWindow::onClose() {
    engine::log("[PopupNetworkErrorFailWindow::onClose] m_type : {}", static_cast<int>(m_type));
    setDeleted(true);
    kit::goTo(SceneType::Title);
}
