/*
 * Routes touch events to virtual handlers and manages a window that a subclass supplies; until
 * then m_window is null and the window methods do nothing.
 */
#include "foundation/widgets/TooltipBase.h"

#include "engine/input/Listeners.h"
#include "engine/widgets/Menu.h"

using namespace engine;

TooltipBase::TooltipBase() {
    auto* touches = listen<AllTouchesListener>();
    // Binding a pointer to a virtual member still calls the subclass's override.
    touches->onBegan = std::bind_front(&TooltipBase::onTouchesBegan, this);
    touches->onMoved = std::bind_front(&TooltipBase::onTouchesMoved, this);
    touches->onEnded = std::bind_front(&TooltipBase::onTouchesEnded, this);
    touches->onCancelled = std::bind_front(&TooltipBase::onTouchesCancelled, this);
}

void TooltipBase::initTooltip() {
    removeAndClear(m_window);
}

void TooltipBase::disableWindow() {
    if (m_window) m_window->setEnabled(false);
}

void TooltipBase::enableWindow() {
    if (m_window) m_window->setEnabled(true);
}
