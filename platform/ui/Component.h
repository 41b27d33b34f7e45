#pragma once

// The ownership tree every form, control and non-visual part lives in: an
// owner frees what it owns, and parts that refer to a component learn of its
// removal before it is gone.

#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

enum class Operation { Insert, Remove };

class Component {
public:
    explicit Component(Component* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* owner() const { return owner_; }
    const std::vector<Component*>& components() const { return components_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Inserting and removing owned components notifies the whole owned tree.
    void insertComponent(Component* component);
    void removeComponent(Component* component);

    // `other` is told (Operation::Remove) when this component goes away,
    // whoever owns either; the link is dropped in both directions then.
    void freeNotification(Component* other);
    void removeFreeNotification(Component* other);

    // Loading: properties are being assigned in bulk; setters that would
    // re-apply something wait for loaded().
    bool isLoading() const { return loading_; }
    void beginLoading() { loading_ = true; }
    void endLoading();
    bool isDestroying() const { return destroying_; }

    // Stays valid while the component lives; for work that runs later.
    std::weak_ptr<Component*> lifeToken() const { return self_; }

protected:
    virtual void notification(Component* component, Operation operation);
    virtual void loaded() {}
    // Frees the owned components now, newest first. Derived destructors call
    // it so owned parts go while the derived object is still whole.
    void destroyComponents();
    // Marks the component as going away and sends the free notifications.
    void destroying();

private:
    Component* owner_ = nullptr;
    std::vector<Component*> components_;
    std::vector<Component*> freeNotifies_;
    std::string name_;
    bool loading_ = false;
    bool destroying_ = false;
    std::shared_ptr<Component*> self_;
};

// The first owned component of type T, or null.
template <class T> T* findOwned(const Component* owner) {
    if (!owner) return nullptr;
    for (Component* c : owner->components())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

} // namespace platform::ui
