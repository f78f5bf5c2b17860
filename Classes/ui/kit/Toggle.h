// A kit button with an off and an on picture. A tap switches it before the handler runs. While held it may show an
// overlay over whichever picture is up.
#pragma once

#include "ui/kit/Button.h"

namespace kit {

class Toggle : public Button {
public:
    using ToggleHandler = engine::Handler<Toggle>;

    Toggle(engine::Node* off, engine::Node* on, ToggleHandler onSwitched = {}, std::string_view overlay = {});

    /// Does not run the handler.
    void setOn(bool on);
    bool isOn() const { return getPicture(true)->isVisible(); }
    engine::Node* getPicture(bool on) const { return on ? m_on : m_off; }

protected:
    void onTouch(engine::TouchEventType event, const engine::Touch& touch) override;

private:
    engine::Node* m_off;
    engine::Node* m_on;
    engine::Node* m_overlay = nullptr;
};

}  // namespace kit
