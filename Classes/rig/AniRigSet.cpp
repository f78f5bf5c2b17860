/*
 * Gathers an animation row and a freshly read skeleton, in either order, and then joins them into
 * a node; with one of them missing, `InitRig` leaves the node as it was.
 */
#include "rig/AniRigSet.h"

#include "rig/RigAniNode.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigSkeletonBinary.h"
#include "templates/AniTemplate.h"
#include "templates/TemplateManager.h"

void AniRigSet::InitAniTemplate(int id) {
    m_aniTemplate = TemplateManager::sharedTemplateManager()->findAniTemplate(id);
}

void AniRigSet::InitSkeleteonData(std::string_view file) {
    m_data = RigSkeletonBinary().readSkeletonData(file);
}

void AniRigSet::InitRig() {
    if (m_aniTemplate && m_data) m_node = RigAniNode::create(m_data, m_aniTemplate->ani_name, m_aniTemplate->loop);
}

void AniRigSet::reset() {
    *this = {};
}
