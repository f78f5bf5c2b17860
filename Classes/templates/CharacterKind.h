// What kind of unit a row describes. Every difference in behaviour between units is decided by one of these tests.
#pragma once

#include "templates/TemplateRecord.h"
#include "templates/UnitKinds.h"

struct CharacterKind : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int hero_book_type = key("hero_book_type");  // The series.

    UnitType unitType() const { return static_cast<UnitType>(type); }
    bool isHero(HeroClass hero) const { return isHumanType() && class_ == static_cast<int>(hero); }
    bool isUndead(int undeadClass) const { return isUndeadType() && class_ == undeadClass; }
    bool isBoss(BossClass boss) const { return isBossType() && class_ == static_cast<int>(boss); }
    bool isNpcClass(int npcClass) const { return isNpc() && class_ == npcClass; }
    bool isSeries(int code) const { return hero_book_type == code; }
    bool isSeries(HeroSeries series) const { return isSeries(static_cast<int>(series)); }
    bool isSeriesClass(int code, int unitClass) const { return isSeries(code) && class_ == unitClass; }

    bool isHumanType() const { return unitType() == UnitType::Human; }
    bool isUndeadType() const { return unitType() == UnitType::Undead; }
    bool isBossType() const { return unitType() == UnitType::Boss; }
    bool isNpc() const { return unitType() == UnitType::Npc; }
    bool isDropship() const { return unitType() == UnitType::Dropship; }
    bool isProtectGod() const { return unitType() == UnitType::ProtectGod; }

    // Heroes
    bool isWarrior() const { return isHero(HeroClass::Warrior); }
    bool isRogue() const { return isHero(HeroClass::Rogue); }
    bool isArcher() const { return isHero(HeroClass::Archer); }
    bool isDefender() const { return isHero(HeroClass::Defender); }
    bool isWizard() const { return isHero(HeroClass::Wizard); }
    bool isGolem() const { return isHero(HeroClass::Golem); }
    bool isWarlord() const { return isHero(HeroClass::Warlord); }

    bool isSnowSeries() const { return isSeries(HeroSeries::Snow); }
    bool isEinherjarSeries() const { return isSeries(HeroSeries::Einherjar); }
    bool isEinherjarBerserkerSeries() const { return isSeries(HeroSeries::EinherjarBerserker); }
    bool isRusalkaSeries() const { return isSeries(HeroSeries::Rusalka); }
    /// True for the whole snow series, whatever the class.
    bool isSnowWarlord() const { return isSnowSeries(); }

    bool isUltimateWarrior() const { return isWarrior() && isSeries(HeroSeries::Ultimate); }
    bool isUltimateRogue() const { return isRogue() && isSeries(HeroSeries::Ultimate); }
    bool isUltimateArcher() const { return isArcher() && isSeries(HeroSeries::Ultimate); }
    bool isUltimateDefender() const { return isDefender() && isSeries(HeroSeries::Ultimate); }
    bool isUltimateWizard() const { return isWizard() && isSeries(HeroSeries::Ultimate); }
    bool isUltimateGolem() const { return isGolem() && isSeries(HeroSeries::Ultimate); }
    bool isUltimateWarlord() const { return isWarlord() && isSeries(HeroSeries::Ultimate); }

    bool isBeastWarrior() const { return isWarrior() && isSeries(HeroSeries::Beast); }
    bool isBeastRogue() const { return isRogue() && isSeries(HeroSeries::Beast); }
    bool isBeastArcher() const { return isArcher() && isSeries(HeroSeries::Beast); }
    bool isBeastDefender() const { return isDefender() && isSeries(HeroSeries::Beast); }
    bool isBeastWizard() const { return isWizard() && isSeries(HeroSeries::Beast); }
    bool isBeastGolem() const { return isGolem() && isSeries(HeroSeries::Beast); }
    bool isBeastWarlord() const { return isWarlord() && isSeries(HeroSeries::Beast); }

    bool isDragonWarrior() const { return isWarrior() && isSeries(HeroSeries::Dragon); }
    bool isDragonRogue() const { return isRogue() && isSeries(HeroSeries::Dragon); }
    bool isDragonArcher() const { return isArcher() && isSeries(HeroSeries::Dragon); }
    bool isDragonDefender() const { return isDefender() && isSeries(HeroSeries::Dragon); }
    bool isDragonWizard() const { return isWizard() && isSeries(HeroSeries::Dragon); }
    bool isDragonGolem() const { return isGolem() && isSeries(HeroSeries::Dragon); }
    bool isDragonWarlord() const { return isWarlord() && isSeries(HeroSeries::Dragon); }

    bool isOrcWarrior() const { return isWarrior() && isSeries(HeroSeries::Orc); }
    bool isOrcRogue() const { return isRogue() && isSeries(HeroSeries::Orc); }
    bool isOrcArcher() const { return isArcher() && isSeries(HeroSeries::Orc); }
    bool isOrcDefender() const { return isDefender() && isSeries(HeroSeries::Orc); }
    bool isOrcWizard() const { return isWizard() && isSeries(HeroSeries::Orc); }
    bool isOrcGolem() const { return isGolem() && isSeries(HeroSeries::Orc); }
    bool isOrcWarlord() const { return isWarlord() && isSeries(HeroSeries::Orc); }

    bool isEinherjarWarrior() const { return isWarrior() && isEinherjarSeries(); }
    bool isEinherjarRogue() const { return isRogue() && isEinherjarSeries(); }
    bool isEinherjarArcher() const { return isArcher() && isEinherjarSeries(); }
    bool isEinherjarDefender() const { return isDefender() && isEinherjarSeries(); }
    bool isEinherjarWizard() const { return isWizard() && isEinherjarSeries(); }
    bool isEinherjarGolem() const { return isGolem() && isEinherjarSeries(); }
    bool isEinherjarWarlord() const { return isWarlord() && isEinherjarSeries(); }

    bool isEinherjarBerserkerWarrior() const { return isWarrior() && isEinherjarBerserkerSeries(); }
    bool isEinherjarBerserkerRogue() const { return isRogue() && isEinherjarBerserkerSeries(); }
    bool isEinherjarBerserkerArcher() const { return isArcher() && isEinherjarBerserkerSeries(); }
    bool isEinherjarBerserkerDefender() const { return isDefender() && isEinherjarBerserkerSeries(); }
    bool isEinherjarBerserkerWizard() const { return isWizard() && isEinherjarBerserkerSeries(); }
    bool isEinherjarBerserkerGolem() const { return isGolem() && isEinherjarBerserkerSeries(); }
    bool isEinherjarBerserkerWarlord() const { return isWarlord() && isEinherjarBerserkerSeries(); }

    bool isRusalkaWarrior() const { return isWarrior() && isRusalkaSeries(); }
    bool isRusalkaRogue() const { return isRogue() && isRusalkaSeries(); }
    bool isRusalkaArcher() const { return isArcher() && isRusalkaSeries(); }
    bool isRusalkaDefender() const { return isDefender() && isRusalkaSeries(); }
    bool isRusalkaWizard() const { return isWizard() && isRusalkaSeries(); }
    bool isRusalkaGolem() const { return isGolem() && isRusalkaSeries(); }
    bool isRusalkaWarlord() const { return isWarlord() && isRusalkaSeries(); }

    // The undead
    bool isSpecter() const { return isUndead(1); }
    bool isBanshee() const { return isUndead(2); }
    bool isSkeleton() const { return isUndead(3); }
    bool isGuardian() const { return isUndead(4); }
    bool isWitch() const { return isUndead(5); }
    bool isCyclops() const { return isUndead(6); }
    bool isDeathKnight() const { return isUndead(7); }
    bool isGargoyle() const { return isUndead(8); }
    bool isWraith() const { return isUndead(9); }
    bool isBomber() const { return isUndead(10); }
    bool isSpider() const { return isUndead(11); }
    bool isPlant() const { return isUndead(12); }
    bool isYeti() const { return isUndead(13); }
    bool isScorpionIce() const { return isUndead(14); }
    bool isFireSpider() const { return isUndead(15); }
    bool isSporePlant() const { return isUndead(16); }
    bool isFirePlant() const { return isUndead(17); }
    bool isFireScorpion() const { return isUndead(18); }
    bool isSpiritGold() const { return isUndead(20); }
    bool isSporeSpiderFire() const { return isUndead(21); }
    bool isSporeVana() const { return isUndead(22); }
    bool isSporeScorpionFire() const { return isUndead(23); }
    bool isCatapult() const { return isUndead(24); }
    bool isIceQueen() const { return isUndead(25); }
    bool isLavaBeholder() const { return isUndead(26); }
    bool isEnt() const { return isUndead(27); }
    bool isBee() const { return isUndead(28); }
    bool isLamia() const { return isUndead(29); }
    bool isSmilodon() const { return isUndead(30); }
    bool isDeathWorm() const { return isUndead(31); }
    bool isFireGolem() const { return isUndead(32); }
    bool isGoldDragon() const { return isUndead(33); }
    bool isBeastEagle() const { return isUndead(35); }
    bool isBeastTankWolf() const { return isUndead(36); }
    bool isParasite() const { return isUndead(37); }
    bool isSnowSpore() const { return isUndead(38); }
    bool isJjong() const { return isUndead(39); }
    bool isCannibalPlant() const { return isUndead(40); }

    bool isSpore() const { return isSporePlant() || isSporeSpiderFire() || isSporeVana() || isSporeScorpionFire(); }
    bool isFlyType() const { return isGargoyle() || isBomber() || isLavaBeholder() || isSpore() || isSnowSpore(); }

    // Variants of the undead
    bool isSpecterGold() const { return isSpecter() && kind == 5; }
    bool isSkeletonGold() const { return isSkeleton() && kind == 5; }
    bool isCyclopsGold() const { return isCyclops() && kind == 5; }
    bool isGargoyleDark() const { return isGargoyle() && kind == 3; }
    bool isGargoyleEvil() const { return isGargoyle() && kind == 4; }
    bool isWraithNormal() const { return isWraith() && kind == 1; }
    bool isWraithBlood() const { return isWraith() && kind == 2; }
    bool isWraithDark() const { return isWraith() && kind == 3; }
    bool isWraithEvil() const { return isWraith() && kind == 4; }
    bool isWraithGold() const { return isWraith() && kind == 5; }
    bool isBomberNormal() const { return isBomber() && kind == 1; }
    bool isBomberBlood() const { return isBomber() && kind == 2; }
    bool isBomberDark() const { return isBomber() && kind == 3; }
    bool isBomberEvil() const { return isBomber() && kind == 4; }
    bool isBomberGold() const { return isBomber() && kind == 5; }
    bool isSpiderSmall() const { return isSpider() && kind == 1; }
    bool isSpiderNormal() const { return isSpider() && kind == 2; }
    bool isFireSpiderSmall() const { return isFireSpider() && kind == 1; }
    bool isFireSpiderNormal() const { return isFireSpider() && kind == 2; }
    bool isYetiSmall() const { return isYeti() && kind == 1; }
    bool isYetiNormal() const { return isYeti() && kind == 2; }
    bool isScorpionIceSmall() const { return isScorpionIce() && kind == 1; }
    bool isScorpionIceNormal() const { return isScorpionIce() && kind == 2; }
    bool isFireScorpionSmall() const { return isFireScorpion() && kind == 1; }
    bool isFireScorpionNormal() const { return isFireScorpion() && kind == 2; }
    bool isPlantFix() const { return isPlant() && kind == 1; }
    bool isPlantMove() const { return isPlant() && kind == 2; }
    bool isFirePlantFix() const { return isFirePlant() && kind == 1; }
    bool isFirePlantMove() const { return isFirePlant() && kind == 2; }
    bool isCannibalPlantFix() const { return isCannibalPlant() && kind == 1; }
    bool isCannibalPlantMove() const { return isCannibalPlant() && kind == 2; }
    bool isSporePlantNormal() const { return isSporePlant() && kind == 1; }
    bool isSporePlantFire() const { return isSporePlant() && kind == 2; }
    bool isSporePlantCannibal() const { return isSporePlant() && kind == 3; }
    bool isSpiritGoldShort() const { return isSpiritGold() && kind == 1; }
    bool isSpiritGoldLong() const { return isSpiritGold() && kind == 2; }
    bool isCatapultNormal() const { return isCatapult() && kind == 1; }
    bool isCatapultSpiderWeb() const { return isCatapult() && kind == 2; }
    bool isCatapultSnowBall() const { return isCatapult() && kind == 3; }
    bool isCatapultIce() const { return isCatapult() && kind == 4; }
    bool isCatapultSpiderEgg() const { return isCatapult() && kind == 5; }
    bool isCatapultSpore() const { return isCatapult() && kind == 6; }
    bool isCatapultBomb() const { return isCatapult() && kind == 7; }
    bool isCatapultThunder() const { return isCatapult() && kind == 8; }

    // Bosses
    bool isBossGodType() const { return isBossType() && kind == 1; }
    bool isBigBossType() const { return isBossType() && kind == 2; }
    bool isWorldBossType() const { return isBossType() && kind == 3; }

    bool isPlantBig() const { return isBoss(BossClass::BigPlant); }
    bool isSpiderBig() const { return isBoss(BossClass::BigSpider); }
    bool isYetiBig() const { return isBoss(BossClass::BigYeti); }
    bool isScorpionIceBig() const { return isBoss(BossClass::BigIceScorpion); }
    bool isFireSpiderBig() const { return isBoss(BossClass::BigFireSpider); }
    bool isFirePlantBig() const { return isBoss(BossClass::BigFirePlant); }
    bool isFireScorpionBig() const { return isBoss(BossClass::BigFireScorpion); }
    bool isSpiritGoldBig() const { return isBoss(BossClass::BigGoldSpirit); }

    bool isTroll() const { return isBoss(BossClass::Troll); }
    bool isFreyja() const { return isBoss(BossClass::Freyja); }
    bool isJormungand() const { return isBoss(BossClass::Jormungand); }
    bool isHel() const { return isBoss(BossClass::Hel); }
    bool isThor() const { return isBoss(BossClass::Thor); }
    bool isNidHogg() const { return isBoss(BossClass::Nidhogg); }
    bool isGarmr() const { return isBoss(BossClass::Garmr); }
    bool isSurt() const { return isBoss(BossClass::Surt); }
    bool isHeimdallr() const { return isBoss(BossClass::Heimdallr); }
    bool isElune() const { return isBoss(BossClass::Elune); }
    bool isTyr() const { return isBoss(BossClass::Tyr); }
    bool isFreyr() const { return isBoss(BossClass::Freyr); }
    bool isGullinbursti() const { return isBoss(BossClass::Gullinbursti); }
    bool isHrungnir() const { return isBoss(BossClass::Hrungnir); }
    bool isYmir() const { return isBoss(BossClass::Ymir); }

    // Villagers and tutorial characters
    bool isNpcBuilder() const { return isNpcClass(0); }
    bool isNpcGold() const { return isNpcClass(2); }
    bool isNpcGuardLeft() const { return isNpcClass(4); }
    bool isNpcGuardRight() const { return isNpcClass(5); }
    bool isNpcMagicShop() const { return isNpcClass(6); }
    bool isNpcSmithy() const { return isNpcClass(7); }
    bool isNpcJeweller() const { return isNpcClass(8); }
    bool isNpcGuardTrainer() const { return isNpcClass(9); }
    bool isNpcCast() const { return isNpcClass(10); }
    bool isNpcGuardBlackSmith() const { return isNpcSmithy(); }
    bool isNpcGuardJeweller() const { return isNpcJeweller(); }
    bool isNpcTutorial() const { return isNpc() && class_ >= 11 && class_ <= 13; }
};
