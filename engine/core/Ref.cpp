#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct FrameHolds {
    std::vector<RefPtr<const Ref>> objects;
};

}  // namespace

void Ref::dropReference() const {
    if (--m_references > 0) return;
    // A destructor may hold and release its own object in passing, which must not delete it a second time.
    m_references = 1;
    m_lifetime.reset();
    delete this;
}

std::weak_ptr<const void> Ref::lifetime() const {
    if (!m_lifetime) m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

void holdUntilFrameEnd(const Ref* object) {
    immortal<FrameHolds>().objects.emplace_back(object);
}

void releaseFrameHolds() {
    // Taken out first, because a destructor may make new objects.
    std::exchange(immortal<FrameHolds>().objects, {});
}

}  // namespace engine
