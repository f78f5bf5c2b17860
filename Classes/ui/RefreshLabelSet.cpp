/*
 * Asks the resource manager anew at each call, keeping no result between calls.
 */
#include "ui/RefreshLabelSet.h"

#include "data/player/ResourceManager.h"
#include "foundation/vocabulary/Palette.h"

void RefreshLabelSet::refresh() const {
    if (!label) return;
    label->setColor(ResourceManager::getInstance()->IsEnough(type, amount, false) ? color : palette::kRed);
}
