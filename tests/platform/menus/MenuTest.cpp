/*
 * Checks menus from the item tree up to what Qt shows. The MenuItem tests build trees, in which a
 * parent owns its items, and look at check marks, order, shortcuts and change notices without
 * opening a window. The later ones attach a menu to a form or pop it up and inspect the QMenuBar
 * or QMenu behind it. A popup holds its caller until it closes, so these tests queue a zero timer
 * beforehand, which drives the open menu and lets the call return.
 */
#include "platform/menus/Menu.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/ui_test/UiTest.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using namespace platform::ui;
using namespace platform::controls;
using namespace platform::menus;
using namespace platform::ui::testing;

namespace {

TEST(MenuItem, CheckingARadioItemClearsItsGroupAmongItsSiblings) {
    MenuItem root(nullptr);
    auto* skinA = new MenuItem(&root, "A");
    auto* skinB = new MenuItem(&root, "B");
    auto* otherGroup = new MenuItem(&root, "other group");
    auto* plain = new MenuItem(&root, "plain");
    for (MenuItem* item : {skinA, skinB, otherGroup})
        item->setRadioItem(true);
    skinA->setGroupIndex(1);
    skinB->setGroupIndex(1);
    otherGroup->setGroupIndex(2);
    for (MenuItem* item : {skinA, otherGroup, plain})
        item->setChecked(true);
    // Checking B clears A, its neighbour in group 1. The item in group 2 and the plain item, which
    // is no radio item, keep their marks.
    skinB->setChecked(true);
    EXPECT_FALSE(skinA->checked());
    EXPECT_TRUE(skinB->checked());
    EXPECT_TRUE(otherGroup->checked());
    EXPECT_TRUE(plain->checked());
}

TEST(MenuItem, ClicksReachOnlyEnabledItemsAndTheTreeOwnsItsItems) {
    MenuItem root(nullptr);
    auto* status = new MenuItem(&root, "\xC7\xD0\xBB\xBB\xD7\xB4\xCC\xAC"); // 切换状态
    auto* online = new MenuItem(status, "online");
    new MenuItem(status, "leave");
    int changes = 0;
    // The handler is set after the items were added, so their creation is not counted. It sits on
    // the root but hears of changes to items further down.
    root.onTreeChanged = [&] { ++changes; };
    std::vector<std::string> clicked;
    online->onClick = [&](Component& sender) { clicked.push_back(static_cast<MenuItem&>(sender).caption()); };
    online->click();
    online->setEnabled(false);
    // Disabled by now, so this click must not reach the handler.
    online->click();
    EXPECT_EQ(clicked, std::vector<std::string>{"online"});
    EXPECT_EQ(status->count(), 2);
    EXPECT_EQ(status->find("leave"), status->item(1));
    // An item deleted directly takes itself out of its parent, which must not free it again.
    delete online;
    EXPECT_EQ(status->count(), 1);
    status->clear();
    EXPECT_EQ(status->count(), 0);
    EXPECT_EQ(changes, 3); // enabled, delete, clear
}

TEST(MenuItem, AnItemMovesAmongItsSiblings) {
    MenuItem root(nullptr);
    auto* a = new MenuItem(&root, "a");
    auto* b = new MenuItem(&root, "b");
    auto* c = new MenuItem(&root, "c");
    int changes = 0;
    root.onTreeChanged = [&changes] { ++changes; };
    // The order goes from a, b, c to c, a, b.
    c->setIndex(0);
    EXPECT_EQ(root.indexOf(c), 0);
    EXPECT_EQ(root.indexOf(a), 1);
    // An index past the end is clamped to the last place, giving c, b, a.
    a->setIndex(99);
    EXPECT_EQ(root.indexOf(a), 2);
    EXPECT_EQ(root.indexOf(b), 1);
    EXPECT_EQ(changes, 2);
}

TEST(MenuItem, ItemsKnowTheirMenuAndShortCutsTheirNames) {
    MenuItem loose(nullptr);
    // No menu stands at the top of this tree, so the search upwards ends with null.
    auto* inside = new MenuItem(new MenuItem(&loose, "a"), "b");
    EXPECT_EQ(inside->menu(), nullptr);
    {
        PopupMenu popup(nullptr);
        auto* deep = new MenuItem(new MenuItem(&popup.items(), "a"), "b");
        EXPECT_EQ(deep->menu(), &popup);
    }
    EXPECT_EQ(shortCutToText(shortCut('S', ssCtrl | ssShift)), "Ctrl+Shift+S");
    EXPECT_EQ(shortCutToText(shortCut(VK_F4, ssAlt)), "Alt+F4");
    // Zero means no shortcut and gives an empty text.
    EXPECT_EQ(shortCutToText(0), "");
}

TEST(MenuItem, AMenusLineReductionLeavesOutDividersAtTheEndsAndAfterAnother) {
    struct Case {
        std::vector<std::string> captions; // "(x)" is an invisible item
        bool reduce;
        std::vector<std::string> shown;
    };
    // Dividers are judged after invisible items are left out: with B hidden, the two dividers
    // around it become neighbours and one of them goes. With reduction off, visible dividers stay
    // even at the ends.
    const Case cases[] = {
        {{"-", "A", "-", "-", "B", "-"}, true, {"A", "-", "B"}},
        {{"A", "-", "(B)", "-", "C"}, true, {"A", "-", "C"}},
        {{"A", "-", "(B)"}, true, {"A"}},
        {{"-", "-"}, true, {}},
        {{"-", "A", "-", "-", "B", "-"}, false, {"-", "A", "-", "-", "B", "-"}},
        {{"A", "(-)", "B"}, false, {"A", "B"}},
    };
    for (const Case& c : cases) {
        PopupMenu menu(nullptr);
        menu.setAutoLineReduction(c.reduce);
        for (const std::string& caption : c.captions) {
            const bool hidden = caption.front() == '(';
            auto* item =
                new MenuItem(&menu.items(), hidden ? caption.substr(1, caption.size() - 2) : caption);
            item->setVisible(!hidden);
        }
        std::vector<std::string> shown;
        for (MenuItem* item : menu.items().shownItems())
            shown.push_back(item->caption());
        EXPECT_EQ(shown, c.shown) << c.captions.size() << " items, reduction " << c.reduce;
    }
}

TEST(MenuItem, ShortCutsFindOnlyItemsThatCanBeChosen) {
    MenuItem root(nullptr);
    auto* file = new MenuItem(&root, "file");
    auto* save = new MenuItem(file, "save");
    save->setShortCut(shortCut('S', ssCtrl));
    auto* hidden = new MenuItem(&root, "hidden");
    hidden->setShortCut(shortCut(VK_F5, 0));
    hidden->setVisible(false);
    // The search goes down into submenus.
    EXPECT_EQ(root.findShortCut(shortCut('S', ssCtrl)), save);
    // Modifiers have to match exactly; an extra Shift is a different shortcut.
    EXPECT_EQ(root.findShortCut(shortCut('S', ssCtrl | ssShift)), nullptr);
    EXPECT_EQ(root.findShortCut(shortCut(VK_F5, 0)), nullptr);
    // The item itself stays enabled, but a disabled parent puts it out of reach.
    file->setEnabled(false);
    EXPECT_EQ(root.findShortCut(shortCut('S', ssCtrl)), nullptr);
    // Items without a shortcut must not be found by asking for zero.
    EXPECT_EQ(root.findShortCut(0), nullptr);
}

// Holds a form and a main menu that are not yet connected. Each test calls setForm itself, so it
// can measure the form before the bar takes its place.
class MainMenuTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<Form>(nullptr);
        form->setBounds(10, 10, 400, 300);
        menu = std::make_unique<MainMenu>(nullptr);
        // The items belong to the menu, so these pointers are valid while it lives.
        system = new MenuItem(&menu->items(), " \xCF\xB5\xCD\xB3 "); // 系统
        quit = new MenuItem(system, "\xCD\xCB\xB3\xF6");             // 退出
        quit->setShortCut(shortCut('Q', ssCtrl));
        quit->onClick = [this](Component&) { ++quits; };
        hiddenTop = new MenuItem(&menu->items(), "hidden");
        hiddenTop->setVisible(false);
    }

    // Looks the bar up in the form's widget tree every time, and gives null while no menu is
    // attached.
    QMenuBar* bar() { return widgetOf(*form)->findChild<QMenuBar*>(); }

    std::unique_ptr<Form> form;
    std::unique_ptr<MainMenu> menu;
    MenuItem *system = nullptr, *quit = nullptr, *hiddenTop = nullptr;
    int quits = 0;
};

