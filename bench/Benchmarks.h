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
void LoadTables(benchmark::State& state);
