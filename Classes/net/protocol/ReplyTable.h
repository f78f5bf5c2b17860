// Which handler takes the reply to which command. Each family adds its own rows, in its own source file:
//
//     const ReplyRows kRows{
//         {Command::QuestList, responseQuestInfo},
//         {Command::QuestDiscard, responseQuestGiveUp},
//     };
#pragma once

#include <json/forwards.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/vocabulary/Command.h"

/// Takes the whole envelope.
using ReplyHandler = void (*)(const Json::Value& reply);

/// Rows put in for a while give back, when they go, the handlers that they covered.
class ReplyRows {
public:
    struct Row {
        Command request;
        ReplyHandler handler;
    };

    ReplyRows(std::initializer_list<Row> rows);
    ~ReplyRows();
    ReplyRows(const ReplyRows&) = delete;
    ReplyRows& operator=(const ReplyRows&) = delete;

private:
    std::vector<std::pair<int, ReplyHandler>> m_replaced;
};

/// Null for a reply number that nothing handles.
ReplyHandler findReplyHandler(int number);
