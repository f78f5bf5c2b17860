/*
 * Stacks up to three pictures in one scaled group: the background, then the mark over it, then the
 * border.
 */
#include "social/guild/GuildEmblem.h"

#include <fmt/format.h>

#include "templates/TemplateManager.h"
#include "templates/progress/EmblemTemplate.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace GuildEmblem {

namespace {

// An id without a row adds nothing, and the other parts are still drawn.
void addPart(Node* group, int emblemId, Size size) {
    const EmblemTemplate* row = TemplateManager::sharedTemplateManager()->findEmblemTemplate(emblemId);
    if (!row) return;
    kit::image(group, "guild_emblem/" + (size == Size::Large ? row->emblem_b_name : row->emblem_name));
}

}  // namespace

Node* create(Node* parent, int background, int mark, int level, Vec2 at, float scale, Size size) {
    Node* group = kit::group(parent, at);
    group->setScale(scale);
    addPart(group, background, size);
    addPart(group, mark, size);
    // A reply without the guild's level gets no border rather than a picture that nobody drew.
    if (level < 1) return group;
    // The level is padded to two digits: level 3 in the large size gives
    // guild_emblem_border_grade03_b.png.
    kit::image(group, fmt::format("guild_emblem/guild_emblem_border_grade{:02}{}.png", level,
                                  size == Size::Large ? "_b" : ""));
    return group;
}

}  // namespace GuildEmblem
