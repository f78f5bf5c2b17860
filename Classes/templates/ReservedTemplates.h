// Kinds of record that have a name but no table: nothing loads or reads them.
#pragma once

#include "templates/TemplateRecord.h"

struct LanguageTemplate : TemplateRecord {};
struct RandomWaveTemplate : TemplateRecord {};
struct RandomWaveTypeTemplate : TemplateRecord {};
struct RewardWebTemplate : TemplateRecord {};
struct SoundTemplate : TemplateRecord {};
struct TankWarMissionTemplate : TemplateRecord {};
struct TankWarTemplate : TemplateRecord {};
struct WorldTemplate : TemplateRecord {};
