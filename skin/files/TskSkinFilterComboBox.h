#pragma once

// A skinned combo box of named file masks ("Sound files|*.wav|..."), which
// hands the chosen mask to a linked file list box.

#include "FileFilter.h"

#include "skin/controls/TskSkinCustomComboBox.h"

#include <string>
#include <vector>

namespace skin {

class TskSkinFileListBox;

class TskSkinFilterComboBox : public TskSkinComboBox {
public:
    explicit TskSkinFilterComboBox(platform::ui::Component* owner);
    ~TskSkinFilterComboBox() override;

    const std::string& Filter() const { return filter_; }
    // Rebuilds the entries and selects the first.
    void SetFilter(const std::string& filter);
    TskSkinFileListBox* FileList() const { return fileList_; }
    void SetFileList(TskSkinFileListBox* list);
    // The selected entry's mask; with none selected the last entry is taken,
    // and without entries "*.*".
    std::string Mask();

protected:
    void Change() override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void BuildEntries();

    std::string filter_;
    std::vector<std::string> masks_;
    TskSkinFileListBox* fileList_ = nullptr;
};

} // namespace skin
