// The arena's rankings, and the search for an opponent.
#pragma once

#include <json/forwards.h>

#include "ui/SceneBase.h"

class SceneArenaLobby : public SceneBase {
public:
    void ResponseRankingData(const Json::Value& data);
    void setEnemyInfo(const Json::Value& data);
    void showNotFoundMatchUser();
};