TEST_F(MainMenuTest, TakesRoomAboveTheClientAreaAndShowsTheTree) {
    // Measured before the menu is attached, as the reference for both checks of the height.
    const int clientHeight = form->clientHeight();
    menu->setForm(form.get());
    ASSERT_NE(bar(), nullptr);
    const int barHeight = bar()->sizeHint().height();
    EXPECT_EQ(form->clientOffset().y, barHeight);
    EXPECT_EQ(form->clientHeight(), clientHeight - barHeight);
    // The hidden top item gets no action in the bar.
    ASSERT_EQ(bar()->actions().size(), 1);
    EXPECT_EQ(bar()->actions()[0]->text(), QString::fromUtf8(" 系统 "));
    QMenu* sub = bar()->actions()[0]->menu();
    ASSERT_NE(sub, nullptr);
    // Qt shows the text after a tab in the shortcut column.
    EXPECT_EQ(sub->actions()[0]->text(), QString::fromUtf8("退出\tCtrl+Q"));
    sub->actions()[0]->trigger();
    EXPECT_EQ(quits, 1);

    // The bar already exists, so the change in the tree has to reach it without another setForm.
    hiddenTop->setVisible(true);
    EXPECT_EQ(bar()->actions().size(), 2);
    menu->setForm(nullptr);
    EXPECT_EQ(form->clientHeight(), clientHeight);
}

