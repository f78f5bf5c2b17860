// The outcome of a campaign stage, as the battle reports it to the server.
#pragma once

struct ResultData {
    void reset() { *this = {}; }

    int stage = 0;
    int stars = 0;  // After a win, one more than before, up to three.
    bool win = false;
    int gainGold = 0;
};
