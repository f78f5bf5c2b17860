// The title's panel on which a new player chooses a name. It takes taps while the screen under it takes none.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/kit/TapGate.h"

class VHEditBox;

namespace kit {
class Button;
}

class NicknamePanel : public engine::Node, public kit::TapGate {
public:
    /// `onAccepted` runs only for a name that may be used.
    NicknamePanel(std::function<void()> onAccepted, std::function<void()> onCancel);

    std::string getNickname() const;

    void setEnabled(bool enabled);
    bool acceptsTaps() const override { return m_bNicknameEnabled; }

    /// Offers OK only for a name of a fitting width. Called every frame.
    void checkStringLenth();

private:
    bool hasFinishedName() const;
    bool checkString() const;
    void setOkEnabled(bool enabled);
    void onEditBoxReturn();
    void onCheckNameOk();

    std::function<void()> m_onAccepted;
    VHEditBox* m_pNicknameEditBox;
    kit::Button* m_pNicknameOkMenu;
    bool m_bNicknameEnabled = true;
};
