// Which handler takes the reply to which command. Each family adds its own rows, in its own source file:
//
//     const ReplyRows kRows{
//         {Command::QuestList, responseQuestInfo},
//         {Command::QuestDiscard, responseQuestGiveUp},
//     };
#pragma once

#include <json/forwards.h>

#include <initializer_list>

#include "foundation/vocabulary/Command.h"

/// Takes the whole envelope.
using ReplyHandler = void (*)(const Json::Value& reply);

struct ReplyRows {
    struct Row {
        Command request;
        ReplyHandler handler;
    };

    ReplyRows(std::initializer_list<Row> rows);
};

/// Null for a reply number that nothing handles.
ReplyHandler findReplyHandler(int number);
