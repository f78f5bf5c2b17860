// A notice with one button. Its popup type says what follows; the plain one, `Message`, just closes.
#pragma once

#include "ui/boxes/MessageBox.h"

class PopupOkWindow : public MessageBox {
public:
    void initWindow() override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    void onClose();
};
