// The second skeleton that a unit shows during some skills. It reads its own copy of the file, past the caches; the
// unit places the node, updates it, and takes it off the battlefield before `reset`.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "templates/TemplateFwd.h"

class RigAniNode;
class RigSkeletonData;

class AniRigSet {
public:
    void InitAniTemplate(int id);
    /// The skeleton's sheet must be loaded.
    void InitSkeleteonData(std::string_view file);
    /// Makes the node, if both the row and the skeleton were found.
    void InitRig();
    void reset();

    const AniTemplate* getAniTemplate() const { return m_aniTemplate; }
    RigAniNode* getNode() const { return m_node; }

private:
    const AniTemplate* m_aniTemplate = nullptr;
    engine::RefPtr<RigSkeletonData> m_data;
    engine::RefPtr<RigAniNode> m_node;
};
