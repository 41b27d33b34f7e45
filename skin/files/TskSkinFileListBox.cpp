/*
 * Lists the entries of one folder that pass a mask and a set of file kinds, and keeps a linked
 * edit in step with the selection. A new folder, mask or kind goes through EntriesOf, which reads
 * and filters, and then Fill, which replaces the items and ends in Change. Change updates the edit
 * and raises OnChange, for clicks and selections by name as well. ApplyFilePath sorts out typed
 * text and passes it to the setters.
 */
#include "TskSkinFileListBox.h"

#include "ComponentLink.h"
#include "NameMatch.h"
#include "PathText.h"

#include "platform/fs/FolderListing.h"
#include "platform/text/Gbk.h"

#include <system_error>

namespace skin {

namespace ui = platform::ui;

namespace {

constexpr unsigned kArchiveBit = 0x20;

bool hasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

} // namespace

// The text in the list, with brackets for a folder, is kept apart from the native name, which is
// what paths are built from.
struct TskSkinFileListBox::Entry {
    std::string shown;
    std::string name;
};

TskSkinFileListBox::TskSkinFileListBox(ui::Component* owner)
    : TskSkinListBox(owner), directory_(std::filesystem::current_path()) {
    setWidth(145);
    ListBox().setMultiSelect(false);
    ListBox().setSorted(true);
    ListBox().onClick = [this](ui::Component&) { Clicked(); };
    ReadFileNames();
}

TskSkinFileListBox::~TskSkinFileListBox() {
    SetFileEdit(nullptr);
    // The children go while the members still exist. Left to the base destructor, they would
    // outlive names_, into which the list's items point.
    destroyComponents();
}

void TskSkinFileListBox::notification(ui::Component* component, ui::Operation operation) {
    TskSkinListBox::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    if (component == fileEdit_) fileEdit_ = nullptr;
}

void TskSkinFileListBox::SetDirectory(const std::filesystem::path& directory) {
    // A relative path is taken from the present folder; an absolute one replaces it.
    std::filesystem::path absolute = (directory_ / directory).lexically_normal();
    // From /a/b, ".." normalises to "/a/", whose file name is empty, and this makes it "/a".
    // Otherwise the same folder could compare unequal below. The root "/" has no relative part and
    // stays as it is.
    if (absolute.has_relative_path() && absolute.filename().empty()) absolute = absolute.parent_path();
    if (absolute == directory_) return;
    // Read before anything changes, so that a folder that cannot be read leaves all as it was.
    std::vector<Entry> entries = EntriesOf(absolute);
    directory_ = std::move(absolute);
    Fill(std::move(entries));
}

void TskSkinFileListBox::SetMask(const std::string& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    ReadFileNames();
}

void TskSkinFileListBox::SetFileType(TskFileType fileType) {
    if (fileType == fileType_) return;
    fileType_ = fileType;
    ReadFileNames();
}

void TskSkinFileListBox::SetFileEdit(platform::controls::Edit* edit) {
    LinkComponent(*this, fileEdit_, edit);
    if (!edit) return;
    // Without a selection the edit shows the mask, as it does in Change.
    edit->setText(ItemIndex() >= 0 ? FileName() : mask_);
}

std::vector<TskSkinFileListBox::Entry>
TskSkinFileListBox::EntriesOf(const std::filesystem::path& folder) const {
    // The mask is held in GBK but compared with native names, so it is converted first.
    const std::vector<std::string> masks = SplitMasks(platform::text::gbkToUtf8(mask_), ";");
    const auto matches = [&](const std::string& name) {
        for (const std::string& mask : masks)
            if (MatchesMask(name, mask)) return true;
        return false;
    };
    // The kinds asked for, apart from normal, are tested directly against attribute bits below, so
    // the two sets of flags must keep matching values.
    const unsigned asked = fileType_ & ~unsigned(skftNormal);
    std::vector<Entry> entries;
    // The root has no parent to go to, and elsewhere ".." must pass the mask like other names.
    if ((fileType_ & skftDirectory) && folder != folder.root_path() && matches(".."))
        entries.push_back({"[..]", ".."});
    for (const platform::fs::FileEntry& entry : platform::fs::listFolder(folder)) {
        const std::string name = entry.name.native();
        const unsigned attributes = entry.attributes | (entry.isDirectory() ? 0u : kArchiveBit);
        // Folders and hidden entries only when their kind is asked for.
        if (entry.isDirectory() && !(fileType_ & skftDirectory)) continue;
        if ((attributes & platform::fs::faHidden) && !(fileType_ & skftHidden)) continue;
        // Without skftNormal an entry needs at least one of the kinds asked for; with it, this
        // test lets everything by.
        if (!(fileType_ & skftNormal) && !(attributes & asked)) continue;
        if (!matches(name)) continue;
        const std::string shown = ShownText(entry.name);
        // A folder src is shown as "[src]" but keeps "src" as its name.
        entries.push_back({entry.isDirectory() ? "[" + shown + "]" : shown, name});
    }
    return entries;
}

void TskSkinFileListBox::ReadFileNames() {
    Fill(EntriesOf(directory_));
}

void TskSkinFileListBox::Fill(std::vector<Entry> entries) {
    // The items go before the strings, since they hold pointers to them.
    Clear();
    names_.clear();
    for (Entry& entry : entries) {
        // Each string has its own allocation, so its address stays the same when the vector grows
        // and the pointer given to the item holds.
        names_.push_back(std::make_unique<std::string>(std::move(entry.name)));
        ListBox().addItem(entry.shown, names_.back().get());
    }
    UpdateScrollBars();
    Change();
}

void TskSkinFileListBox::Change() {
    // Remembers the row just reported, so that Clicked can ignore another click on it.
    lastIndex_ = ItemIndex();
    if (fileEdit_) {
        fileEdit_->setText(lastIndex_ >= 0 ? FileName() : mask_);
        fileEdit_->selectAll();
    }
    if (OnChange) OnChange();
}

void TskSkinFileListBox::Clicked() {
    if (ItemIndex() != lastIndex_) Change();
}

// Gives the text as shown, so a folder comes with its brackets; GetFilePath uses the native name
// instead.
std::string TskSkinFileListBox::FileName() const {
    const int index = ItemIndex();
    return index >= 0 ? const_cast<TskSkinFileListBox*>(this)->ListBox().itemText(index) : std::string();
}

void TskSkinFileListBox::SetFileName(const std::string& name) {
    if (FoldAscii(name) == FoldAscii(FileName())) return;
    int found = -1;
    for (int i = 0; i < ListBox().count() && found < 0; ++i)
        if (ListBox().itemText(i) == name) found = i;
    // A name that is not in the list gives -1, which clears the selection, and the change is still
    // reported.
    SetItemIndex(found);
    Change();
}

std::filesystem::path TskSkinFileListBox::GetFilePath() const {
    const int index = ItemIndex();
    if (index < 0) return {};
    // The item data is the pointer stored by Fill, so "[src]" in /a leads to /a/src.
    const auto* name =
        static_cast<const std::string*>(const_cast<TskSkinFileListBox*>(this)->ListBox().itemData(index));
    return directory_ / *name;
}

void TskSkinFileListBox::ApplyFilePath(const std::string& pathText) {
    if (pathText.empty()) return;
    // Text that already stands for the selected entry changes nothing, so no event is raised.
    if (const auto current = GbkPathText(GetFilePath());
        current && FoldAscii(*current) == FoldAscii(pathText))
        return;
    // The length test keeps "[]" from counting as a folder. For "[src]", five characters long,
    // substr(1, 3) gives "src".
    if (pathText.size() > 2 && pathText.front() == '[' && pathText.back() == ']') {
        SetDirectory(PathFromGbk(pathText.substr(1, pathText.size() - 2)));
        return;
    }
    const std::filesystem::path path = directory_ / PathFromGbk(pathText);
    std::string fileName = path.filename().native();
    if (path.has_parent_path() && path.parent_path() != directory_) SetDirectory(path.parent_path());
    // A path that ends in a slash names only a folder, and that has been dealt with by now.
    if (fileName.empty()) return;
    std::error_code error;
    // Relies on directory_ having moved to the path's folder already.
    if (!hasWildcard(fileName) && std::filesystem::is_directory(directory_ / fileName, error)) {
        SetDirectory(directory_ / fileName);
        return;
    }
    const std::string shown = ShownText(fileName);
    if (hasWildcard(fileName)) {
        SetMask(shown);
        return;
    }
    SetFileName(shown);
    // The file exists but is not listed, as when the mask keeps it out. Its name becomes the mask,
    // which reads the folder again, so that the second SetFileName can find it.
    if (ItemIndex() < 0 && std::filesystem::exists(directory_ / fileName, error)) {
        SetMask(shown);
        SetFileName(shown);
    }
}

} // namespace skin
