// Fuzzes painting from skin numbers: each input rewrites numbers of the
// default skin with values from the whole int range, loads it, and one
// family of the gallery, which the input picks, paints from it with its
// controls at small sizes.

#include "tools/skingallery/GalleryForm.h"

#include "skin/data/TskSkinData.h"

#include "platform/ini/IniText.h"
#include "platform/ui/Application.h"
#include "platform/ui/WinControl.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using platform::ini::IniText;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    std::uint8_t byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = w << 8 | byte();
        return w;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// A field of a number list: mostly the values that break arithmetic.
std::string fieldValue(Input& in) {
    switch (in.byte() % 5) {
    case 0: {
        static const long long edges[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX, 8192, 20000};
        return std::to_string(edges[in.byte() % std::size(edges)]);
    }
    case 1:
        return std::to_string(static_cast<int>(in.byte()) - 128);
    case 2:
        return std::to_string(in.word() % 40000);
    default:
        return std::to_string(static_cast<std::int32_t>(in.word()));
    }
}

struct NumberKey {
    std::string section, key;
    int fields;
};

// Keys the pictures, colours and list lengths do not use, holding one to four numbers.
std::vector<NumberKey> numberKeys(const IniText& ini) {
    std::vector<NumberKey> keys;
    for (const std::string& section : ini.sections()) {
        if (section == "PICTURES") continue;
        for (const std::string& key : ini.keys(section)) {
            if (key.ends_with("color") || key == "count") continue;
            const std::string value = ini.readString(section, key, "");
            const bool numeric = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                return (c >= '0' && c <= '9') || c == ',' || c == '-';
            });
            const int fields = static_cast<int>(std::count(value.begin(), value.end(), ',')) + 1;
            if (numeric && fields <= 4) keys.push_back({section, key, fields});
        }
    }
    return keys;
}

void shrinkControls(ui::WinControl& parent, Input& in) {
    for (ui::Control* control : parent.controls()) {
        control->setBounds(control->left(), control->top(), in.byte() % 48, in.byte() % 48);
        if (auto* inner = dynamic_cast<ui::WinControl*>(control)) shrinkControls(*inner, in);
    }
}

// The application and a copy of the default skin the inputs rewrite. It
// lives as long as the process: the application may not end after Qt's own
// statics are gone. Only the copy is removed at exit.
struct Bench {
    Bench() {
        folder = fs::temp_directory_path() / ("skin_paint_fuzz-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::copy(fs::u8path(QUORVO_DEFAULT_SKIN_DIR), folder, fs::copy_options::recursive);
        original = IniText::fromFile(folder / "skin.ini");
        keys = numberKeys(original);
    }

    // Before the application is made.
    bool offscreen = setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;
    int argc = 1;
    char name[16] = "skin_paint_fuzz";
    char* argv[2] = {name, nullptr};
    ui::Application app{argc, argv};
    skin::TskSkinData skin{&app};
    fs::path folder;
    IniText original;
    std::vector<NumberKey> keys;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bench& bench = *new Bench;
    static const int removeCopyAtExit = std::atexit([] { fs::remove_all(bench.folder); });
    (void)removeCopyAtExit;
    Input in(data, size);
    IniText ini = bench.original;
    for (int edits = 1 + in.byte() % 32; edits > 0 && !in.empty(); --edits) {
        const NumberKey& key = bench.keys[in.word() % bench.keys.size()];
        std::string value = fieldValue(in);
        for (int i = 1; i < key.fields; ++i)
            value += "," + fieldValue(in);
        ini.writeString(key.section, key.key, value);
    }
    std::ofstream(bench.folder / "skin.ini", std::ios::binary | std::ios::trunc) << ini.text();
    try {
        bench.skin.LoadFromFile(bench.folder / "skin.ini");
    } catch (const skin::SkinError&) {
        bench.skin.ClearAll();
    }
    const auto& sections = skingallery::GallerySections();
    std::unique_ptr<ui::Form> form =
        skingallery::MakeGalleryForm(sections[in.byte() % sections.size()], bench.skin);
    form->setClientSize(1 + in.byte() % 160, 1 + in.byte() % 120);
    shrinkControls(*form, in);
    form->show();
    bench.app.processMessages();
    form->grabImage();
    return 0;
}
