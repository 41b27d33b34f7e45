#pragma once

// The main window's desktop services as fakes that record what the window
// asks of them: launcher, links, tray, sounds, font and file dialogs, a
// fixed screen, the colleague view and the dialogs of the other parts, with
// a fixed clock.

#include "client/main/IMainDialogs.h"
#include "client/main/MainWindowServices.h"

#include "tests/support/fake_launch/RecordingProgramLauncher.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/fake_sound/FakeSoundPlayer.h"
#include "tests/support/fake_tray/FakeTrayHost.h"
#include "tests/support/fake_web/RecordingBrowserView.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"
#include "tests/support/scripted_dialogs/ScriptedFontDialog.h"

#include "platform/screen/ScreenGrabber.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RecordingDialogs : public client::IMainDialogs {
public:
    std::vector<client::ServicePage> pages;
    std::vector<std::string> opened;
    std::deque<std::optional<std::string>> phrases;
    std::vector<client::DialogPlace> phrasePlaces;
    std::deque<std::optional<int>> faces;
    std::deque<std::optional<std::string>> texts;
    struct MapCall {
        int left, top;
        std::string address, info;
    };
    std::vector<MapCall> maps;

    void OpenServicePage(const client::ServicePage& page) override { pages.push_back(page); }
    std::optional<std::string> ChoosePhrase(client::DialogPlace place) override {
        phrasePlaces.push_back(place);
        return next(phrases);
    }
    std::optional<int> ChooseFace() override { return next(faces); }
    void ShowMap(int left, int top, const std::string& address, const std::string& info) override {
        maps.push_back({left, top, address, info});
    }
    std::optional<std::string> AskText(const std::string&) override { return next(texts); }
    void ChangePassword() override { opened.push_back("password"); }
    void EditPageFilter() override { opened.push_back("page filter"); }
    void MakeCode() override { opened.push_back("code maker"); }
    void ShowSystemConfig() override { opened.push_back("system config"); }
    void ShowAbout() override { opened.push_back("about"); }

private:
    template <class T> static std::optional<T> next(std::deque<std::optional<T>>& answers) {
        if (answers.empty()) return std::nullopt;
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct FakeMainServices {
    platform::launch::RecordingProgramLauncher launcher;
    platform::launch::RecordingUrlOpener urls;
    platform::tray::FakeTrayHost tray;
    // The desktop's own tray in place of the fake, for the tests on X.
    platform::tray::TrayHost* desktopTray = nullptr;
    platform::sound::FakeSoundPlayer sound;
    platform::dialogs::ScriptedFontDialog fonts;
    platform::dialogs::ScriptedFileDialogs files;
    platform::screen::FixedScreenGrabber screen{GreyScreen()};
    // The colleague view, asked for first, then the chat panel's transcript.
    platform::web::RecordingBrowserView view;
    platform::web::RecordingBrowserView chatView;
    RecordingDialogs dialogs;

    client::MainWindowServices services() { return services(launcher); }
    // With another launcher, as a program's test shares its own.
    client::MainWindowServices services(platform::launch::ProgramLauncher& with) {
        return {with,
                urls,
                desktopTray ? *desktopTray : tray,
                sound,
                fonts,
                files,
                screen,
                [this](platform::ui::WinControl&) -> platform::web::BrowserView& {
                    return viewsGiven_++ == 0 ? view : chatView;
                },
                &dialogs,
                [] { return client::LocalDateTime{2026, 12, 13, 9, 5, 7}; }};
    }

    static platform::gfx::Bitmap GreyScreen() {
        platform::gfx::Bitmap picture(320, 240);
        picture.fill(platform::gfx::rgb(128, 128, 128));
        return picture;
    }

private:
    int viewsGiven_ = 0;
};
