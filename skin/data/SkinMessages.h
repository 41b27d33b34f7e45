#pragma once

// The skin messages and the forms that receive them. Until the form layer
// exists, SkinFormList stands in for the application's list of forms: forms
// in creation order, each message delivered synchronously.

#include <vector>

namespace skin {

class TskSkinData;

constexpr int SKIN_MSG_CHANGING = 1225;
constexpr int SKIN_MSG_CHANGE = 1226;
constexpr int SKIN_MSG_CHANGED = 1227;
constexpr int SKIN_MSG_RESSTRINGS = 1274;
constexpr int kSkinMessageLParam = 1000;

class SkinMessageTarget {
public:
    virtual void skinMessage(int msg, TskSkinData* wParam, int lParam) = 0;

protected:
    ~SkinMessageTarget() = default;
};

class SkinFormList {
public:
    // The application's forms.
    static SkinFormList& application();

    void add(SkinMessageTarget* form);
    void remove(SkinMessageTarget* form);
    const std::vector<SkinMessageTarget*>& forms() const { return forms_; }

    // Sends to `first` when given, then to every form in creation order
    // except `first`. A form removed while the message travels gets nothing more.
    void broadcast(int msg, TskSkinData* wParam, int lParam, SkinMessageTarget* first);

private:
    bool contains(SkinMessageTarget* form) const;

    std::vector<SkinMessageTarget*> forms_;
};

} // namespace skin
