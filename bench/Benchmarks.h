// The benchmarks, which the entry registers in an order of its own: the sprites share the first view that is opened,
// and the battle's fields, which open views of their own, come after them.
#pragma once

#include <benchmark/benchmark.h>

void SpritesEngine(benchmark::State& state);
void SpritesRawGl(benchmark::State& state);
void SpritesSdlRenderer(benchmark::State& state);
void BattleFrame(benchmark::State& state);
void BattleStep(benchmark::State& state);
void LoadTables(benchmark::State& state);
