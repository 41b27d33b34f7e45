#pragma once

// The dialogs and windows the main window opens that belong to other parts
// of the client: service pages, phrase book, faces, map, one-line input,
// password, page filter, snippet maker, settings and about. Texts are GBK.

#include <optional>
#include <string>

namespace client {

// How the service page window opens a page of the service.
enum class ServicePageKind {
    SubPage,   // a page of the service by its path
    LeftPage,  // a page of the service with a list of the given width at the left
    SubPageBh, // a page of the service with the tool buttons' behaviour `param`
    Url,       // a whole address
};

struct ServicePage {
    ServicePageKind kind = ServicePageKind::SubPage;
    std::string path;
    int param = 0;
    std::string title;
    bool operator==(const ServicePage&) const = default;
};

// Where a dialog opens: where it places itself, or with its bottom left
// corner at the mouse pointer.
enum class DialogPlace { Own, AtCursor };

class IMainDialogs {
public:
    virtual ~IMainDialogs() = default;

    // The service page window, modal.
    virtual void OpenServicePage(const ServicePage& page) = 0;
    // The phrase book, modal; the chosen phrase or nothing.
    virtual std::optional<std::string> ChoosePhrase(DialogPlace place) = 0;
    // The face picker at the cursor; the chosen face's image index or nothing.
    virtual std::optional<int> ChooseFace() = 0;
    // The map window placed at (left, top) and shown; a non-empty address is
    // located there with its info HTML.
    virtual void ShowMap(int left, int top, const std::string& address, const std::string& info) = 0;
    // The one-line input dialog, modal; the trimmed text on OK, else nothing.
    virtual std::optional<std::string> AskText(const std::string& prompt) = 0;
    // Modal dialogs.
    virtual void ChangePassword() = 0;
    virtual void EditPageFilter() = 0;
    virtual void MakeCode() = 0;
    virtual void ShowSystemConfig() = 0;
    virtual void ShowAbout() = 0;
};

} // namespace client
