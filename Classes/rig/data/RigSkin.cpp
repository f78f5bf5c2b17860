/*
 * Stores attachments in a map sorted by slot and then by name.
 */
#include "rig/data/RigSkin.h"

void RigSkin::addAttachment(int slotIndex, std::string name, RigAttachment attachment) {
    m_attachments.insert_or_assign(Key{slotIndex, std::move(name)}, std::move(attachment));
}

const RigAttachment* RigSkin::getAttachment(int slotIndex, std::string_view name) const {
    // The map compares whole keys, so each look-up builds a string from `name`.
    const auto found = m_attachments.find(Key{slotIndex, std::string(name)});
    return found == m_attachments.end() ? nullptr : &found->second;
}

void RigSkin::setBlendFunc(engine::BlendFunc blend) {
    for (auto& [key, attachment] : m_attachments) attachment.setBlendFunc(blend);
}
