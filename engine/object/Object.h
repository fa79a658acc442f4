#pragma once
// Base of everything the engine can destroy, and the weak handle that outlives it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object goes away.
struct Life {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
  public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Destroys a GameObject or Component at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.0f);
    // Destroys at once. Prefer Destroy: this one changes the tree while callers may hold plain pointers.
    static void DestroyImmediate(Object* obj);

    const std::shared_ptr<detail::Life>& life() const { return life_; }

  private:
    std::shared_ptr<detail::Life> life_;
    int instanceId_;
    std::string name_;
};

// Weak handle to an engine object: reads as empty once the object has been destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : life_(p ? static_cast<const Object*>(p)->life() : nullptr), ptr_(p) {}
    template <class U>
    Ref(const Ref<U>& o) : life_(o.life_), ptr_(o.ptr_) {}

    T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when this handle once pointed at an object that has since been destroyed.
    bool expired() const { return life_ && !life_->object; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

  private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

}  // namespace engine
