// The phases of a battle.
#pragma once

enum class GameState { Reset = 0, Ready = 1, Play = 2, Pause = 3, GameOver = 4 };
