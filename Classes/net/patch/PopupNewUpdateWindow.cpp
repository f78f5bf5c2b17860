#include "net/patch/PopupNewUpdateWindow.h"

#include <fmt/format.h>

#include "net/patch/AssetBundleManager.h"
#include "net/patch/VHHttpClient.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

namespace {

const PopupRow<PopupNewUpdateWindow> kRow{PopupType::NewUpdate};

constexpr TextId kTitle{100013};
constexpr TextId kMessage{100014};
constexpr TextId kNote{100015};
constexpr TextId kSizeNote{100016};
constexpr TextId kDownload{100017};

constexpr kit::ButtonLook kDownloadButton =
    kit::confirmingLook("title/title_b_big_256px_positive_normal.png", "title/title_b_big_256px_tap.png", 14);

constexpr float kBytesPerMegabyte = 1024 * 1024;
constexpr float kSmallestSizeShown = 0.1f;

}  // namespace

void PopupNewUpdateWindow::initWindow() {
    PopupBaseWindow::initWindow();
    auto* panel = kit::image(this, "title/title_common_systempopup_bg.png");
    kit::image(panel, "title/title_common_systempopup_paper.png", {170, 132});
    kit::image(panel, "title/title_generalpopup_title.png", {170, 237});
    kit::label(panel, kTitle, {.at = {170, 247}, .size = 22, .color = palette::kGold});
    kit::label(panel, kMessage, {.at = {170, 176}, .size = 15, .color = palette::kDarkBrown});
    kit::label(panel, kNote, {.at = {170, 138}, .size = 9, .color = palette::kBrown});

    auto* box = kit::image(panel, "title/title_multi_battleinfo_myinfo_dday_bg.png", {170, 121});
    kit::label(box, fmt::format("{:.1f}MB", std::max(getupdateDataSize(), kSmallestSizeShown)),
               {.at = box->getContentCenter(), .size = 15, .color = palette::kGold});
    kit::label(panel, kSizeNote, {.at = {170, 81}, .size = 9, .color = palette::kBrown});
    kit::button(panel, kDownloadButton, kDownload, {170, 28}, [this] { onClose(); });
}

float PopupNewUpdateWindow::getupdateDataSize() {
    const VHHttpClient* check = VHHttpClient::getInstance();
    const std::string installed = AssetBundleManager::getInstance()->getPatchFileVersion();
    const std::string prefix = installed.substr(0, installed.rfind('.') + 1);
    const int installedNumber = engine::PackageDownloader::getVersionNumber(installed);
    if (installedNumber == 0 || prefix.empty() || check->getLastVersionNo() < installedNumber) {
        return static_cast<float>(check->getFileTotalSize()) / kBytesPerMegabyte;
    }

    double bytes = 0;
    const FilePatchInfo* list = check->getFilePatchInfo();
    for (int number = installedNumber + 1; list && number <= check->getLastVersionNo(); ++number) {
        if (const FilePatchData* package = list->getFilePatchData(prefix + std::to_string(number))) {
            bytes += package->fileSize;
        }
    }
    return static_cast<float>(bytes) / kBytesPerMegabyte;
}

void PopupNewUpdateWindow::onClose() {
    setDeleted(true);
    initAssetBundleManater();
}

void PopupNewUpdateWindow::initAssetBundleManater() {
    VHHttpClient::getInstance()->initAssetBundleManager();
}
