#pragma once

// The client's fixture with the desktop services the tool dialogs take,
// and the dialogs a test opened.

#include "tests/client/forms/ClientFixture.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/ui/Form.h"
#include "tests/support/fake_launch/RecordingUrlOpener.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

class ToolFixture : public ClientFixture {
protected:
    // A dialog of the test, shown, freed before the data modules.
    template <class F, class... Args> F& open(Args&&... args) {
        auto* form = new F(app, context(), std::forward<Args>(args)...);
        forms_.push_back(form);
        form->show();
        return *form;
    }
    void closeForms() override {
        for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
            delete *it;
        forms_.clear();
    }

    // The texts of the boxes shown since the last call.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown)
            texts.push_back(box.text);
        boxes.shown.clear();
        return texts;
    }

    static std::string slurp(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    platform::db::Database& db() { return *context().dm.ConnCommon(); }

    platform::dialogs::ScriptedFileDialogs fileDialogs;
    platform::clipboard::MemoryClipboard clipboard;
    platform::launch::RecordingUrlOpener urls;

private:
    std::vector<platform::ui::Form*> forms_;
};

using Texts = std::vector<std::string>;
