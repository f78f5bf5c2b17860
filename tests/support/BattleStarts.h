// The steps that lead a player into a battle of the campaign, the temple, the arena, the siege and the guild raid,
// and out of its result, shared by the journeys of those modes and by those of the results that every mode ends
// with.
#pragma once

#include <functional>
#include <string>

#include "support/Journey.h"

namespace starts {

/// From the start of a battle to its play.
void waitForPlay(const Player& player, float patience = 60);
/// The result's own exit, once the skipped dialogues have let it show.
void exitTheResult(const Player& player);
/// Until the failure box of a result stands, or the result that the game can show from what it knows.
void awaitFailureOrResult(const Player& player);

// The campaign.

/// The world map, with its announcements passed.
void enterWorldMap(const Player& player);
/// From where the player stands to the battle of a stage of the campaign, in play.
void playStage(const Player& player, int stage);

// The temple.

/// Past the stage that opens the temple, with the battle points of a floor.
Seed templeVisitor();
/// From anywhere after the login, through the world map, to the temple's lobby.
void enterTempleLobby(const Player& player);
/// From the temple's lobby to the battle of its first floor, in play.
void playTempleFloor(const Player& player);
/// A player of the world map with a hero of each class, tickets for sweeps and the first floor of the first temple
/// cleared.
Seed templeSweeper();
/// From the world map to the first temple, with its first floor chosen.
void chooseFirstTempleFloor(const Player& player);
/// Through a sweep's result and every row of its roulette, to the buttons below.
void watchTheSweep(const Player& player);

// The arena.

/// A fighter of the arena with a hero of each class in the arena team, its points and a streak of two.
Seed arenaFighter(Seed seed = {}, bool fought = true);
/// Arena fighter's lobby, once the ranking has come.
void enterArenaLobby(const Player& player);
/// From the lobby to the two teams facing each other.
void searchArenaOpponent(const Player& player);
/// From the teams to the battle in play.
void fightArenaMatch(const Player& player);
/// Every hero of the opponent falls with its castle, until the match is over.
void winArenaMatch(const Player& player);
/// A hero of each class in the arena team, past the stage that opens the arena.
Seed arenaTeam();
/// The same, and the next won stage brings a challenger of the arena.
Seed arenaChallenged();
/// Wins a stage of the campaign and goes on from its result to the challenge that it brings.
void winStageForChallenge(const Player& player, bool repeating = false);

// The siege.

/// Past the stage that opens sieges, with a warrior for the attack.
Seed besieger(int stage = 26);
/// In the own base, once both replies have come and the first look has ended.
void enterSiegeBase(const Player& player, bool open = true);
/// From the own base to an opponent's in standby.
void findSiegeOpponent(const Player& player);
/// From the opponent's base through the attack deck, with the warrior in it, to the siege in play.
void attackSiegeOpponent(const Player& player);
/// The same up to the tap on Start, whatever the server then answers.
void sendSiegeAttack(const Player& player);

// The guild raid.

/// Past the stage that opens the raid, standing in the village whose guild button opens the guild window.
Seed raider();
/// The player's own guild, founded through the server, with the player's member record. `beforeInfo` gets the
/// guild's id before the guild's information is asked for.
void foundGuild(const Player& player, const std::function<void(const std::string& guild)>& beforeInfo = {});
/// Through the raid button of the guild window, which the village's guild button opens, once the boss list is in.
void enterRaid(const Player& player);
/// From the raid lobby, with the warrior in the attack deck, to the raid in play.
void startRaid(const Player& player);

}  // namespace starts

/// A player past a stage beyond the lessons, in its battle in play.
class StageInPlayJourney : public Journey {
protected:
    static constexpr int kStage = 5;

    void SetUp() override;

    Player m_player;
};
