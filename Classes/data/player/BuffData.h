// A timed bonus of a whole account or guild.
#pragma once

struct BuffData {
    // The classes of account buff that the game data names directly.
    static constexpr int kSpeedBoost = 16;
    static constexpr int kExpBoost = 17;
    static constexpr int kGoldBoost = 18;
    static constexpr int kMonthlyTicket = 19;

    int templateId = 0;
    double endTime = 0;  // Milliseconds of the server's clock.
    double value = 0;
};
