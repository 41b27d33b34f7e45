/*
 * Makes Chinese the default QLocale and installs Qt's translation catalogues for as long as the
 * object lives. Translators that loaded are kept in translators_, since QCoreApplication uses them
 * without owning them.
 */
#include "QtChinese_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace platform::ui {

QtChinese::QtChinese() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Without the translation files Qt's texts stay English.
    for (const char* catalogue : {"qtbase", "qtwebengine"}) {
        auto translator = std::make_unique<QTranslator>();
        // Looks for names such as qtbase_zh_CN.qm in the folder; a translator that fails to load
        // is freed here and never installed.
        if (!translator->load(chinese, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) continue;
        QCoreApplication::installTranslator(translator.get());
        translators_.push_back(std::move(translator));
    }
}

QtChinese::~QtChinese() {
    // Unregisters the translators while they still exist; the vector frees them only after this
    // body.
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace platform::ui
