// The records that screens park for one another in the CookieManager. A fresh record holds its reset values.
#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"

/// One acquired good, waiting for the acquisition popup.
struct C_BuyResultInfo {
    int type = 0;  // 1 a unit, 6 a resource, else the item's type.
    int classType = 0;
    int templateId = 0;
    int level = 0;
    int enchantLevel = 0;
    std::array<int, 3> extra{};
    int count = 0;
    bool fromResultList = false;
};

/// The order in which the result list is shown.
enum class GachaResultType { InOrder = 0, Shuffled = 1 };

/// What an information popup is to show. Most writers give only the unique id or the template id.
struct C_ItemInfo {
    std::string uniqueId;
    int kind = 0;  // For the attribute popup: 1 unit, 2 war machine, 3 tower, 4 item.
    int value = 0;
    int templateId = 0;
    int level = 0;
};

struct C_ItemBuyInfo {
    int type = 0;
    int classType = 0;
    int templateId = 0;
    int count = 0;
};

struct C_BuyState {
    std::array<int, 4> values{};
};

struct C_PlunderData {
    std::array<int, 3> values{};
};

struct C_UnlockStageInfo {
    bool unlocked = false;
    bool hasStage = false;
    int stage = 0;
};

struct C_GuildCreateInfo {
    std::string name;
    std::string introduction;
    int backgroundEmblemId = 0;
    int markEmblemId = 0;
    bool freeJoin = false;
};

/// The notice of a blocked account.
struct C_BlockInfo {
    int kind = 0;
    std::string heading;
    std::string buttonCaption;
    std::string message;
    std::string period;
};

/// The hero-piece altar as the player left it.
struct C_AltarInfo {
    static constexpr engine::Vec2 kNoOffset{1, 1};

    int tierTab = 0;
    bool ownedOnly = false;
    int selectedPieceItemId = -1;
    int panelMode = 0;
    engine::Vec2 gridOffset = kNoOffset;
    engine::Vec2 stageListOffset = kNoOffset;
};

/// What the player chose with a selection ticket.
struct C_SeriesSelectInfo {
    std::string ticketId;
    int seriesId = 0;
    int memberTemplateId = 0;  // 0 when the whole set is taken.
};

/// The page at which the advice book opens; -1 where none is chosen.
struct C_AdviceInfo {
    int topic = -1;
    int subtopic = -1;
    int page = -1;
};

struct C_PlatformLoginInfo {
    bool initSet = false;
    int type = 0;  // The platform code: 1 Google, 2 Facebook, 3 Naver.
    std::string platformId;
};

/// Another game account that the player is about to switch to, with its logins by platform code.
struct C_PlatformDataInfo_Change {
    std::string uuid;
    std::array<C_PlatformLoginInfo, 5> platformInfo{{{.type = 0}, {.type = 1}, {.type = 2}, {.type = 3}, {.type = 4}}};
};

/// Which push switch the player has just turned.
enum class OptionPushType { None = 0, PushOn = 1, PushOff = 2, NightPushOn = 3, NightPushOff = 4 };

enum class PartyEditType { None = -1, Parties = 0, ArenaDeck = 1 };
