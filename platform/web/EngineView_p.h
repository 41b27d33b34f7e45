#pragma once

// What the web engine module offers the browser view: one engine page in a
// widget. The module is loaded when the first page is needed, so that a
// program that shows no page yet does not load the engine's libraries.
// Text is GBK, as everywhere in the system; scripts are UTF-8.

#include "BrowserView.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace platform::web {

struct EngineEvents {
    // A navigation of the main document or a frame; false cancels it.
    std::function<bool(std::string url, bool mainFrame)> allow;
    std::function<void(bool mainFrame)> loaded;
    std::function<void()> stopped;
    std::function<void()> closeRequested;
    std::function<void(ScriptError)> scriptError;
    // A right click at a point of the view; true when handled.
    std::function<bool(int x, int y)> contextMenu;
    // Hands an address to the desktop's browser (pages opened with a
    // target, downloads).
    std::function<void(std::string url)> openExternally;
    // Before any reload; true when handled, and the page stays.
    std::function<bool()> refresh;
};

enum class EngineAction { Back, Forward, Reload, Stop };
enum class ScriptWorld { Page, Own };

class EngineView {
public:
    virtual ~EngineView() = default;
    // The engine's widget, a child of the parent given when it was made.
    virtual QWidget* widget() const = 0;
    virtual void navigate(std::string_view url) = 0;
    virtual bool waitForDocument(std::chrono::milliseconds limit) = 0;
    virtual void runScript(const std::string& utf8Script, ScriptWorld world) = 0;
    virtual void trigger(EngineAction action) = 0;
    virtual bool busy() const = 0;
    virtual void setPageScriptsEnabled(bool enabled) = 0;
    virtual void setHostOptions(const HostOptions& options) = 0;
};

// Makes an engine page in a new widget under `parent`, loading the module
// first if needed. Throws std::runtime_error when the module cannot load.
std::unique_ptr<EngineView> makeEngineView(const std::filesystem::path& programFolder, EngineEvents events,
                                           QWidget* parent);

// The module's entry, looked up by name.
using MakeEngineViewFunction = EngineView* (*)(const std::filesystem::path&, EngineEvents, QWidget*);
inline constexpr const char* kMakeEngineViewSymbol = "quorvo_make_engine_view";

} // namespace platform::web
