// The number of a player-visible text. Each is named beside its use: `constexpr TextId kTitle{4100};`
#pragma once

enum class TextId : int {};
