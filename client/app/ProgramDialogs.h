#pragma once

// The main window's dialogs as the program has them: the tools dialogs, the
// service page window, the map window, the phrase book and the face picker.

#include "client/forms/ClientContext.h"
#include "client/main/IMainDialogs.h"

#include <memory>

namespace platform::clipboard {
class Clipboard;
}
namespace platform::dialogs {
class FileDialogs;
}
namespace platform::launch {
class UrlOpener;
}

namespace client {

class ProgramDialogs : public IMainDialogs {
public:
    ProgramDialogs(const ClientContext& context, platform::launch::UrlOpener& urls,
                   platform::dialogs::FileDialogs& files);
    ~ProgramDialogs() override;

    void OpenServicePage(const ServicePage& page) override;
    std::optional<std::string> ChoosePhrase(DialogPlace place) override;
    std::optional<int> ChooseFace() override;
    void ShowMap(int left, int top, const std::string& address, const std::string& info) override;
    std::optional<std::string> AskText(const std::string& prompt) override;
    void ChangePassword() override;
    void EditPageFilter() override;
    void MakeCode() override;
    void ShowSystemConfig() override;
    void ShowAbout() override;

private:
    ClientContext context_;
    platform::launch::UrlOpener& urls_;
    platform::dialogs::FileDialogs& files_;
    std::unique_ptr<platform::clipboard::Clipboard> clipboard_;
};

} // namespace client
