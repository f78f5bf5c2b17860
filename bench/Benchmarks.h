// The benchmarks. The entry registers the game's own runs first, since they fork, and a process that has opened a view
// has the renderer's threads, which a fork would not take along.
#pragma once

#include <benchmark/benchmark.h>

void LaunchToLogo(benchmark::State& state);
void StartToReady(benchmark::State& state);
void Rounds(benchmark::State& state);
void SpritesEngine(benchmark::State& state);
void SpritesRawGl(benchmark::State& state);
void SpritesSdlRenderer(benchmark::State& state);
void SpritesInTurn(benchmark::State& state);
void BattleFrame(benchmark::State& state);
void BattleStep(benchmark::State& state);
/// A battle's field is filled afresh this often, before too many have fallen. Each repetition of `BattleStep` steps two
/// fields' worth, whatever the least time asked for: the steps of a field's life cost more or less as its units meet,
/// fight and fall, so an average over as many steps as the time allowed would move with the time a step took.
inline constexpr int kStepsPerField = 600;
void LoadTables(benchmark::State& state);
