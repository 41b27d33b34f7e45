/*
 * Regroups the flat filter text into one Qt entry for each pair of description and masks.
 */
#include "NameFilters_p.h"

#include "platform/qt/QtText_p.h"

namespace platform::dialogs {

QStringList qtNameFilters(std::string_view gbkFilter) {
    const QStringList parts = qt::toQString(gbkFilter).split('|');
    QStringList filters;
    // An empty filter splits into one empty part, so no entry results.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList masks = parts[i + 1].split(';', Qt::SkipEmptyParts);
        filters << parts[i] + " (" + masks.join(' ').trimmed() + ")";
    }
    return filters;
}

} // namespace platform::dialogs
