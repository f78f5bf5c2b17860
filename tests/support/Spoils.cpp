/*
 * Returns a changed copy of a record; setting a member that is absent adds it.
 */
#include "support/Spoils.h"

Json::Value spoils::spoilt(Json::Value record, const Spoil& spoil) {
    if (spoil.value.isNull()) {
        record.removeMember(spoil.member);
    } else {
        record[spoil.member] = spoil.value;
    }
    return record;
}
