// The game's tuning constants: caps, prices, timers, opening stages and formula factors. Each field is filled by the
// last row of the global table that has the type code written beside it.
#pragma once

#include <array>
#include <span>
#include <type_traits>

#include "templates/GlobalData.h"

class GlobalTemplate {
public:
    /// A row of the table with the type code that chooses the field it fills.
    struct CodedRow {
        int type = 0;
        GlobalData row;
    };

private:
    std::span<const CodedRow> m_rows;  // Only while the fields are being initialised.

public:
    /// Without rows every constant is zero.
    GlobalTemplate() = default;
    /// The rows in file order.
    explicit GlobalTemplate(std::span<const CodedRow> rows);

    /// The price of another reward draw, and of keeping an arena win streak, the n-th time.
    int getRewardAgainRequireDia(int n) const;
    int getArenaMaintainCash(int n) const;

    // Growth
    int m_maxUnitLevel = integer(1);
    int m_maxTankLevel = integer(2);
    int m_maxTowerLevel = integer(3);
    int m_maxUnitEnchant = integer(4);
    int m_maxUnitTier = integer(5);
    int m_maxStage = integer(10);
    int m_maxItemEnchant = integer(2102);
    int m_maxUserLevel = integer(3001);
    int m_maxExpMaterialSlots = integer(5301);
    int m_transcendenceUnitLevel = integer(7313);  // Levels added by each step.
    int m_maxTranscendenceLevel = integer(7314);
    int m_maxTranscendenceUnitEnchant = integer(7315);

    // Resources. The times are the minutes that one takes to come back.
    int m_maxGold = integer(6);
    int m_maxDiamond = integer(7);
    int m_maxHeart = integer(8);
    int m_maxKey = integer(9);
    int m_maxBattlePoint = integer(1031);
    int m_maxHonorPoint = integer(2014);
    int m_maxNumenItemCount = integer(62);
    int m_heartTime = integer(22);
    int m_battlePointTime = integer(1033);
    int m_arenaTicketTime = integer(1059);
    int m_dailyResetTime = integer(7057);  // Hours.

    // Inventories
    int m_itemInvenBaseSize = integer(3003);
    int m_maxItemInvenSize = integer(2011);
    int m_itemInvenExtendStep = integer(2017);
    int m_itemInvenExtendCost = integer(2013);
    int m_itemInvenExtendCostCid = scalingRow(2013);
    int m_unitInvenBaseSize = integer(3004);
    int m_maxUnitInvenSize = integer(2012);
    int m_unitInvenExtendStep = integer(3005);
    int m_unitInvenExtendCost = integer(2015);
    int m_unitInvenExtendCostCid = scalingRow(2015);
    int m_spaceDefault = integer(1001);
    int m_spaceUpgrade = integer(1002);

    // Battle rules
    float m_feverTime = whole(301);
    int m_feverMax = integer(302);
    float m_unitCooltime = real(401);
    std::array<int, 7> m_defaultSummonOrder = entries<int, 7>(511);
    std::array<int, 8> m_requireEnergy = entries<int, 8>(4001, 1);  // By hero class.
    int m_chargeEnergyCost = integer(601);
    int m_chargeEnergyAmount = integer(602);
    int m_chargeEnergyCooltime = integer(603);
    float m_numenItemPrice = real(701);
    float m_cannonAngleMin1 = real(702);  // The portal's cannon, by chapter.
    float m_cannonAngleMax1 = real(703);
    float m_cannonAngleMin4 = real(708);
    float m_cannonAngleMax4 = real(709);
    float m_cannonAngleMin6 = real(712);
    float m_cannonAngleMax6 = real(713);
    int m_tankImpactTime = integer(3102);  // Seconds before auto battle uses a ready skill.
    float m_autoBattleDelay = real(3103);
    float m_readyTime = real(7200);  // Extra seconds of a temple battle's intro.
    float m_waveStartTime = real(7201);
    int m_einherjarBerserkerCount = integer(10000);  // A full gauge.

    // The damage and combat power formulas
    float m_damageRate1 = real(6101);  // The floor of a hit, as a share of the attack,
    float m_damageRate2 = real(6102);  // and the least
    float m_damageRate3 = real(6103);  // and most that a hit below it does.
    float m_powRate1 = real(6104);     // Weighs attack power,
    float m_powRate2 = real(6105);     // move speed,
    float m_powRate3 = real(6106);     // range,
    float m_powRate4 = real(6107);     // attack speed
    float m_powRate5 = real(6108);     // and critical hits.

