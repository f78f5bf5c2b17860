#include "modes/temple/SceneTempleLobbyNew.h"

#include "foundation/NotBuiltYet.h"

void SceneTempleLobbyNew::startGame() {
    NOT_BUILT_YET();
}
