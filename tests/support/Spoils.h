// How the journeys of spoilt replies spoil a record: one member taken out, or given a value of another kind.
#pragma once

#include <json/value.h>

namespace spoils {

/// One member of a record taken out (a null value) or given another value.
struct Spoil {
    const char* member;
    Json::Value value;
};

/// The record with that member spoilt.
Json::Value spoilt(Json::Value record, const Spoil& spoil);

}  // namespace spoils
