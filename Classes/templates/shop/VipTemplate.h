// One VIP level: the diamonds bought that earn it, and its benefits.
#pragma once

#include "templates/TemplateRecord.h"

// Each field is filled by its own initializer, which looks up the column named in the string, so
// constructing the row through the inherited constructor reads the whole of it. The string is the
// link to the table: a member can be renamed freely, but its key has to stay as the table spells
// it. The initializers run in declaration order, after the base is built.
struct VipTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    TextId vip_name_text_id = key("vip_name_text_id");
    TextId vip_desc_text_id = key("vip_desc_text_id");
    std::string vip_icon_00 = key("vip_icon_00");
    int vip_effect_text_type = key("vip_effect_text_type");
    int buy_dia_min = key("buy_dia_min");
    int buy_dia_max = key("buy_dia_max");

    int daily_reward_mail_00 = key("daily_reward_mail_00");
    int mshop_vip_grade = key("mshop_vip_grade");
    int buff_id = key("buff_id");
    int add_bonus_gold = key("add_bonus_gold");
    int add_bonus_gold_max = key("add_bonus_gold_max");
    int add_bonus_dia = key("add_bonus_dia");
    int add_bonus_dia_max = key("add_bonus_dia_max");
    int bonus_exp_change_time = key("bonus_exp_change_time");
    int bonus_exp_full_time = key("bonus_exp_full_time");
    int mshop_normal_refresh = key("mshop_normal_refresh");
    int mshop_vip_refresh = key("mshop_vip_refresh");
    // Held as a double, so it can carry a fraction; a whole-number field such as guild_point_rate
    // cannot.
    double manufacture_resource_rate = key("manufacture_resource_rate");
    int add_buy_count_food = key("add_buy_count_food");
    int add_buy_count_battlepoint = key("add_buy_count_battlepoint");
    int add_warfare_playcount = key("add_warfare_playcount");
    int guild_point_rate = key("guild_point_rate");
    int add_buy_count_arenapoint = key("add_buy_count_arenapoint");
    int add_buy_count_dayboss = key("add_buy_count_dayboss");
    int add_buy_count_sanctuary = key("add_buy_count_sanctuary");
};