    // Presentation
    float m_damageNumberInterval = real(54);
    int m_maxDamageNumbers = integer(55);
    int m_autoScrollDelay = integer(3101);
    double m_expPercentTime = number(3104);  // Seconds between the gauges and the roulette.
    float m_resistTextInterval = real(3201);
    int m_expAniDivisor = integer(5302);
    float m_hitBrightTime = real(5601);
    float m_unitGuideTime = real(7055);
    int m_creditsSpeed = integer(7300);
    float m_scenarioTextTime = real(7304);
    float m_adviceButtonTime = real(7305);
    float m_balloonInterval = real(7306);
    float m_worldMapScrollValue = real(7307);  // The pull that changes chapter.
    int m_villageEventType = integer(7308);    // The village skin.

    // What opens when
    int m_dayBossOpenStage = integer(1019);
    int m_worldBossOpenStage = integer(1020);
    int m_chapterBossOpenStage = integer(1021);
    int m_arenaOpenStage = integer(1022);
    std::array<int, 7> m_templeUnlockStage = entries<int, 7>(6201, 1);  // By temple class.
    int m_integratedRewardOpenStage1 = integer(6310);                   // Attendance.
    int m_integratedRewardOpenStage2 = integer(6514);                   // Level-up and tree rewards.
    int m_multiOpenStage = integer(6401);                               // The village lobby.
    int m_manufactureOpenStage = integer(6402);
    int m_villageNpcOpenStage1 = integer(6403);  // The rich king.
    int m_villageNpcOpenStage2 = integer(6404);  // The jeweller.
    int m_villageNpcOpenStage3 = integer(6406);  // The magic shop.
    int m_villageTreeOpenStage = integer(6405);
    int m_multiGateOpenStage = integer(6509);
    int m_sceneEnterOpenStage = integer(6515);
    int m_specialPackageOpenStage = integer(6518);
    int m_limitedPackageOpenStage = integer(6519);
    int m_autoBattleOpenStage = integer(6700);
    int m_warfareOpenStage = integer(7005);
    int m_continueBattleOpenLevel = integer(7206);
    std::array<int, 4> m_partyOpenLevel = entries<int, 4>(7311, 2);  // By party.

    // Arena, bosses and temple
    int m_arenaMaintainCash = integer(1045);
    int m_arenaMaintainCashCid = scalingRow(1045);
    float m_arenaTimeValue = real(1046);  // Seconds from the decision to the end.
    int m_arenaStageId = integer(1050);
    int m_arenaMatchingValue = integer(7040);  // The rematch price as shown.
    float m_arenaWaveStartTime = real(7202);   // The start delay of a temple battle.
    int m_rematchCount = integer(7001);        // The rematch price in gold.
    int m_worldBossPlayCount = integer(1048);
    int m_worldBossRewardGold1 = integer(7116);  // The base of the damage's logarithm,
    int m_worldBossRewardGold2 = integer(7117);  // its multiplier
    int m_worldBossRewardGold3 = integer(7118);  // and its cap.
    int m_templeClassCount = integer(15);
    int m_templeRechargeMaxCount = integer(7204);
    int m_sweepCost = integer(7205);  // Tickets.

    // Sieges
    int m_multiPlunderPercentage = integer(1006);
    float m_multiTankSpeed = whole(1007);
    float m_multiTankStopOffset = whole(1008);
    float m_multiFrontWidth = whole(1009);
    float m_multiUnitGuardianCooltime = whole(1010);
    int m_commandCenterValue = integer(1012);  // The stage id of the player's base.
    int m_multiStandbyTime = integer(7000);
    float m_multiPlayTime = real(7002);
    float m_multiUnitCooltime = real(7003);
    int m_warfarePlayCount = integer(7006);
    int m_warfareBadgeCount = integer(7007);  // Hours between resets of the plays.
    int m_changeScore1 = integer(7013);       // Base,
    int m_changeScore2 = integer(7014);       // least
    int m_changeScore3 = integer(7015);       // and most.
    float m_multiArrowInterval = real(7021);  // Seconds before the first defender.
    int m_warfareScoreStep = integer(7022);   // Points from which ranks go by percentile,
    int m_warfareScoreBase = integer(7023);   // and by place.
    float m_partyDeckValue1 = real(7028);     // Seconds before a drag starts.
    float m_siegeDeckValue2 = real(7039);     // Seconds between scroll steps.
    float m_autoDeckValue = real(7044);       // Seconds before a drag starts.
    float m_multiUnitCooltimeMax = real(7045);
    int m_multiDeckSize1 = integer(7046);     // Cards dealt at the start,
    int m_multiDeckRefresh1 = integer(7047);  // the most in the bar,
    float m_multiLayerValue1 = real(7048);    // seconds to draw one.
    float m_multiAutoBattleDelay1 = real(7049);
    float m_multiUnitCooltime2 = real(7050);  // This and the next four are for the guild raid.
    int m_multiDeckSize2 = integer(7051);
    int m_multiDeckRefresh2 = integer(7052);
    float m_multiLayerValue2 = real(7053);
    float m_multiAutoBattleDelay2 = real(7054);
    int m_multiRewardValue = integer(7059);                                        // The stage id of a siege battle.
    std::array<float, 8> m_multiUnitCooltimeByClass = entries<float, 8>(7071, 1);  // By hero class, as is the next.
    std::array<float, 8> m_multiTowerWave = entries<float, 8>(7078, 1);

