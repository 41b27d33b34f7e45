/*
 * Gives each test a fresh TVisitorManager wired to two real trees, a chat panel that writes down
 * its calls and a fixed name lookup, so a test can drive the manager and then read nodes, records
 * and calls. A test chooses which visitor the panel shows by setting panel.current. SetUp also
 * sets the global program folder and session user, and TearDown resets them, so that these do not
 * carry over to the next test.
 */
#pragma once

// A visitor manager over two skinned trees, with a chat panel that records
// what the manager asks of it, a fixed clock and a fixed program folder.

#include "client/core/Session.h"
#include "client/visitors/TVisitorManager.h"
#include "skin/controls/TskSkinTreeView.h"

#include "tests/support/ui_test/UiTest.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct RecordingChatPanel : client::IChatPanel {
    std::string current;
    // Kept in the order made. An empty argument still leaves its blank, so an emptied preview
    // reads "preview " with the blank at its end.
    std::vector<std::string> calls;
    bool clearFails = false;

    std::string CurrentVisitorID() const override { return current; }
    void RefreshChat() override { calls.push_back("refresh"); }
    void ClearVisitor() override {
        // Thrown before anything is recorded, so a failed call leaves calls and current as they
        // were.
        if (clearFails) throw std::runtime_error("the panel cannot let go");
        calls.push_back("clear");
        current.clear();
    }
    void UpdateStatus(const std::string& userID, std::int32_t status, const std::string& text) override {
        calls.push_back("status " + userID + " " + std::to_string(status) + " " + text);
    }
    void ShowTip(const std::string& text) override { calls.push_back("tip " + text); }
    void SetPreviewText(const std::string& text) override { calls.push_back("preview " + text); }
};

struct FixedUserNames : client::IUserNames {
    std::string GetUserName(const std::string& userID) override {
        // The angle brackets let a test see whether the name is escaped on its way into the
        // transcript.
        return userID == "bob" ? "Bob<i>" : userID;
    }
};

// 2026-03-04 05:06:07.
inline client::LocalDateTime fixedTime() {
    return {2026, 3, 4, 5, 6, 7};
}

inline const char* const kProgramFolder = "/opt/quorvo/";
inline const char* const kOwnUser = "alice";

class VisitorFixture : public platform::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        client::AppDir = kProgramFolder;
        client::SessionUser = {};
        client::SessionUser.UserID = kOwnUser;
        visitorTree = new skin::TskSkinTreeView(nullptr);
        chatingTree = new skin::TskSkinTreeView(nullptr);
        manager =
            std::make_unique<client::TVisitorManager>(*visitorTree, panel, *chatingTree, names, fixedTime);
    }
    void TearDown() override {
        // The manager was built on references to both trees, so it goes before they are deleted.
        manager.reset();
        delete visitorTree;
        delete chatingTree;
        client::AppDir.clear();
        client::SessionUser = {};
        UiTest::TearDown();
    }

    static std::unique_ptr<client::TVisitor> record(const std::string& id, const std::string& name = {}) {
        auto v = std::make_unique<client::TVisitor>();
        v->VisitorID = id;
        v->Name = name;
        v->IP = "10.0.0.1";
        v->Address = "Here";
        v->VisitCount = 3;
        return v;
    }
    // A new visitor, listed; its transcript emptied.
    client::TVisitor& add(const std::string& id, const std::string& name = {}) {
        auto v = record(id, name);
        EXPECT_TRUE(manager->AddVisitor(v));
        // AddVisitor takes the record over and leaves v empty, so the visitor is looked up again.
        client::TVisitor& added = *manager->FindVisitor(id);
        added.ChatHTML.clear();
        return added;
    }

    RecordingChatPanel panel;
    FixedUserNames names;
    skin::TskSkinTreeView* visitorTree = nullptr;
    skin::TskSkinTreeView* chatingTree = nullptr;
    std::unique_ptr<client::TVisitorManager> manager;
};
