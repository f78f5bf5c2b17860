/*
 * Draws an applicant with the member row's addPlayer and adds the two answer buttons. Neither
 * button decides anything: both go through answer, which notes the applicant and opens a question.
 * A selected applicant is lit again when the row is redrawn, as in the member list.
 */
#include "social/guild/GuildScrollViewCell_JoinRequestnfo.h"

#include "data/social/GuildDataManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "social/OtherUserCommunityManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kRefuse{52525};
constexpr TextId kAccept{52524};
constexpr TextId kAskAccept{52632};
constexpr TextId kAskRefuse{52633};

}  // namespace

void GuildScrollViewCell_JoinRequestnfo::create(int dataIndex) {
    const GuildMemberData* applicant = GuildDataManager::sharedGuildDataManager()->getJoinRequestMemberData(dataIndex);
    if (!applicant) return;
    // Level and name stand 29 further left than in a member's row, 7 against 36 and 27 against 56.
    // This row has no flag or rank, and the room goes to the buttons.
    addPlayer(*applicant, {0, 0}, {7, 42}, {27, 30});
    kit::image(this, "ui_nonpack/common_pc_moremenu.png", {.at = {82, 32}, .anchor = anchor::kLeft, .z = 2});
    kit::image(this, "ui_nonpack/guild_list_line.png", {.at = {105, 23}, .z = 2});

    m_menu = kit::group(this, {}, 3);
    // The box that the answer opens makes the sound.
    kit::button(m_menu, kit::kSmallRefuseButton, kRefuse, {133, 23}, [this] { onCalcel(); })->setSound(SoundId::None);
    kit::button(m_menu, kit::kSmallConfirmButton, kAccept, {186, 23}, [this] { onAccept(); })->setSound(SoundId::None);
    if (!m_enabled) setDisable();
    // Comes after addPlayer, which makes the highlight that select lights.
    if (dataIndex == g_selectedIndex) select(dataIndex);
}

void GuildScrollViewCell_JoinRequestnfo::onTouched(int dataIndex) {
    select(dataIndex);
    // Raised on every touch of such a row, along with the selection that the window is to act on.
    g_touchScrollView = true;
}

// Stores the applicant's uuid before the question opens, so that it is in place whenever the
// player answers. A uuid still names the same applicant if the list changes meanwhile, which a
// row's place would not. If the record has gone, no question opens.
void GuildScrollViewCell_JoinRequestnfo::answer(PopupType question, TextId text) {
    const GuildMemberData* applicant =
        GuildDataManager::sharedGuildDataManager()->getJoinRequestMemberData(dataIndex());
    if (!applicant) return;
    CookieManager::sharedCookieManager()->setUniqueId(applicant->m_uuid);
    kit::ask(question, formatText(text, applicant->m_name));
    OtherUserCommunityManager::sharedOtherUserCommunityManager()->disablePopup();
}

void GuildScrollViewCell_JoinRequestnfo::onAccept() {
    answer(PopupType::AskGuildAccept, kAskAccept);
}

// Handles the refuse button, with the same steps as onAccept but the other question.
void GuildScrollViewCell_JoinRequestnfo::onCalcel() {
    answer(PopupType::AskGuildRefuse, kAskRefuse);
}
