// The screens. The scene manager builds each from its number.
#pragma once

enum class SceneType {
    None = 0,
    Logo = 1,
    Title = 2,
    Prologue = 3,
    MainLobby = 4,  // Stands for the cave or the village by the player's progress.
    MainLobbyCave = 5,
    MainLobbyVillage = 6,
    MultiCommandCenter = 7,
    MultiFindUser = 8,
    ArenaLobby = 9,
    ArenaMatching = 10,
    Game = 11,
    Shop = 12,
    TempleLobbyNew = 13,
    WorldBossLobby = 14,
    WorldMap = 15,
    TeamSettingTank = 16,
    Inventory = 17,
    Forge = 18,
    Promotion = 19,
    Dayboss = 20,
    Loading = 21,
    GuildRaid = 22,
    Visit = 23,  // Stands for the screen of another player that is being visited.
    ChapterBoss = 24,
    WorldBossInfo = 25,
    AltarOfHeros = 26,
    Credits = 27,
    ChapterScenario = 28,
    Transcendence = 30,
};

/// The cave or the village, whichever the player has come to.
constexpr bool isLobby(SceneType type) {
    return type == SceneType::MainLobbyCave || type == SceneType::MainLobbyVillage;
}
