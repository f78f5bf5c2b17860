// A node of the scene graph: it has a place, a size, a tint and children, and may run actions and timers and listen to
// input. A parent holds its children, so a plain pointer to a child is good for as long as it is not removed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class Listener;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Place. A position counts from the lower-left corner of the parent's unscaled content box.
    virtual void setPosition(Vec2 position) {
        m_position = position;
        m_placeChanged = true;
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    /// The point of the content box, in fractions of it, that lies at the position and that scale and rotation keep.
    void setAnchorPoint(Vec2 anchor) {
        m_anchor = anchor;
        m_placeChanged = true;
    }
    Vec2 getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const { return m_contentSize.at(m_anchor); }
    /// Places the node by its lower-left corner whatever its anchor, as layers are.
    void setPlacedByCorner(bool byCorner) {
        m_placedByCorner = byCorner;
        m_placeChanged = true;
    }
    bool isPlacedByCorner() const { return m_placedByCorner; }

    virtual void setContentSize(Size size) {
        m_contentSize = size;
        m_placeChanged = true;
    }
    Size getContentSize() const { return m_contentSize; }
    float getContentWidth() const { return m_contentSize.width; }
    float getContentHeight() const { return m_contentSize.height; }
    /// Where a child stands to be in the middle of this node.
    Vec2 getContentCenter() const { return m_contentSize.center(); }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        m_scale = {x, y};
        m_placeChanged = true;
    }
    void setScaleX(float scale) { setScale(scale, m_scale.y); }
    void setScaleY(float scale) { setScale(m_scale.x, scale); }
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    /// Degrees, clockwise.
    void setRotation(float degrees) {
        m_rotation = degrees;
        m_placeChanged = true;
    }
    float getRotation() const { return m_rotation; }

    /// Worked out again only after the place, size, anchor, scale or rotation changed.
    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return getNodeToWorldTransform().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return getNodeToWorldTransform().inverse().apply(worldPoint); }
    /// The content box in the parent's space, scaled and rotated.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Look. Opacity and colour pass to the children only where cascading is on.
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;

    /// 0..255; other values are clamped.
    virtual void setOpacity(int opacity) { m_opacity = toChannel(opacity); }
    int getOpacity() const { return m_opacity; }
    int getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadesOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadesOpacity; }

    virtual void setColor(Color3 color) { m_color = color; }
    Color3 getColor() const { return m_color; }
    Color3 getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { m_cascadesColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadesColor; }

    /// Cuts the drawing of this node and its children, but not their touches, to its content box.
    void setClippingEnabled(bool enabled) { m_clips = enabled; }
    bool isClippingEnabled() const { return m_clips; }

    // Family. Siblings draw by ascending z, then in the order added; negative z draws behind the parent.
    /// Answers `child`, for `auto* icon = addChild(Sprite::create(file), 2)`. A null child is passed over.
    template <class T>
    T* addChild(T* child) {
        if (child) insertChild(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        if (child) child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(T* child, int z, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, z);
    }
    template <class T>
    T* addChild(T* child, int z, std::string_view name) {
        if (child) child->setName(name);
        return addChild(child, z);
    }
    template <class T, class... Rest>
    T* addChild(const RefPtr<T>& child, Rest... rest) {
        return addChild(child.get(), rest...);
    }
    /// A child like any other, except that the child list, the lookups and `removeAllChildren` pass it over.
    template <class T>
    T* addProtectedChild(T* child, int z = 0) {
        if (child) adopt(child, z, true);
        return child;
    }

    /// Clean-up cancels the actions, timers and listeners of the whole subtree. Does nothing for null or a stranger.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag) { removeChild(getChildByTag(tag)); }
    void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
    void removeAllChildren(bool cleanUp = true);
    /// May destroy this node, unless it is called from one of the node's own actions, timers or listeners.
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return m_parent; }
    /// A copy, in drawing order.
    std::vector<Node*> getChildren() const;
    int getChildrenCount() const;
    /// The first direct child that matches; null when there is none or it is no `T`.
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    /// Calls `visitor` for this node and all below it, hidden and protected ones too, from back to front. The visitor
    /// must not add, remove or reorder nodes.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);

    void setZOrder(int z);
    int getZOrder() const { return m_z; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(std::string_view name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // Time. Actions, timers and the update run only while the node is in the running scene and not paused.
    /// Called every frame after `scheduleUpdate`, or by the node's owner.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Fires every `interval` seconds (0: every frame) with the seconds passed. Replaces the timer of the same key.
    void schedule(std::string_view key, float interval, std::function<void(float elapsed)> tick);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void scheduleOnce(float delay, std::function<void()> callback) { scheduleOnce({}, delay, std::move(callback)); }
    bool isScheduled(std::string_view key) const;
    void unschedule(std::string_view key);
    /// Cancels all timers and the update.
    void unscheduleAll();

    void runAction(const Action& action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int getRunningActionCount() const;

    /// Holds this node's own actions, timers and update.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }

    // Input. The kinds of listener are in input/Listeners.h.
    /// `listen<KeyListener>()->onReleased = ...`. The node holds the listener until it is removed or cleaned up.
    template <class Kind>
    Kind* listen() {
        const RefPtr<Kind> listener = makeRef<Kind>();
        addListener(listener.get());
        return listener;
    }
    void removeListener(Listener* listener);
    const std::vector<RefPtr<Listener>>& getListeners() const { return m_listeners; }
    /// Sets a flag on this node and on each that is below it now, so a child can be resumed under a paused parent.
    void pauseListeners();
    void resumeListeners();
    bool areListenersPaused() const { return m_listenersPaused; }

    /// Draws this node and its children.
    virtual void visit(Renderer& renderer);

protected:
    /// Draws the node itself, in its own space: the renderer's model-view matrix is the node's.
    virtual void draw(Renderer& /*renderer*/) {}
    /// The displayed colour and opacity as a vertex holds them.
    Color4 getVertexColor() const { return Color4(getDisplayedColor(), getDisplayedOpacity()).premultiplied(); }

    /// The node has joined the running scene, and its children have too.
    virtual void onEnter() {}
    /// The node has left the running scene, and its children have too.
    virtual void onExit() {}
    /// Where `addChild` ends up. A container overrides it to keep its children elsewhere.
    virtual void insertChild(Node* child) { adopt(child, child->m_z, false); }

private:
    friend class Director;

    void adopt(Node* child, int z, bool isProtected);
    void insertInOrder(RefPtr<Node> child);
    Node* findChild(int tag) const;
    Node* findChild(std::string_view name) const;
    void setRunning(bool running);
    void cancelCallbacks();
    void cleanUpSubtree();
    void addListener(Listener* listener);

    // What drawing reads comes first, so that a visit touches as few of the node's cache lines as it can.
    mutable Transform m_toParent;
    std::vector<RefPtr<Node>> m_children;  // In drawing order.
    int m_z = 0;
    Color3 m_color;
    std::uint8_t m_opacity = kOpaque;
    bool m_visible = true;
    bool m_clips = false;
    bool m_cascadesOpacity = false;
    bool m_cascadesColor = false;
    mutable bool m_placeChanged = true;  // `m_toParent` is out of date.
    bool m_placedByCorner = false;
    Node* m_parent = nullptr;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_contentSize;
    float m_rotation = 0;
    int m_tag = kNoTag;
    unsigned long long m_arrival = 0;  // Orders siblings of equal z.
    bool m_protected = false;
    bool m_running = false;
    bool m_paused = false;
    bool m_listenersPaused = false;
    std::string m_name;
    std::vector<RefPtr<Listener>> m_listeners;
};

/// Holds a node and its ancestors for the length of a callback that might remove them.
class KeepAlive {
public:
    explicit KeepAlive(Node* node);

private:
    std::vector<RefPtr<Node>> m_nodes;
};

/// Removes the node, if there is one, from its parent and forgets it: `removeAndClear(m_tooltip)`.
template <class Pointer>
void removeAndClear(Pointer& node) {
    Node* const removed = node;
    const KeepAlive held(removed);
    node = nullptr;
    if (removed) removed->removeFromParent();
}

}  // namespace engine
