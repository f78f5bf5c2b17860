// What the body or the cannon of a war machine is playing.
#pragma once

enum class TankAniType {
    None = 0,
    Stand = 1,
    Shoot = 2,
    Shoot2Loop = 3,
    Shoot2Begin = 4,
    Shoot2End = 5,
    MoveFront = 6
};