TEST_F(MainMenuTest, ShortCutsWorkWhileTheFormIsActive) {
    menu->setForm(form.get());
    form->show();
    ASSERT_TRUE(waitUntilActive(*form));
    ASSERT_EQ(app->activeForm(), form.get());
    // Ctrl+Q arrives with the control character 0x11 as its text, as a keyboard would send it.
    typeKey(Qt::Key_Q, "\x11", Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
    typeKey(Qt::Key_Q, "q");
    EXPECT_EQ(quits, 1);
}

TEST_F(MainMenuTest, AFormFreedFirstLeavesTheMenuWhole) {
    menu->setForm(form.get());
    // The opposite of the usual order, in which the menu, declared last, is destroyed first.
    form.reset();
    EXPECT_EQ(menu->form(), nullptr);
    // A changed caption would normally reach the bar, which went with the form, so nothing stale
    // may be used here.
    quit->setCaption("still fine");
    menu.reset();
}

using PopupMenuTest = UiTest;

TEST_F(PopupMenuTest, ChosenItemIsClickedAfterTheMenuClosed) {
    PopupMenu popup(nullptr);
    auto* show = new MenuItem(&popup.items(), "show");
    show->setDefault(true);
    platform::gfx::Bitmap glyph(4, 4);
    glyph.fill(platform::gfx::clRed);
    show->setBitmap(glyph);
    new MenuItem(&popup.items(), "-");
    auto* skins = new MenuItem(&popup.items(), "skins");
    new MenuItem(skins, "blue");
    auto* hidden = new MenuItem(&popup.items(), "hidden");
    hidden->setVisible(false);
    auto* quit = new MenuItem(&popup.items(), "quit");
    std::vector<std::string> events;
    popup.onPopup = [&](Component&) { events.push_back("popup"); };
    quit->onClick = [&](Component&) {
        // If Qt still reports an open popup, the click came too early and the recorded text shows
        // it.
        events.push_back(QApplication::activePopupWidget() ? "click while open" : "click");
    };
    QStringList shown;
    // Queued before popup() is called and run by the event loop once the menu is open.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            shown << (action->isSeparator() ? "-" : action->text());
        EXPECT_TRUE(menu->actions()[0]->font().bold());
        EXPECT_FALSE(menu->actions()[0]->icon().isNull()) << "the item's own glyph";
        // The last action is "quit", because the hidden item before it has none.
        menu->setActiveAction(menu->actions().back());
        sendKey(menu, Qt::Key_Return, "\r");
    });
    popup.popup(50, 50);
    EXPECT_EQ(shown, (QStringList{"show", "-", "skins", "quit"}));
    EXPECT_EQ(events, (std::vector<std::string>{"popup", "click"}));
}

} // namespace

