#pragma once

// The entries of one folder that match a mask and a set of kinds, in a
// skinned list box: folders as "[name]", "[..]" in every folder but "/".
// The list keeps its own folder: it never changes the process's current
// directory. Paths are written with "/"; there are no drives.

#include "skin/controls/TskSkinCustomListBox.h"

#include "platform/controls/Edit.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skin {

class TskSkinFilterComboBox;

enum TskFileAttr : unsigned {
    skftReadOnly = 0x01,
    skftHidden = 0x02,
    skftSystem = 0x04,
    skftVolumeID = 0x08,
    skftDirectory = 0x10,
    skftArchive = 0x20,
    // Entries without any special kind; no attribute bit of its own.
    skftNormal = 0x100
};
using TskFileType = unsigned;

class TskSkinFileListBox : public TskSkinListBox {
public:
    explicit TskSkinFileListBox(platform::ui::Component* owner);
    ~TskSkinFileListBox() override;

    // The folder shown; the process's current directory when created.
    // std::system_error naming the folder when it cannot be read; the list
    // keeps its entries then.
    const std::filesystem::path& Directory() const { return directory_; }
    void SetDirectory(const std::filesystem::path& directory);
    // Masks separated by ";", as GBK text.
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    TskFileType FileType() const { return fileType_; }
    void SetFileType(TskFileType fileType);
    // Shows the selected name, or the Mask without one.
    platform::controls::Edit* FileEdit() const { return fileEdit_; }
    void SetFileEdit(platform::controls::Edit* edit);
    TskSkinFilterComboBox* FilterComboBox() const { return filterComboBox_; }
    std::function<void()> OnChange;

    // The selected item's text (GBK), else empty. Setting selects the item of
    // exactly that text, or none, when it differs (ASCII case folded).
    std::string FileName() const;
    void SetFileName(const std::string& name);
    // Directory and the selected file; empty without a selected file.
    std::filesystem::path GetFilePath() const;
    // A file name, a folder, a folder and a file name or mask, relative to
    // Directory or absolute.
    void ApplyFilePath(const std::string& pathText);
    void ReadFileNames();
    void Change();

private:
    friend class TskSkinFilterComboBox;
    struct Entry;

    void Clicked();
    // The entries of the folder the list would show.
    std::vector<Entry> EntriesOf(const std::filesystem::path& folder) const;
    void Fill(std::vector<Entry> entries);
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

    std::filesystem::path directory_;
    std::string mask_ = "*.*";
    TskFileType fileType_ = skftNormal;
    platform::controls::Edit* fileEdit_ = nullptr;
    TskSkinFilterComboBox* filterComboBox_ = nullptr;
    int lastIndex_ = -1;
    // The file system's own name of each item, in the items' data.
    std::vector<std::unique_ptr<std::string>> names_;
};

} // namespace skin
