// The body of an operation that is declared but not written yet. It logs the function's name and lets the game go
// on; a journey that reaches it fails.
#pragma once

#include "engine/core/Log.h"

#define NOT_BUILT_YET() ::engine::writeLog(::engine::LogLevel::NotBuilt, __PRETTY_FUNCTION__)
