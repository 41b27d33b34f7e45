#pragma once

// The program speaks Chinese, and so do Qt's own dialogs (file, font) and the
// web engine's pages (errors): Qt's Chinese translations are installed and
// Chinese is the default locale, which the engine takes as its language.

#include <QTranslator>

#include <memory>
#include <vector>

namespace platform::ui {

class QtChinese {
public:
    // Needs the QApplication; it must outlive this.
    QtChinese();
    ~QtChinese();
    QtChinese(const QtChinese&) = delete;
    QtChinese& operator=(const QtChinese&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

} // namespace platform::ui
