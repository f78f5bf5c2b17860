// A question with two buttons. Its popup type says what OK does; Cancel, like any key, sends `QuestionCancelled`.
#pragma once

#include "ui/boxes/MessageBox.h"

class PopupOkCancelWindow : public MessageBox {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    bool isNeedConfirmText() const;
    float getMessageSize() const;
    void onOk();
    void onCancel();
    void onClose();
};
