// How a rule turns a command down. Throwing a Refusal undoes all that the command has changed.
#pragma once

#include <json/value.h>

namespace server {

/// The codes that many commands share. A family names its own beside their use: `constexpr Error kBossGone{22};`
/// Every code needs a row in the error texts.
enum class Error {
    None = 0,
    NoNickname = 14,
    NicknameTaken = 93,
    NicknameInvalid = 94,
    SessionInvalid = 95,

    Malformed = 201,
    UnknownCommand = 202,
    Internal = 203,
    NotFound = 204,
    NotAllowed = 205,
    CannotAfford = 206,
    LimitReached = 207,
    AlreadyClaimed = 208,
    InventoryFull = 209,
    PlayKeyInvalid = 210,
};

struct Refusal {
    Error error;
    Json::Value errorData;
    Json::Value data;  // For the refusal that is no error: a block.
};

inline void require(bool condition, Error otherwise) {
    if (!condition) throw Refusal{otherwise};
}

/// What `pointer` points to, or a refusal when it is null.
template <class T>
T& found(T* pointer, Error otherwise = Error::NotFound) {
    require(pointer != nullptr, otherwise);
    return *pointer;
}

}  // namespace server
