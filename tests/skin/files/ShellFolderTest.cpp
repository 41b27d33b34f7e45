/*
 * Checks the layer below the shell views, in which a place is a list of names, the empty list
 * being the desktop. IDListOfPath and FileSystemPathOf translate between such lists and paths,
 * EnumObjects lists what a place holds, and TskShellFolder wraps one list to give names, details
 * and renaming. Menu verbs run on such a folder and are reported to a handler before and after.
 * Tests that depend on the user's folders point HOME or the XDG variables into the temporary tree
 * first, so that the lookups that follow find the test's folders.
 */
#include "skin/files/ShellContextMenu.h"
#include "skin/files/TskShellFolder.h"
#include "tests/skin/files/FolderTreeTest.h"
#include "tests/support/scripted_dialogs/ScriptedMessageBoxes.h"

#include "platform/fs/ShellIcons.h"

#include <set>

using namespace skin;

namespace {

class ShellFolderTest : public skin::test::FolderTreeTest {
protected:
    // Wraps a path below the test's folder. The entry need not exist, which lets a test ask a
    // missing file for its details.
    TskShellFolder item(const std::string& relative) const {
        return TskShellFolder(IDListOfPath(dir_ / relative));
    }
};

TEST_F(ShellFolderTest, IDListsAreValuesOfNames) {
    const TItemIDList list{"Computer", "usr", "share"};
    EXPECT_EQ(CountItemIDs(list), 3);
    // Ancestors run from the desktop down to the parent and leave out the list itself, so three
    // names give three ancestors of 0, 1 and 2 names.
    EXPECT_EQ(AncestorIDLists(list), (std::vector<TItemIDList>{{}, {"Computer"}, {"Computer", "usr"}}));
    EXPECT_EQ(LastItemIDCopy(list), TItemIDList{"share"});
    EXPECT_EQ(JoinIDLists({"Computer"}, {"usr", "share"}), list);
    TItemIDList dropped = list;
    DropLastItemID(dropped);
    EXPECT_EQ(dropped, (TItemIDList{"Computer", "usr"}));
    TItemIDList empty;
    // Dropping a name from an empty list is allowed and leaves it empty, so the desktop acts as
    // its own parent.
    DropLastItemID(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(SameIDList(list, {"Computer", "usr", "share"}));
    // Equality looks at case, while the order below puts letters before case: by bytes "apple"
    // would come after "Banana", here it comes first. Names that differ in case alone still do not
    // compare as 0, so two distinct entries keep a definite order.
    EXPECT_FALSE(SameIDList(list, {"Computer", "usr", "Share"}));
    EXPECT_LT(CompareIDs("apple", "Banana"), 0);
    EXPECT_GT(CompareIDs("b", "A"), 0);
    EXPECT_NE(CompareIDs("a", "A"), 0);
}

TEST_F(ShellFolderTest, RootsNameTheDesktopComputerAndUserFolders) {
    folder("Documents");
    setEnv("XDG_CONFIG_HOME", dir_ / "config");
    setEnv("HOME", dir_);
    file("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    EXPECT_EQ(OpenRootFolder("rfDesktop"), TItemIDList{});
    EXPECT_EQ(OpenRootFolder("rfMyComputer"), TItemIDList{kComputerItem});
    EXPECT_EQ(FileSystemPathOf(OpenRootFolder("rfPersonal")), dir_ / "Documents");
    EXPECT_EQ(FileSystemPathOf(OpenRootFolder(dir_.string())), dir_);
    EXPECT_EQ(FileSystemPathOf({kHomeItem, "Documents"}), dir_ / "Documents");
    // Three ways to fail: a path that is not absolute, an absolute path that does not exist, and a
    // root name in the wrong case, which is not recognised. The message must quote the text
    // exactly as it was given.
    for (const char* bad : {"relative/path", "/no/such/folder", "rfdesktop"}) {
        SCOPED_TRACE(bad);
        try {
            OpenRootFolder(bad);
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Error setting path: \"") + bad + "\"");
        }
    }
    const std::vector<ShellChild> top = EnumObjects({}, otFolders | otNonFolders);
    std::vector<std::string> names;
    for (const ShellChild& child : top)
        names.push_back(child.name);
    EXPECT_EQ(names, (std::vector<std::string>{kHomeItem, kComputerItem})) << "no desktop folder exists";
}

TEST_F(ShellFolderTest, SpecialFoldersMapToTheDesktopsFoldersOrToNone) {
    setEnv("HOME", dir_);
    setEnv("XDG_CONFIG_HOME", dir_ / "config");
    setEnv("XDG_DATA_HOME", dir_ / "data");
    // The folder names here are unusual on purpose of the check: a lookup that guessed "Desktop"
    // or "Templates" instead of reading this file would miss them.
    file("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                  "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"
                                  "XDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n");
    for (const char* made : {"Schreibtisch", "Docs", "Vorlagen", "config/autostart", "data/applications",
                             "data/Trash/files", "data/fonts"})
        folder(made);
    const std::optional<std::filesystem::path> none;
    const std::optional<std::filesystem::path> system = std::filesystem::path("/usr/share/applications");
    const std::optional<std::filesystem::path> systemStartup = std::filesystem::path("/etc/xdg/autostart");
    // The system-wide folders lie outside the temporary tree and may be absent on the machine
    // running the test. The expected value is therefore the path if it is a directory there, and
    // none otherwise.
    const auto ifThere = [](const std::optional<std::filesystem::path>& p) {
        return p && std::filesystem::is_directory(*p) ? p : std::nullopt;
    };
    const std::vector<std::pair<const char*, std::optional<std::filesystem::path>>> table = {
        {"rfDesktopDirectory", dir_ / "Schreibtisch"},
        {"rfPersonal", dir_ / "Docs"},
        {"rfTemplates", dir_ / "Vorlagen"},
        {"rfAppData", dir_ / "data"},
        {"rfFonts", dir_ / "data/fonts"},
        {"rfRecycleBin", dir_ / "data/Trash/files"},
        {"rfStartup", dir_ / "config/autostart"},
        {"rfPrograms", dir_ / "data/applications"},
        {"rfStartMenu", dir_ / "data/applications"},
        {"rfCommonPrograms", ifThere(system)},
        {"rfCommonStartMenu", ifThere(system)},
        {"rfCommonStartup", ifThere(systemStartup)},
        {"rfNetwork", none},
        {"rfCommonDesktopDirectory", none},
        {"rfControlPanel", none},
        {"rfFavorites", none},
        {"rfInternet", none},
        {"rfPrinters", none},
        {"rfPrintHood", none},
        {"rfRecent", none},
        {"rfSendTo", none},
    };
    // Each row is checked from two sides. "rfFonts" must parse to data/fonts and not be reported
    // as lacking a counterpart; "rfPrinters" must give no path and be reported so.
    for (const auto& [name, expected] : table) {
        SCOPED_TRACE(name);
        const auto list = ParseRoot(name);
        // ParseRoot may return no list at all, so it is tested before it is turned into a path.
        EXPECT_EQ(list ? FileSystemPathOf(*list) : std::nullopt, expected);
        EXPECT_EQ(NamesFolderWithoutCounterpart(name), !expected);
    }
    // This path does not open either, but it must not be taken for a special folder: a caller can
    // tell a wrong path from a known name that has nothing behind it here.
    EXPECT_FALSE(NamesFolderWithoutCounterpart("/no/such/folder")) << "a path is no special folder";
}

TEST_F(ShellFolderTest, ComputerHoldsTheVolumesByMountPointWithTheirNames) {
    folder("home/notes");
    setEnv("HOME", dir_ / "home");
    std::vector<std::string> names;
    for (const ShellChild& child : EnumObjects({kComputerItem}, otFolders))
        names.push_back(child.name);
    ASSERT_GE(names.size(), 2u);
    // The root volume comes first and the home folder second. Home is listed as a volume of its
    // own although it is a plain folder inside the temporary tree.
    EXPECT_EQ(names[0], "/");
    EXPECT_EQ(names[1], (dir_ / "home").string());
    EXPECT_TRUE(EnumObjects({kComputerItem}, otNonFolders).empty());

    // A volume's ID is its mount point, while the name shown for it is another text. Code that
    // builds ID lists must use the former, not DisplayName.
    EXPECT_EQ(TskShellFolder({kComputerItem, "/"}).DisplayName(), kFileSystemItem);
    EXPECT_EQ(TskShellFolder({kComputerItem, names[1]}).DisplayName(), kHomeItem);
    EXPECT_EQ(TskShellFolder({kComputerItem}).FileSystemPath(), std::filesystem::path())
        << "Computer itself is no folder";
    const TItemIDList notes = IDListOfPath(dir_ / "home" / "notes");
    // Both "/" and the home volume contain this path, and the home volume wins. The list thus has
    // three names, the second being the whole home path, instead of one name for each folder from
    // "/" down.
    EXPECT_EQ(notes, (TItemIDList{kComputerItem, names[1], "notes"})) << "on the volume that holds it";
    EXPECT_EQ(FileSystemPathOf(notes), dir_ / "home" / "notes");
    EXPECT_EQ(IDListOfPath("/usr/share"), (TItemIDList{kComputerItem, "/", "usr", "share"}));
    EXPECT_FALSE(TskShellFolder({kComputerItem, names[1]}).CapabilityFlags() & kCanRename)
        << "a volume cannot be renamed or deleted";
    EXPECT_TRUE(TskShellFolder(notes).CapabilityFlags() & kCanRename);
}

TEST_F(ShellFolderTest, EnumeratesTheKindsAskedFor) {
    file("a.txt");
    file(".hidden");
    folder("sub");
    folder(".dot");
    // Gathers the names into a set, since this test is about which entries are found and not about
    // their order.
    const auto names = [&](TShellObjectTypes types) {
        std::set<std::string> found;
        for (const ShellChild& child : EnumObjects(IDListOfPath(dir_), types))
            found.insert(child.name);
        return found;
    };
    // A leading dot hides an entry whichever kind is asked for; otHidden has to be added to the
    // kinds to bring back .hidden and .dot.
    EXPECT_EQ(names(otFolders), (std::set<std::string>{"sub"}));
    EXPECT_EQ(names(otNonFolders), (std::set<std::string>{"a.txt"}));
    EXPECT_EQ(names(otFolders | otNonFolders | otHidden),
              (std::set<std::string>{"a.txt", ".hidden", "sub", ".dot"}));
    EXPECT_TRUE(HasAnyObject(IDListOfPath(dir_), otFolders));
    EXPECT_FALSE(HasAnyObject(IDListOfPath(dir_ / "sub"), otFolders | otNonFolders));
    // A folder that does not exist counts as holding nothing, so asking about it gives false and
    // does not throw.
    EXPECT_FALSE(HasAnyObject(IDListOfPath(dir_ / "missing"), otFolders));
}

TEST_F(ShellFolderTest, FoldersAndFilesTellTheirKindNamesAndDetails) {
    file("sub/inner.txt", "12345");
    file("archive.zip");
    const TskShellFolder sub = item("sub");
    EXPECT_TRUE(sub.IsFolder());
    EXPECT_FALSE(sub.HasSubFolders());
    EXPECT_FALSE(item("archive.zip").IsFolder());
    EXPECT_EQ(sub.Depth(), CountItemIDs(IDListOfPath(dir_)) + 1);
    EXPECT_EQ(TskShellFolder({}).DisplayName(), "Desktop");
    EXPECT_TRUE(TskShellFolder({}).FileSystemPath().empty());

    TskShellFolder text = item("sub/inner.txt");
    // Details have to be loaded before they are read. Reading them too early is a programming
    // error and throws, rather than giving an empty text that could pass for a real one.
    EXPECT_THROW(text.DetailText(1), std::logic_error);
    text.LoadColumnDetails(4);
    EXPECT_EQ(text.DetailText(kSizeColumn), "5");
    EXPECT_EQ(text.DetailText(kTypeColumn), ".txt");
    // The time differs from run to run, so only the length of its text is compared: 10 characters
    // for the date, a space and 8 for the time, 19 in all.
    EXPECT_EQ(text.DetailText(kModifiedColumn).size(), std::string("2026-12-12 17:31:15").size());
    EXPECT_EQ(text.DetailText(kAttributesColumn), "32");
    EXPECT_TRUE(text.PropertyFlags() & kFileSystem);

    TskShellFolder folderItem = item("sub");
    folderItem.LoadColumnDetails(4);
    // Folders leave size and time blank but still have attributes, so a blank detail does not mean
    // that loading failed.
    EXPECT_EQ(folderItem.DetailText(kSizeColumn), "");
    EXPECT_EQ(folderItem.DetailText(kModifiedColumn), "");
    EXPECT_EQ(folderItem.DetailText(kAttributesColumn), "16");

    // Loading the details of a missing file gives blanks without an error, which lets a list draw
    // an entry that has just vanished. FindData does throw for it.
    TskShellFolder gone = item("gone.txt");
    gone.LoadColumnDetails(4);
    EXPECT_EQ(gone.DetailText(kSizeColumn), "");
    EXPECT_THROW(gone.FindData(), EInvalidPath);
}

TEST_F(ShellFolderTest, RenameNeverReplacesAnotherEntry) {
    file("sub/a.txt", "a");
    file("sub/b.txt", "b");
    TskShellFolder a = item("sub/a.txt");
    try {
        a.RenameTo("b.txt");
        ADD_FAILURE() << "renamed over b.txt";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Rename to b.txt failed");
    }
    EXPECT_EQ(slurp(dir_ / "sub/b.txt"), "b");
    // A new name that points into another folder is refused, so a rename cannot move the file.
    // After both failures the object still names a.txt, which is why the next rename can start
    // from it.
    EXPECT_THROW(a.RenameTo("../up.txt"), std::runtime_error);
    EXPECT_TRUE(a.RenameTo("c.txt"));
    // A successful rename also changes the object's own ID list, so it can go on being used under
    // the new name.
    EXPECT_EQ(a.AbsoluteID(), IDListOfPath(dir_ / "sub/c.txt"));
    EXPECT_EQ(slurp(dir_ / "sub/c.txt"), "a");
    TskShellFolder computer({kComputerItem});
    // What is no file system entry answers false, whereas a rename that fails on a real file
    // throws. Callers have to deal with both.
    EXPECT_FALSE(computer.RenameTo("x"));
}

// Writes down the verbs in the order they come in, with the call before a verb and the call after
// it as separate entries. It claims the one verb named in handles and leaves the others to the
// default action.
class RecordingVerbs : public IShellVerbHandler {
public:
    std::vector<std::string> heard;
    std::string handles;
    void HandleVerb(const std::string& verb, bool& handled) override {
        heard.push_back("handle " + verb);
        handled = verb == handles;
    }
    void VerbDone(const std::string& verb, bool succeeded) override {
        heard.push_back(verb + (succeeded ? " done" : " failed"));
    }
};

TEST_F(ShellFolderTest, ContextMenuVerbsTrashShowDetailsAndLeaveOpeningToTheView) {
    // The trash is found through this variable, so it has to be set before the delete below; the
    // file then lands in the temporary tree.
    setEnv("XDG_DATA_HOME", dir_ / "data");
    file("sub/a.txt", "abc");
    platform::dialogs::ScriptedMessageBoxes boxes;
    RecordingVerbs verbs;
    verbs.handles = "rename";
    TskShellFolder a = item("sub/a.txt");
    TskShellContextMenu menu(nullptr, a, &verbs, boxes);
    std::vector<std::string> captions;
    for (int i = 0; i < menu.items().count(); ++i)
        captions.push_back(menu.items().item(i)->caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"Rename", "Delete", "-", "Properties"}));

    menu.items().find("Properties")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "a.txt");
    EXPECT_NE(boxes.shown[0].text.find("Size: 3"), std::string::npos) << boxes.shown[0].text;
    // The handler claims this verb, so it counts as done although no file was renamed: the delete
    // further down still finds a.txt.
    menu.items().find("Rename")->click();
    // The file's menu has no "Open" entry, so the verb is run directly. The handler hears of it
    // first, does not claim it, and is then told that it failed.
    RunShellVerb(a, "open", &verbs, boxes);
    menu.items().find("Delete")->click();
    EXPECT_EQ(verbs.heard, (std::vector<std::string>{"handle properties", "properties done", "handle rename",
                                                     "rename done", "handle open", "open failed",
                                                     "handle delete", "delete done"}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "sub/a.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data/Trash/files/a.txt"));

    TskShellFolder sub = item("sub");
    TskShellContextMenu folderMenu(nullptr, sub, &verbs, boxes);
    EXPECT_EQ(folderMenu.items().item(0)->caption(), "Open");
}

TEST_F(ShellFolderTest, IconsComeFromTheSharedLists) {
    file("a.txt");
    platform::fs::ShellIcons& icons = SharedShellIcons();
    EXPECT_EQ(&SharedShellIcons(), &icons);
    EXPECT_EQ(ShellIconIndex(icons, TskShellFolder({})), platform::fs::ShellIcons::kFolderIcon);
    // An entry with a path takes the icon found for that path, while the desktop, which has no
    // path, takes the plain folder icon.
    EXPECT_EQ(ShellIconIndex(icons, item("a.txt")), icons.iconIndex(dir_ / "a.txt"));
}

} // namespace
