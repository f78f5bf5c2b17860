// The wait while the server looks for a base to attack.
#pragma once

#include "ui/SceneBase.h"

class SceneMultiFindUser : public SceneBase {
public:
    void endMatch();
};
