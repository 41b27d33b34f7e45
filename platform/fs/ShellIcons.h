#pragma once

// The file icons the shell views share: one small and one large image list
// in step, where an index stays the same for the object's lifetime. Icons
// come from the desktop's icon theme; where the theme has none, from fixed
// pictures of a file, a folder and an open folder. The program keeps one
// and hands it to every view.

#include "platform/controls/ImageList.h"
#include "platform/ui/Component.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform::fs {

class ShellIcons : public ui::Component {
public:
    static constexpr int kSmallSize = 16;
    static constexpr int kLargeSize = 32;
    // The first three indexes, always present.
    static constexpr int kFileIcon = 0;
    static constexpr int kFolderIcon = 1;
    static constexpr int kOpenFolderIcon = 2;

    explicit ShellIcons(ui::Component* owner);

    controls::ImageList& smallImages() { return small_; }
    controls::ImageList& largeImages() { return large_; }
    // The index of the item's icon in both lists; the open-folder icon for
    // an open folder. Items of one kind share an index.
    int iconIndex(const std::filesystem::path& item, bool open = false);
    // The index of the icon theme's named icon (a drive, the home folder);
    // the folder icon where the theme has none.
    int namedIconIndex(const std::string& themeName) { return indexOfThemeIcon(themeName, kFolderIcon); }

private:
    // Adds the pictures of a named theme icon, or answers the index it took.
    int indexOfThemeIcon(const std::string& name, int fallback);

    controls::ImageList small_;
    controls::ImageList large_;
    std::map<std::string, int> byName_;
};

} // namespace platform::fs
