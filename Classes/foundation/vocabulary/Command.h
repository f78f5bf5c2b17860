// The numbers of the commands that the game sends to its servers.
#pragma once
