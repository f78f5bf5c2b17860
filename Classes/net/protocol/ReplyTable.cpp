/*
 * Keeps one map from reply number to handler, which ReplyRows objects fill when constructed and
 * put back when destroyed, and which findReplyHandler searches.
 */
#include "net/protocol/ReplyTable.h"

#include <map>

namespace {

std::map<int, ReplyHandler>& handlers() {
    // Built on first use, so rows constructed as globals in other source files find it ready
    // whatever the initialisation order.
    static std::map<int, ReplyHandler> byReplyNumber;
    return byReplyNumber;
}

}  // namespace

ReplyRows::ReplyRows(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        ReplyHandler& handler = handlers()[replyNumber(row.request)];
        m_replaced.emplace_back(replyNumber(row.request), std::exchange(handler, row.handler));
    }
}

// In the reverse order, so that a number put in twice ends as it began.
ReplyRows::~ReplyRows() {
    for (auto row = m_replaced.rbegin(); row != m_replaced.rend(); ++row) {
        if (row->second) {
            handlers()[row->first] = row->second;
        } else {
            handlers().erase(row->first);
        }
    }
}

ReplyHandler findReplyHandler(int number) {
    const auto found = handlers().find(number);
    return found == handlers().end() ? nullptr : found->second;
}
