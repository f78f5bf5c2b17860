/*
 * Keeps the tree of nodes: a parent holds references to its children, sorted by z and then by
 * arrival, and a child points back without owning. Drawing walks that order and stacks transforms
 * and clips, while `setRunning` carries entering and leaving through a subtree. Timers, actions
 * and notifications live in shared services that know the node by its address, so they must be
 * cancelled before it goes. Hooks may change the tree, so the code that runs them works on copies
 * and holds references.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Listeners.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// One count for all parents; it settles the order of siblings with equal z.
unsigned long long s_arrivals = 0;

/// Asks for the first lines of a node that drawing reads, so that they arrive while its elder sibling draws.
void prefetch(const Node* node) {
    const char* bytes = reinterpret_cast<const char*>(node);
    for (std::size_t line = 0; line < 4; ++line) __builtin_prefetch(bytes + line * 64);
}

/// `onChild` for the children of negative z, then `onSelf`, then `onChild` for the rest.
void inDrawingOrder(const std::vector<RefPtr<Node>>& children, const auto& onChild, const auto& onSelf) {
    // Shared by both loops: with z of -1, 0 and 2, the first child comes before the node and the
    // others after it. This relies on the sorting, and on callbacks that leave the list alone,
    // since it is not a copy.
    std::size_t index = 0;
    const auto child = [&] {
        if (index + 1 < children.size()) prefetch(children[index + 1]);
        onChild(*children[index]);
    };
    for (; index < children.size() && children[index]->getZOrder() < 0; ++index) child();
    onSelf();
    for (; index < children.size(); ++index) child();
}

}  // namespace

KeepAlive::KeepAlive(Node* node) {
    // Takes in the node and its ancestors up to the root; null holds nothing.
    for (; node; node = node->getParent()) m_nodes.emplace_back(node);
}

Node::Node() = default;

Node::~Node() {
    cancelCallbacks();
    // A child that is held elsewhere outlives this node and must not point to it.
    for (Node* child : m_children) child->m_parent = nullptr;
}

const Transform& Node::getNodeToParentTransform() const {
    // Whatever alters position, scale, rotation, anchor or size has to set this flag, or the old
    // transform is answered.
    if (!m_placeChanged) return m_toParent;
    Transform transform = Transform::scaling(m_scale.x, m_scale.y);
    if (m_rotation != 0) transform = Transform::rotation(m_rotation) * transform;
    const Vec2 pivot = getAnchorPointInPoints();
    // Keeps the pivot still under scaling and rotation. With pivot (50,25), position (200,100) and
    // scale 2, the origin is (100,50), which puts the pivot at the position. Placed by corner it
    // is (150,75), and at scale 1 the corner lies exactly at the position.
    const Vec2 shift = (m_placedByCorner ? pivot : Vec2{}) - transform.applyToVector(pivot);
    transform.origin = m_position + shift;
    m_toParent = transform;
    m_placeChanged = false;
    return m_toParent;
}

Transform Node::getNodeToWorldTransform() const {
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({{}, m_contentSize});
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().applyToRect({{}, m_contentSize});
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    return Rect({}, m_contentSize).contains(convertToNodeSpace(worldPoint));
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

int Node::getDisplayedOpacity() const {
    // The climb ends at the first parent that does not cascade, so opacities from there upwards
    // have no effect.
    return m_parent && m_parent->m_cascadesOpacity ? modulate(m_opacity, m_parent->getDisplayedOpacity()) : m_opacity;
}

Color3 Node::getDisplayedColor() const {
    return m_parent && m_parent->m_cascadesColor ? m_color * m_parent->getDisplayedColor() : m_color;
}

void Node::adopt(Node* child, int z, bool isProtected) {
    if (!check(child != this && !child->m_parent, "the child has a parent already")) return;
    child->m_parent = this;
    child->m_z = z;
    child->m_protected = isProtected;
    child->m_arrival = ++s_arrivals;
    insertInOrder(child);
    // Last, so that `onEnter` finds the parent and the place among the siblings settled.
    if (m_running) child->setRunning(true);
}

void Node::insertInOrder(RefPtr<Node> child) {
    const auto rank = [](const RefPtr<Node>& node) { return std::pair(node->m_z, node->m_arrival); };
    // Among (z, arrival) pairs (0,1), (0,4) and (5,2), a child with (0,3) goes second. `setZOrder`
    // keeps the arrival number, so a node that returns to its old z regains its old place.
    const auto place = std::ranges::upper_bound(m_children, rank(child), {}, rank);
    m_children.insert(place, std::move(child));
}

void Node::setZOrder(int z) {
    if (std::exchange(m_z, z) == z || !m_parent) return;
    // The parent's list may hold the last reference, which the erasure drops before the node is
    // put back.
    const RefPtr<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertInOrder(self);
}

void Node::removeChild(Node* child, bool cleanUp) {
    // Looked for rather than asked for its parent, so that a pointer to a child long gone does no harm.
    const auto place = std::ranges::find(m_children, child, &RefPtr<Node>::get);
    if (place == m_children.end()) return;
    // Taken before the erasure, which could otherwise destroy the child that the next lines use.
    const RefPtr<Node> held = child;
    m_children.erase(place);
    child->m_parent = nullptr;
    child->setRunning(false);
    // Without this, timers, actions and listeners stay with the child for when it is added again.
    if (cleanUp) child->cleanUpSubtree();
}

void Node::removeAllChildren(bool cleanUp) {
    // Removal runs hooks that may change the list. A child that they removed already is passed
    // over by `removeChild`.
    for (Node* child : std::vector(m_children)) {
        if (!child->m_protected) removeChild(child, cleanUp);
    }
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

std::vector<Node*> Node::getChildren() const {
    std::vector<Node*> children;
    // Protected children are also left out of the count, the searches and `removeAllChildren`, yet
    // they are drawn and run like others.
    std::ranges::copy_if(m_children, std::back_inserter(children), [](Node* child) { return !child->m_protected; });
    return children;
}

int Node::getChildrenCount() const {
    return static_cast<int>(std::ranges::count_if(m_children, [](Node* child) { return !child->m_protected; }));
}

Node* Node::findChild(int tag) const {
    for (Node* child : m_children) {
        if (!child->m_protected && child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::findChild(std::string_view name) const {
    for (Node* child : m_children) {
        if (!child->m_protected && child->m_name == name) return child;
    }
    return nullptr;
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    inDrawingOrder(
        m_children, [&](Node& child) { child.forEachInDrawingOrder(visitor); }, [&] { visitor(*this); });
}

void Node::setRunning(bool running) {
    // Setting the same state again does nothing, so each change runs the hooks once.
    if (std::exchange(m_running, running) == running) return;
    // A hook may drop the last other reference to this node.
    const RefPtr<Node> self = this;
    // A copy, because the hooks may add and remove children.
    for (Node* child : std::vector(m_children)) {
        // An earlier child's hook may have taken this one away or changed this node's state, so
        // both are read afresh.
        if (child->m_parent == this) child->setRunning(m_running);
    }
    // The children's hooks have run by now, on entering as on leaving.
    if (running) {
        onEnter();
    } else {
        onExit();
    }
}

void Node::cancelCallbacks() {
    stopAllActions();
    unscheduleAll();
    notifications::removeAll(this);
    // A listener held elsewhere lives on and must not point to a node that may be gone.
    for (Listener* listener : std::exchange(m_listeners, {})) listener->m_node = nullptr;
}

void Node::cleanUpSubtree() {
    cancelCallbacks();
    for (Node* child : std::vector(m_children)) child->cleanUpSubtree();
}

void Node::scheduleUpdate() {
    Scheduler::get().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    Scheduler::get().removeUpdate(*this);
}

void Node::schedule(std::string_view key, float interval, std::function<void(float elapsed)> tick) {
    Scheduler::get().addTimer(this, this, key, interval, true, std::move(tick));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    // Runs once because of the `false`; the elapsed time is dropped, since the callback takes
    // none.
    Scheduler::get().addTimer(this, this, key, delay, false, [callback = std::move(callback)](float) { callback(); });
}

bool Node::isScheduled(std::string_view key) const {
    return Scheduler::get().isScheduled(this, key);
}

void Node::unschedule(std::string_view key) {
    Scheduler::get().unschedule(this, key);
}

void Node::unscheduleAll() {
    Scheduler::get().unscheduleAll(this);
}

void Node::runAction(const Action& action, int tag) {
    Scheduler::get().addAction(*this, action, tag);
}

void Node::stopAction(int tag) {
    Scheduler::get().stopActions(*this, tag);
}

void Node::stopAllActions() {
    Scheduler::get().stopActions(*this);
}

bool Node::hasAction(int tag) const {
    return Scheduler::get().hasAction(*this, tag);
}

int Node::getRunningActionCount() const {
    return Scheduler::get().countActions(*this);
}

void Node::addListener(Listener* listener) {
    listener->m_node = this;
    m_listeners.emplace_back(listener);
}

void Node::removeListener(Listener* listener) {
    const auto place = std::ranges::find(m_listeners, listener, &RefPtr<Listener>::get);
    if (place == m_listeners.end()) return;
    // Before the erasure, which may destroy the listener.
    listener->m_node = nullptr;
    m_listeners.erase(place);
}

void Node::pauseListeners() {
    // Marks the nodes present now; a child added later is not paused. Pauses are not counted, so
    // one resume undoes several, even those made further down the subtree.
    forEachInDrawingOrder([](Node& node) { node.m_listenersPaused = true; });
}

void Node::resumeListeners() {
    forEachInDrawingOrder([](Node& node) { node.m_listenersPaused = false; });
}

void Node::visit(Renderer& renderer) {
    if (!m_visible) return;
    renderer.pushTransform(getNodeToParentTransform());
    // Pushed after the transform, so the rectangle is in the node's own coordinates. It bounds the
    // children too, and the pops run in reverse order.
    if (m_clips) renderer.pushClip({{}, m_contentSize});
    inDrawingOrder(
        m_children, [&](Node& child) { child.visit(renderer); }, [&] { draw(renderer); });
    if (m_clips) renderer.popClip();
    renderer.popTransform();
}

}  // namespace engine
