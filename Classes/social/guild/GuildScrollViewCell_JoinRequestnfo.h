// A player who asks to join the guild, with the master's buttons to accept or refuse.
#pragma once

#include "foundation/vocabulary/PopupType.h"
#include "foundation/vocabulary/TextId.h"
#include "social/guild/GuildScrollViewCell_MemberInfo.h"

class GuildScrollViewCell_JoinRequestnfo : public GuildScrollViewCell_MemberInfo {
public:
    using GuildScrollViewCell_MemberInfo::GuildScrollViewCell_MemberInfo;

    void create(int dataIndex) override;
    void onTouched(int dataIndex);
    void onAccept();
    void onCalcel();

private:
    void answer(PopupType question, TextId text);
};
