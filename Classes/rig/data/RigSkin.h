// One look of a skeleton: the attachments that its slots can show, by slot and name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "rig/data/RigAttachment.h"

class RigSkin {
public:
    struct Key {
        int slotIndex = 0;
        std::string name;

        auto operator<=>(const Key&) const = default;
    };

    static constexpr std::string_view kDefaultName = "default";

    explicit RigSkin(std::string_view name) : m_name(name) {}

    const std::string& getName() const { return m_name; }
    const std::map<Key, RigAttachment>& getAttachments() const { return m_attachments; }

    /// Replaces an earlier attachment under the same key.
    void addAttachment(int slotIndex, std::string name, RigAttachment attachment);
    const RigAttachment* getAttachment(int slotIndex, std::string_view name) const;
    void setBlendFunc(engine::BlendFunc blend);

private:
    std::string m_name;
    std::map<Key, RigAttachment> m_attachments;
};
