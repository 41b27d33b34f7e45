#pragma once

// The caller's piece of data kept in a Qt item.

#include <QVariant>

namespace platform::controls {

// The role items keep the caller's data under.
constexpr int kItemDataRole = Qt::UserRole + 1;

inline QVariant itemDataValue(void* data) {
    return QVariant::fromValue(reinterpret_cast<quintptr>(data));
}

inline void* itemDataOf(const QVariant& value) {
    return reinterpret_cast<void*>(value.value<quintptr>());
}

} // namespace platform::controls
