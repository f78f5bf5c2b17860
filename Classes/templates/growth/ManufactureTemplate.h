// A recipe of the forge: its materials, its price and what can come of it.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct ManufactureTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    struct Material {
        int id;
        int count;
    };

    struct DisplayItem {
        int id;
        std::string img;
    };

    int tier = key("tier");
    std::string grade_img = key("grade_img");
    int material_item_category = key("material_item_category");
    ResourceType resource_type = key("resource_type");
    int resource_value = key("resource_value");
    int gain_item_id = key("gain_item_id");
    // n runs from 1 to 3 and is padded to two digits, so the first slot reads "material_item01_id"
    // and "material_item01_count". A slot without keys stays in the array with id 0 and count 0.
    std::array<Material, 3> materials = numbered<3>([this](int n) {
        return Material{key("material_item%02d_id", n), key("material_item%02d_count", n)};
    });
    std::array<DisplayItem, 7> display_items = numbered<7>([this](int n) {
        return DisplayItem{key("display_item_%02d_id", n), key("display_item_%02d_img", n)};
    });
    // The array's length sets how many keys are read: "text1_id" and "text2_id", here without
    // padding.
    std::array<TextId, 2> text_ids = keys("text%d_id");
};
