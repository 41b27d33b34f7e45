/*
 * Turns image list entries into Qt icons, one alone or two side by side, and keeps the finished
 * icons in one cache. iconOf is the pair form without a first list. iconPairOf checks the indexes,
 * builds a key from stamps and indexes, and draws only when the cache has nothing under that key.
 */
#include "QtImages_p.h"

#include "ImageList.h"
#include "platform/gfx/QtBitmap_p.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <map>

namespace platform::controls {

namespace {

bool holds(const ImageList* list, int index) {
    return list && index >= 0 && index < list->count();
}

QIcon pictureOf(const ImageList& list, int index) {
    return QIcon(QPixmap::fromImage(gfx::maskedImage(list.image(index), list.transparentColor(index))));
}

QIcon pairOf(const ImageList& first, int firstIndex, const ImageList* second, int secondIndex) {
    // The second list's size counts even when its index is out of range, which keeps its place
    // empty: lists of 13x13 and 16x16 give a 29x16 image.
    const QSize secondSize = second ? QSize(second->width(), second->height()) : QSize(0, 0);
    QImage pair(first.width() + secondSize.width(), std::max(first.height(), secondSize.height()),
                QImage::Format_ARGB32);
    pair.fill(Qt::transparent);
    QPainter painter(&pair);
    painter.drawImage(0, 0, gfx::maskedImage(first.image(firstIndex), first.transparentColor(firstIndex)));
    if (holds(second, secondIndex))
        painter.drawImage(
            first.width(), 0,
            gfx::maskedImage(second->image(secondIndex), second->transparentColor(secondIndex)));
    // The painter must let go of the image before it is converted.
    painter.end();
    return QIcon(QPixmap::fromImage(pair));
}

// The pictures an icon is made of, as their lists are now.
struct IconKey {
    std::uint64_t firstStamp;
    int firstIndex;
    std::uint64_t secondStamp;
    int secondIndex;
    auto operator<=>(const IconKey&) const = default;
};

// Every icon made so far, so that all the items showing the same pictures
// share one pixmap. A list that changes takes a new stamp; the icons of its
// old stamps go when the cache reaches its bound, and all go with the application.
class IconCache {
public:
    template <class Make> QIcon find(const IconKey& key, Make&& make) {
        if (auto it = icons_.find(key); it != icons_.end()) return it->second;
        // At the bound the whole cache is dropped; icons handed out earlier stay valid, since
        // QIcon shares its data by reference count.
        if (icons_.size() >= kMostIcons) icons_.clear();
        if (!emptiedAtExit_) {
            emptiedAtExit_ = true;
            // Pixmaps must not outlive the application object, but this static cache does. The
            // routine runs as the application is destroyed, and emptied() resets the flag so that
            // a later application registers it again.
            qAddPostRoutine([] { instance().emptied(); });
        }
        return icons_.emplace(key, make()).first->second;
    }

    static IconCache& instance() {
        static IconCache cache;
        return cache;
    }

private:
    static constexpr std::size_t kMostIcons = 4096;

    void emptied() {
        icons_.clear();
        emptiedAtExit_ = false;
    }

    std::map<IconKey, QIcon> icons_;
    bool emptiedAtExit_ = false;
};

} // namespace

QIcon iconOf(const ImageList* list, int index) {
    return iconPairOf(nullptr, -1, list, index);
}

QSize pairSizeOf(const ImageList* first, QSize second) {
    if (!first) return second;
    return {first->width() + second.width(), std::max(first->height(), second.height())};
}

QIcon iconPairOf(const ImageList* first, int firstIndex, const ImageList* second, int secondIndex) {
    const bool hasFirst = holds(first, firstIndex);
    if (!hasFirst && !holds(second, secondIndex)) return {};
    // An index out of range becomes -1, so such calls share one entry. The second stamp stays in
    // the key even then, because that list's size still shapes the image.
    const IconKey key{hasFirst ? first->stamp() : 0, hasFirst ? firstIndex : -1, second ? second->stamp() : 0,
                      holds(second, secondIndex) ? secondIndex : -1};
    return IconCache::instance().find(key, [&] {
        return hasFirst ? pairOf(*first, firstIndex, second, secondIndex) : pictureOf(*second, secondIndex);
    });
}

} // namespace platform::controls
