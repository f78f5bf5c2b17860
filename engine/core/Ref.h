// Reference counting for nodes, textures and listeners. It is not thread-safe: these objects live on the main thread.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// An object that deletes itself when its last holder lets go. Make one with `make<T>()`, hold it with `RefPtr`.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void addReference() const { ++m_references; }
    void dropReference() const;
    int getReferenceCount() const { return m_references; }

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> lifetime() const;

protected:
    Ref() = default;

private:
    mutable int m_references = 1;
    mutable std::shared_ptr<const void> m_lifetime;
};

/// Holds a `Ref` and converts to and from a plain pointer. `T` may be only declared where a member is declared.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    RefPtr(const Pointer& object) : m_object(object), m_counted(m_object) {
        if (m_counted) m_counted->addReference();
    }
    RefPtr(const RefPtr& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->addReference();
    }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    ~RefPtr() {
        if (m_counted) m_counted->dropReference();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

    void reset() { *this = nullptr; }
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

private:
    T* m_object = nullptr;
    const Ref* m_counted = nullptr;  // The same object; lets it be released where T is incomplete.
};

/// Points at a `Ref` without holding it, and turns null when it is destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : m_object(object) {
        if (object) m_lifetime = object->lifetime();
    }

    T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

/// Keeps `object` alive until the end of this frame, whoever lets go of it meanwhile.
void holdUntilFrameEnd(const Ref* object);

/// Lets go of everything held for this frame. The director calls it.
void releaseFrameHolds();

/// A new object that lives exactly as long as it is held.
template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    RefPtr<T> object = new T(std::forward<Arguments>(arguments)...);
    object->dropReference();
    return object;
}

/// A new object that lives until the end of the frame unless something holds it: `addChild(make<Layer>())`.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    const RefPtr<T> object = makeRef<T>(std::forward<Arguments>(arguments)...);
    holdUntilFrameEnd(object.get());
    return object;
}

/// Wraps a callback that may outlive `owner`, such as a reply handler, so that it does nothing once `owner` is gone.
template <class Callback>
auto whileAlive(const Ref* owner, Callback callback) {
    return [weak = WeakPtr<const Ref>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (const RefPtr<const Ref> held = weak.get()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
