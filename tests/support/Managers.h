// The game's process-wide managers, started afresh between the tests of one process: the account, the battle, the
// screens' bookkeeping and the marks of the last game are a new process's again. The tables and the caches of what was
// loaded from the package have their own resets.
#pragma once

void renewManagers();
