/*
 * Fits text into a box by lowering a font size one step at a time until a sample label fits, then
 * gives that size and the text to the real label.
 */
#include "engine/text/Label.h"
#include "foundation/Fonts.h"
#include "foundation/UtilString.h"

using namespace engine;

void UtilString::getAutoFontSize(const std::string& text, Size box, int& fontSize) {
    if (box.isEmpty()) return;
    for (; fontSize > 0; --fontSize) {
        const Label* sample = Label::create(text, kGameFont, static_cast<float>(fontSize));
        if (!sample || (sample->getContentWidth() <= box.width && sample->getContentHeight() <= box.height)) return;
    }
}

void UtilString::setAutoSizeString_notGlobal(Label* label, const std::string& text, Size box, int fontSize) {
    if (!label) return;
    // An empty box means no fitting: the label keeps the size it has, and fontSize goes unused.
    if (!box.isEmpty()) {
        getAutoFontSize(text, box, fontSize);
        label->setFontSize(static_cast<float>(fontSize));
    }
    label->setText(text);
}
