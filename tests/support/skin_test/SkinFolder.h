#pragma once

// Skin folders built by a test, and a form that records the skin messages
// it gets.

#include "skin/data/TskSkinData.h"

#include "platform/gfx/Bmp.h"
#include "platform/ui/Form.h"
#include "tests/support/ui_test/UiTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace skin::test {

// A skin folder inside a test's temporary folder, which removes it.
class SkinFolder {
public:
    explicit SkinFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
        std::filesystem::create_directories(dir_);
    }

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path ini() const { return dir_ / "skin.ini"; }

    void write(const std::string& name, const std::string& content) const {
        auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    // A bitmap filled with `color`, with one marked pixel so pictures differ.
    platform::gfx::Bitmap picture(const std::string& name, int w, int h, platform::gfx::Color color) const {
        platform::gfx::Bitmap b(w, h);
        b.fill(color);
        b.setPixel(w - 1, h - 1, platform::gfx::rgb(w, h, 7));
        auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        platform::gfx::saveBmpFile(b, path);
        return b;
    }

private:
    std::filesystem::path dir_;
};

struct Delivery {
    std::string form;
    unsigned msg;
    bool emptyThen;
    bool operator==(const Delivery&) const = default;
};

// A real form whose window procedure records the skin messages it receives.
class RecordingForm : public platform::ui::Form {
public:
    RecordingForm(std::string name, std::vector<Delivery>& log, platform::ui::Component* owner = nullptr)
        : Form(owner) {
        setName(std::move(name));
        hookWindowProc([this, &log](platform::ui::Message& m, const platform::ui::WindowProc& next) {
            if (m.msg == SKIN_MSG_CHANGING || m.msg == SKIN_MSG_CHANGE || m.msg == SKIN_MSG_CHANGED ||
                m.msg == SKIN_MSG_RESSTRINGS) {
                EXPECT_EQ(m.lParam, kSkinMessageLParam);
                log.push_back({this->name(), m.msg, reinterpret_cast<const TskSkinData*>(m.wParam)->Empty});
            }
            next(m);
        });
    }
};

} // namespace skin::test
