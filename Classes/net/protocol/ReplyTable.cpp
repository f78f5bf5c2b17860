#include "net/protocol/ReplyTable.h"

#include <map>

namespace {

std::map<int, ReplyHandler>& handlers() {
    static std::map<int, ReplyHandler> byReplyNumber;
    return byReplyNumber;
}

}  // namespace

ReplyRows::ReplyRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) handlers()[replyNumber(row.request)] = row.handler;
}

ReplyHandler findReplyHandler(int number) {
    const auto found = handlers().find(number);
    return found == handlers().end() ? nullptr : found->second;
}
