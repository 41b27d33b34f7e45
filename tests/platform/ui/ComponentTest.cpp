/*
 * Checks in what order components are freed and who hears of it. Parts write to one shared event
 * list when their destructor starts and when they learn that the component they watch is going, so
 * a test can compare the whole sequence. The list lasts from test to test, so a test that reads it
 * clears it first.
 */
#include "platform/ui/Component.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform::ui;

namespace {

std::vector<std::string> events;

class Part : public Component {
public:
    Part(Component* owner, std::string name) : Component(owner) { setName(std::move(name)); }
    ~Part() override { events.push_back("free " + name()); }
    Component* watched = nullptr;

protected:
    void notification(Component* c, Operation op) override {
        Component::notification(c, op);
        // The leaving component can still give its name here. The pointer is cleared in the same
        // step, since it must not be used once the removal is over.
        if (op == Operation::Remove && c == watched) {
            events.push_back(name() + " drops " + c->name());
            watched = nullptr;
        }
    }
};

} // namespace

TEST(ComponentTest, OwnerFreesWhatItOwnsNewestFirst) {
    events.clear();
    auto* owner = new Part(nullptr, "form");
    new Part(owner, "a");
    auto* b = new Part(owner, "b");
    new Part(b, "b1");
    delete owner;
    // Each destructor logs as it starts; the owned parts go after it, newest first.
    EXPECT_EQ(events, (std::vector<std::string>{"free form", "free b", "free b1", "free a"}));
}

TEST(ComponentTest, RemovalReachesSiblingsAndFreeNotifiedComponentsOfOtherOwners) {
    events.clear();
    Part dataModule(nullptr, "dm");
    auto* skin = new Part(&dataModule, "skin");
    Part form(nullptr, "form");
    auto* sibling = new Part(&dataModule, "sibling");
    auto* control = new Part(&form, "control");
    sibling->watched = skin;
    control->watched = skin;
    // The control has another owner than the skin and would not hear of its removal without this
    // request. The sibling needs none, because it shares the skin's owner.
    skin->freeNotification(control);
    delete skin;
    EXPECT_EQ(events, (std::vector<std::string>{"free skin", "control drops skin", "sibling drops skin"}));
    EXPECT_EQ(dataModule.components().size(), 1u);
    EXPECT_EQ(findOwned<Part>(&form), control);
}

TEST(ComponentTest, LifeTokenExpiresWithTheComponent) {
    auto* c = new Part(nullptr, "c");
    // The token only observes: holding it does not keep the component alive, so it has expired
    // right after the delete.
    auto token = c->lifeToken();
    EXPECT_FALSE(token.expired());
    delete c;
    EXPECT_TRUE(token.expired());
}
