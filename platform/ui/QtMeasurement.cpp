/*
 * Picks inches or millimetres from the environment's locale name, not from the default QLocale,
 * which QtChinese sets to Chinese.
 */
#include "Measurement.h"

#include <QLocale>
#include <QString>

#include <cstdlib>

namespace platform::ui {

MeasurementUnit userMeasurementUnit() {
    for (const char* variable : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
        const char* value = std::getenv(variable);
        // An unset or empty variable passes the choice on; the first non-empty one decides alone.
        if (!value || !*value) continue;
        // "en_US.UTF-8@euro": the name before the code set and the modifier.
        const QString name = QString::fromLatin1(value).section('.', 0, 0).section('@', 0, 0);
        // "en_US.UTF-8" becomes en_US and gives inches; en_GB has Qt's separate UK system and
        // gives millimetres.
        return QLocale(name).measurementSystem() == QLocale::ImperialUSSystem ? MeasurementUnit::Inches
                                                                              : MeasurementUnit::Millimetres;
    }
    return MeasurementUnit::Millimetres;
}

} // namespace platform::ui
