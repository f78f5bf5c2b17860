// What a screen or popup is to the kit's controls: the one who says whether they may be used just now.
#pragma once

namespace engine {
class Node;
}

namespace kit {

class TapGate {
public:
    virtual bool acceptsTaps() const = 0;
    /// Once true, nothing on it takes a tap again, not even a control that decides for itself.
    virtual bool isLeaving() const { return false; }

protected:
    ~TapGate() = default;
};

/// Asks the nearest screen or popup above the node. A node under neither is always usable.
bool ownerAcceptsTaps(const engine::Node& node);
/// Whether a screen or popup above the node is on its way out.
bool ownerIsLeaving(const engine::Node& node);

}  // namespace kit
