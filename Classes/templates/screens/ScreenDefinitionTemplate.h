// The advice buttons of a screen: one that is always there, and one that is shown until it has been used.
#pragma once

#include "templates/TemplateRecord.h"

struct ScreenDefinitionTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    bool always_advice_check = key("always_advice_check");
    int always_advice_id = key("always_advice_id");
    TextId always_advice_text = key("always_advice_text");
    bool once_advice_check = key("once_advice_check");
    int once_advice_id = key("once_advice_id");
    std::string once_advice_img = key("once_advice_img");
    TextId once_advice_text = key("once_advice_text");
};

/// "type" is the scene type. In the battle scene "class" is the stage type and "kind" is 1 once the battle is lost.
struct SceneDefinitionTemplate : ScreenDefinitionTemplate {
    using ScreenDefinitionTemplate::ScreenDefinitionTemplate;
};

/// "type" is the popup type.
struct PopupDefinitionTemplate : ScreenDefinitionTemplate {
    using ScreenDefinitionTemplate::ScreenDefinitionTemplate;
};
