// Which way the war machine's cannon is turning. The war machine asks for a state, and the HUD does the turning.
#pragma once

enum class CannonState { Stop = 0, Up = 1, Down = 2 };
