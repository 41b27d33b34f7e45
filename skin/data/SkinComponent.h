#pragma once

// Components that others refer to tell those others when they go away, so a
// reference never outlives its component.

#include <vector>

namespace skin {

class SkinComponent;

class FreeNotificationTarget {
public:
    virtual void componentRemoved(SkinComponent* component) = 0;

protected:
    ~FreeNotificationTarget() = default;
};

class SkinComponent {
public:
    SkinComponent() = default;
    SkinComponent(const SkinComponent&) = delete;
    SkinComponent& operator=(const SkinComponent&) = delete;
    virtual ~SkinComponent();

    void addFreeNotification(FreeNotificationTarget* target);
    void removeFreeNotification(FreeNotificationTarget* target);

private:
    std::vector<FreeNotificationTarget*> targets_;
};

} // namespace skin
