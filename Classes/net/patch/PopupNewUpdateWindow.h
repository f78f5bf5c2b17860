// Tells the player how much has to be downloaded. Its one button starts the download.
#pragma once

#include "ui/PopupBaseWindow.h"

class PopupNewUpdateWindow : public PopupBaseWindow {
public:
    void initWindow() override;

    /// Megabytes.
    static float getupdateDataSize();

private:
    void onClose();
    void initAssetBundleManater();
    /// The packages unpack into the writable folder, which is searched already.
    void setAssetBundleSearchPath() {}
};
