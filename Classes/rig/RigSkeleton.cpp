/*
 * Builds bones and slots from shared data, and poses, dresses and draws them. An animation or the
 * setup pose changes the bones' local values; `updateWorldTransform` then turns these into the
 * world values that the bone queries read. The draw order gives the sequence of the slots, and
 * `draw` mixes each slot's colour with the skeleton's tint and opacity. The skeleton holds a
 * reference to the data, since its bones and current skin point into it.
 */
#include "rig/RigSkeleton.h"

#include <numeric>
#include <stdexcept>

#include "engine/core/Log.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/data/RigUnits.h"

using namespace engine;

namespace {
constexpr int kNotFound = RigSkeletonData::kNotFound;
}  // namespace

RigSkeleton::RigSkeleton(RigSkeletonData* data) : m_data(data) {
    if (!data) throw std::invalid_argument("data cannot be null.");

    // Bones and slots point at bones, so the list must never move.
    m_bones.reserve(data->bones.size());
    for (const RigBoneData& bone : data->bones) {
        // A parent must come before its children in the data, as its address is taken from the
        // bones already built.
        m_bones.emplace_back(bone, bone.parent == RigBoneData::kNoParent ? nullptr : &m_bones[bone.parent]);
    }
    m_slots.reserve(data->slots.size());
    for (const RigSlotData& slot : data->slots) m_slots.emplace_back(slot, *this, m_bones[slot.bone]);

    resetDrawOrder();
    // Poses once, so that bone positions can be asked for before the first animation is applied.
    updateWorldTransform();
}

void RigSkeleton::updateWorldTransform() {
    // List order brings a parent's matrix up to date before its children read it in the same pass.
    for (RigBone& bone : m_bones) bone.updateWorldTransform(m_flippedX, false);
}

void RigSkeleton::setToBindPose() {
    setBonesToBindPose();
    setSlotsToBindPose();
}

void RigSkeleton::setBonesToBindPose() {
    for (RigBone& bone : m_bones) bone.setToBindPose();
}

void RigSkeleton::setSlotsToBindPose() {
    resetDrawOrder();
    for (RigSlot& slot : m_slots) slot.setToBindPose();
}

void RigSkeleton::resetDrawOrder() {
    m_drawOrder.resize(m_slots.size());
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
}

RigBone* RigSkeleton::findBone(std::string_view name) {
    const int index = findBoneIndex(name);
    return index == kNotFound ? nullptr : &m_bones[index];
}

RigSlot* RigSkeleton::findSlot(std::string_view name) {
    const int index = findSlotIndex(name);
    return index == kNotFound ? nullptr : &m_slots[index];
}

int RigSkeleton::findBoneIndex(std::string_view name) const {
    return m_data->findBoneIndex(name);
}

int RigSkeleton::findSlotIndex(std::string_view name) const {
    return m_data->findSlotIndex(name);
}

Vec2 RigSkeleton::getBonePos(std::string_view name) const {
    const int index = findBoneIndex(name);
    if (index == kNotFound) return {};
    return Vec2{m_bones[index].worldX, m_bones[index].worldY} * rig::bonePositionScale();
}

float RigSkeleton::getBoneRotation(std::string_view name) const {
    const int index = findBoneIndex(name);
    // Unlike the position, the angle leaves out a flip, which `RigBone` puts into its matrix
    // alone.
    return index == kNotFound ? 0 : m_bones[index].worldRotation;
}

bool RigSkeleton::setSkin(std::string_view name) {
    const RigSkin* skin = m_data->findSkin(name);
    if (!skin) {
        logMissing("Skin not found: {}", name);
        return false;
    }
    setSkin(skin);
    return true;
}

void RigSkeleton::setSkin(const RigSkin* skin) {
    if (m_skin && skin) {
        for (const auto& [key, attachment] : m_skin->getAttachments()) {
            // The comparison is by address, so a slot that shows something else, or nothing, keeps
            // it. The index check comes first because a key without a slot would read outside the
            // list.
            if (key.slotIndex == kNotFound || m_slots[key.slotIndex].getAttachment() != &attachment) continue;
            // Without a counterpart the slot goes on showing the old skin's piece.
            if (const RigAttachment* counterpart = skin->getAttachment(key.slotIndex, key.name)) {
                m_slots[key.slotIndex].setAttachment(counterpart);
            }
        }
    }
    m_skin = skin;
}

const RigAttachment* RigSkeleton::getAttachment(int slotIndex, std::string_view name) const {
    return m_data->findAttachment(m_skin, slotIndex, name);
}

const RigAttachment* RigSkeleton::getAttachment(std::string_view slotName, std::string_view name) const {
    const int index = findSlotIndex(slotName);
    return index == kNotFound ? nullptr : getAttachment(index, name);
}

void RigSkeleton::setAttachment(std::string_view slotName, std::string_view name) {
    RigSlot* slot = findSlot(slotName);
    if (!slot) throw std::invalid_argument(fmt::format("Slot not found: {}", slotName));
    slot->setAttachment(getAttachment(slotName, name));
}

void RigSkeleton::setBlendFunc(BlendFunc blend) {
    if (!m_data->skins.empty()) m_data->skins.front().setBlendFunc(blend);
}

void RigSkeleton::draw(Renderer& renderer) const {
    // Asks for what a slot two places on draws with, so that it arrives while the two before it draw.
    constexpr std::size_t kAhead = 2;
    // Asks for `lines` stretches of 64 bytes from the object's start. A prefetch is a hint, so
    // running past the end of a smaller object changes no result.
    const auto prefetch = [](const void* object, std::size_t lines) {
        for (std::size_t line = 0; line < lines; ++line)
            __builtin_prefetch(static_cast<const char*>(object) + line * 64);
    };
    for (std::size_t place = 0; place < m_drawOrder.size(); ++place) {
        // With five slots, place 0 asks for place 2, and places 3 and 4 ask for nothing.
        if (place + kAhead < m_drawOrder.size()) {
            const RigSlot& ahead = m_slots[m_drawOrder[place + kAhead]];
            prefetch(&ahead.getBone(), 2);
            prefetch(&ahead.getData(), 2);
            if (ahead.getAttachment()) prefetch(ahead.getAttachment(), 4);
        }
        const RigSlot& slot = m_slots[m_drawOrder[place]];
        if (const RigAttachment* attachment = slot.getAttachment()) {
            attachment->draw(renderer, slot, getVertexColor(slot), m_blended || slot.getData().additive);
        }
    }
}

Color4 RigSkeleton::getVertexColor(const RigSlot& slot) const {
    const auto channel = [](float tint, float own) { return static_cast<int>(tint * own * kOpaque); };
    // An opacity of 128 becomes the alpha as it is, whatever the tint and the slot say. At 255, a
    // tint alpha of 0.5 and a slot alpha of 0.5 give 63, as the cast cuts 63.75.
    const int alpha = m_opacity < kOpaque ? m_opacity : channel(m_tint.a, slot.color.a);
    const Color3 color{channel(m_tint.r, slot.color.r), channel(m_tint.g, slot.color.g),
                       channel(m_tint.b, slot.color.b)};
    return Color4(color, alpha).premultiplied();
}
