// The codes behind a unit's "type", "class" and "hero_book_type".
#pragma once

enum class UnitType { Human = 1, Undead = 2, Boss = 3, Npc = 11, Dropship = 12, ProtectGod = 13 };

enum class HeroClass { None, Warrior, Rogue, Archer, Defender, Wizard, Golem, Warlord };
inline constexpr int kHeroClassCount = 7;

constexpr bool isHeroClass(int unitClass) {
    return unitClass >= 1 && unitClass <= kHeroClassCount;
}

/// The series whose heroes fight in a way of their own.
enum class HeroSeries {
    Snow = 3,
    Ultimate = 7,
    Beast = 8,
    Dragon = 9,
    Orc = 10,
    Einherjar = 12,
    EinherjarBerserker = 13,
    Rusalka = 14,
};

enum class BossClass {
    Troll = 1,
    Freyja,
    Jormungand,
    Hel,
    Thor,
    BigPlant,
    BigSpider,
    BigYeti,
    BigIceScorpion,
    BigFireSpider,
    BigFirePlant,
    BigFireScorpion,
    BigGoldSpirit,
    Nidhogg,
    Garmr,
    Surt,
    Heimdallr,
    Elune,
    Tyr,
    Freyr,
    Gullinbursti,
    Hrungnir,
    Ymir,
};