namespace {

TEST_F(PopupMenuTest, ARightClickOnAnAttachedControlOpensItThere) {
    Form form(nullptr);
    form.setBounds(30, 30, 200, 150);
    auto* tree = new WinControl(&form);
    tree->setParent(&form);
    tree->setBounds(10, 10, 100, 100);
    PopupMenu popup(nullptr);
    auto* close = new MenuItem(&popup.items(), "close");
    int closes = 0;
    close->onClick = [&](Component&) { ++closes; };
    popup.attachTo(*tree);
    form.show();
    ASSERT_TRUE(waitUntilActive(form));

    // Written by the timer while the menu is open and compared after it has closed.
    QPoint openedAt;
    const auto chooseFirst = [&] {
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            openedAt = menu->pos();
            menu->setActiveAction(menu->actions().front());
            sendKey(menu, Qt::Key_Return, "\r");
        });
    };
    // This has to come before the click, which does not return until an item is chosen.
    chooseFirst();
    sendMouse(clientWidgetOf(*tree), QEvent::MouseButtonPress, {20, 30}, Qt::RightButton, Qt::RightButton);
    sendMouse(clientWidgetOf(*tree), QEvent::MouseButtonRelease, {20, 30}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popup.popupComponent(), tree);
    // The menu opens at the mouse position, converted from the control to screen coordinates.
    EXPECT_EQ(openedAt, clientWidgetOf(*tree)->mapToGlobal(QPoint(20, 30)));

    // No choice is queued this time, so a menu that opened anyway would wait for input.
    popup.setAutoPopup(false);
    sendMouse(clientWidgetOf(*tree), QEvent::MouseButtonRelease, {20, 30}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(closes, 1);
    // The popup must forget a control that is freed while attached.
    delete tree;
    EXPECT_EQ(popup.popupComponent(), nullptr);
}

} // namespace

namespace {

// One answer the owner can give to an unknown character, with the events it must lead to.
struct MenuCharCase {
    const char* name;
    LRESULT answer;
    std::vector<std::string> expected;
};

// The test framework finds this by its name and prints the case with it, in place of raw bytes.
void PrintTo(const MenuCharCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuCharTest : public UiTest, public ::testing::WithParamInterface<MenuCharCase> {};

TEST_P(MenuCharTest, TheOwnerHearsOfTheMenuAndAnswersUnknownCharacters) {
    const MenuCharCase& c = GetParam();
    Form form(nullptr);
    form.setBounds(30, 30, 200, 150);
    PopupMenu popup(nullptr);
    // Makes the form the owner, so the menu's messages pass through the hook below.
    popup.setPopupComponent(&form);
    new MenuItem(&popup.items(), "&Open");
    auto* save = new MenuItem(&popup.items(), "&Save");
    std::vector<std::string> events;
    save->onClick = [&](Component&) { events.push_back("save clicked"); };
    // Opening is recorded and passed on, while the character message is answered here and goes no
    // further.
    form.hookWindowProc([&](Message& m, const WindowProc& next) {
        if (m.msg == WM_INITMENUPOPUP) events.push_back("init " + std::to_string(m.lParam));
        if (m.msg == WM_MENUCHAR) {
            // The low word of wParam carries the typed character.
            events.push_back("menu char " + std::string(1, static_cast<char>(loWord(m.wParam))));
            m.result = c.answer;
            return;
        }
        next(m);
    });
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Neither item has x as its mnemonic, so the owner is asked.
        sendKey(menu, Qt::Key_X, "x");
        // If the menu survived the key, its state is recorded and it is closed; otherwise popup()
        // would never return.
        if (QApplication::activePopupWidget()) {
            events.push_back(menu->activeAction() ? "active " + menu->activeAction()->text().toStdString()
                                                  : "still open");
            menu->close();
        }
    });
    popup.popup(50, 50);
    EXPECT_EQ(events, c.expected);
}

// The answer holds the action in its high word and an item position in its low word, so 1 means
// "&Save". Execute clicks that item, Select just highlights it and leaves the menu open, and Close
// ends the menu without a click.
INSTANTIATE_TEST_SUITE_P(
    Answers, MenuCharTest,
    ::testing::Values(
        MenuCharCase{"Ignore", makeLParam(0, MNC_IGNORE), {"init 0", "menu char x", "still open"}},
        MenuCharCase{"Close", makeLParam(0, MNC_CLOSE), {"init 0", "menu char x"}},
        MenuCharCase{"Execute", makeLParam(1, MNC_EXECUTE), {"init 0", "menu char x", "save clicked"}},
        MenuCharCase{"Select", makeLParam(1, MNC_SELECT), {"init 0", "menu char x", "active &Save"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