    // Mail, friends, chat and guilds
    int m_maxMailCount = integer(53);
    int m_maxFriendPresent = integer(1035);
    int m_maxFriendCount = integer(1036);
    int m_maxChatChannel = integer(5901);
    int m_chatPreviewTime = integer(5910);
    float m_chatBlockWindow = real(5912);
    int m_chatBlockCount = integer(5913);
    float m_chatBlockTime = real(5914);
    int m_guildCreateLevel = integer(5001);
    int m_guildCreateCost = integer(5002);
    int m_guildRaidPlayCount = integer(5006);
    int m_guildRaidRechargeCost = integer(5008);
    int m_guildRaidRechargeCount = integer(5009);
    int m_guildRaidShownCount = integer(5010);

    // Rewards
    int m_rewardAgainRequireDia = integer(5201);
    int m_rewardAgainRequireDiaCid = scalingRow(5201);
    int m_dailyMissionCount = integer(6001);  // The highest achievement group.
    float m_vipBonusExpChangeTime = real(6413);
    float m_vipBonusExpFullTime = real(6414);
    int m_integratedRewardMaxCount1 = integer(6415);  // The jeweller's boxes.
    int m_integratedRewardMaxCount2 = integer(6422);  // The rich king's plays.
    int m_platformTankId = integer(7309);

    // Shops
    int m_buyDiamond = integer(101);
    int m_buyResourceCost1 = integer(901);       // The shop row of hearts,
    int m_buyResourceCost2 = integer(902);       // of battle points
    int m_buyResourceCost3 = integer(903);       // and of arena points.
    int m_actingPowerBuyCount = integer(7102);   // Hearts and battle points.
    int m_actingPowerBuyCount2 = integer(7203);  // Arena points.
    int m_magicShopResetTime = integer(7056);    // Hours.
    int m_magicShopRefreshCost = integer(7105);
    int m_magicShopRefreshCostCid = scalingRow(7105);
    int m_magicShopRefreshCount = integer(7107);
    int m_vipMagicShopRefreshCost = integer(7106);
    int m_vipMagicShopRefreshCostCid = scalingRow(7106);
    int m_vipMagicShopRefreshCount = integer(7108);
    int m_monthlyTicketValue = integer(7112);    // Its shop row.
    int m_packagePurchaseValue = integer(7113);  // The monthly ticket's buff.
    int m_vipOpen = integer(7115);
    int m_limitedPackageValue = integer(7119);

    // On unless a row, or a store's review of the game, turns them off.
    bool m_enableEvent = true;
    bool m_enableLimitedPackage = true;
    bool m_enableSpecialPackage = true;

private:
    const GlobalData& lastRow(int code) const;
    double number(int code) const;
    int integer(int code) const;
    int scalingRow(int code) const;
    float real(int code) const { return static_cast<float>(number(code)); }
    float whole(int code) const { return static_cast<float>(integer(code)); }

    /// Consecutive codes in the entries from `firstEntry` on.
    template <class Value, std::size_t Count>
    std::array<Value, Count> entries(int code, std::size_t firstEntry = 0) const {
        std::array<Value, Count> values{};
        for (std::size_t entry = firstEntry; entry < Count; ++entry, ++code) {
            if constexpr (std::is_integral_v<Value>) {
                values[entry] = integer(code);
            } else {
                values[entry] = real(code);
            }
        }
        return values;
    }
};
