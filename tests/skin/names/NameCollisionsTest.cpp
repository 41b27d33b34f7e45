// A skinned class and the layer's control it derives from name some members
// alike but for case. Each such pair is listed here and must be one state:
// whatever is set through one name reads back through the other, and an
// event set through either fires once. A pair found in the headers but not
// listed fails, and so does a listed pair that keeps two states.

#include "ClassMembers.h"

#include "skin/controls/TskCustomEdit.h"
#include "skin/controls/TskPopupListBox.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinCustomEdit.h"
#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinPageControl.h"
#include "tests/support/skin_test/SkinControlTest.h"

#include "platform/controls/PageControl.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;
using platform::controls::TextAlign;

namespace {

// Writes through one spelling and reads through the other, in both directions. Each setter is
// called with both values and each getter must report both, so a getter stuck at one value or a
// setter that fills a field of its own fails. The control type must offer both spellings or the
// instantiation does not compile.
template <class ReadOnlyControl> void readOnlyIsOneState(Form& form) {
    auto* control = new ReadOnlyControl(&form);
    control->setParent(&form);
    control->SetReadOnly(true);
    EXPECT_TRUE(control->readOnly());
    control->setReadOnly(false);
    EXPECT_FALSE(control->ReadOnly());
    control->setReadOnly(true);
    EXPECT_TRUE(control->ReadOnly());
    control->SetReadOnly(false);
    EXPECT_FALSE(control->readOnly());
}

// The second write uses a value different from the first: if the two setters kept separate fields,
// Alignment() would still answer Right after setAlignment(Center).
void alignmentIsOneState(Form& form) {
    auto* edit = new TskSkinCustomEdit(&form);
    edit->setParent(&form);
    edit->SetAlignment(TextAlign::Right);
    EXPECT_EQ(edit->alignment(), TextAlign::Right);
    edit->setAlignment(TextAlign::Center);
    EXPECT_EQ(edit->Alignment(), TextAlign::Center);
}

// The box's click is its check; a handler set under either name fires once
// for each check, the mouse's included.
void checkClickIsOneEvent(Form& form) {
    auto* box = new TskSkinCheckRadioBox(&form);
    box->setParent(&form);
    box->setBounds(10, 10, 120, 25);
    box->SetCanFocused(false);
    int skinned = 0, layer = 0;
    box->OnClick = [&](Component&) { ++skinned; };
    // The check by code fires the handler once, and the direct call through onClick below fires it
    // again, which makes the expected 2. The assertion between them stops the function before an
    // empty handler could be called.
    box->SetChecked(true);
    ASSERT_TRUE(box->onClick);
    box->onClick(*box);
    EXPECT_EQ(skinned, 2);

    // Assigning the lower-case name must replace the handler set through OnClick, so skinned stays
    // at 2 from here on. SetChecked(false) brings layer to 1; the mouse click then checks the box
    // again and brings it to 2.
    box->onClick = [&](Component&) { ++layer; };
    box->SetChecked(false);
    box->perform(CM_MOUSEENTER);
    box->perform(WM_LBUTTONDOWN, MK_LBUTTON, makeLParam(5, 5));
    box->perform(WM_LBUTTONUP, 0, makeLParam(5, 5));
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(layer, 2) << "one for the check by code, one for the mouse's";
    EXPECT_EQ(skinned, 2);
}

void hideIsOneState(Form& form) {
    auto* list = new TskPopupListBox(&form);
    list->show();
    list->Hide();
    EXPECT_FALSE(list->visible());
    // Shown again so that the second hide has something to change; without this the last
    // expectation would hold even if hide() did nothing.
    list->show();
    list->hide();
    EXPECT_FALSE(list->visible());
}

// The tab size in force: what SetItemSize sets is what the layer lays the
// tabs out by, and what the layer sets is what the skinned tabs get.
void itemSizeIsOneState(Form& form) {
    auto* pages = new TskSkinPageControl(&form);
    pages->setParent(&form);
    pages->setBounds(10, 10, 200, 150);
    // The rectangles below are asked for tab 0, so the control needs one sheet.
    auto* sheet = new platform::controls::TabSheet(pages);
    sheet->setPageControl(pages);
    pages->SetItemSize(40, 22);
    EXPECT_EQ(pages->itemWidth(), 40);
    EXPECT_EQ(pages->itemHeight(), 22);
    pages->setItemSize(50, 24);
    EXPECT_EQ(pages->GetTabRect(0).height(), 24);
    // The width runs from the layer's left edge to the skin's right edge, so the two must agree on
    // where the tab ends: a left of x needs a right of x + 50.
    EXPECT_EQ(pages->GetTabRect(0).right - pages->itemRect(0).left, 50);
}

// Ties one pair of names to the check that proves it. A getter pair and its setter pair can share
// a check, since the check exercises both.
struct NamePair {
    CaseOnlyCollision names;
    void (*sameState)(Form& form);
};

// Row order is free, because the listing test sorts a copy. The strings must match what
// caseOnlyCollisions() reports, letter for letter, and a row entered twice fails the comparison,
// as found pairs come once each.
const NamePair kPairs[] = {
    {{"TskCustomEdit", "ReadOnly", "Edit", "readOnly"}, readOnlyIsOneState<TskCustomEdit>},
    {{"TskCustomEdit", "SetReadOnly", "Edit", "setReadOnly"}, readOnlyIsOneState<TskCustomEdit>},
    {{"TskPopupListBox", "Hide", "Control", "hide"}, hideIsOneState},
    {{"TskSkinCheckRadioBox", "OnClick", "Control", "onClick"}, checkClickIsOneEvent},
    {{"TskSkinCustomEdit", "Alignment", "Edit", "alignment"}, alignmentIsOneState},
    {{"TskSkinCustomEdit", "SetAlignment", "Edit", "setAlignment"}, alignmentIsOneState},
    {{"TskSkinMemo", "ReadOnly", "Memo", "readOnly"}, readOnlyIsOneState<TskSkinMemo>},
    {{"TskSkinMemo", "SetReadOnly", "Memo", "setReadOnly"}, readOnlyIsOneState<TskSkinMemo>},
    {{"TskSkinPageControl", "SetItemSize", "PageControl", "setItemSize"}, itemSizeIsOneState},
};

std::string described(const CaseOnlyCollision& c) {
    return c.derivedClass + "::" + c.derivedMember + " / " + c.baseClass + "::" + c.baseMember;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamePair; without it a failing parameter prints as raw bytes.
void PrintTo(const NamePair& pair, std::ostream* out) {
    *out << described(pair.names);
}

std::vector<std::string> described(const std::vector<CaseOnlyCollision>& collisions) {
    std::vector<std::string> out;
    for (const CaseOnlyCollision& c : collisions)
        out.push_back(described(c));
    return out;
}

TEST(CaseOnlyCollisionsTest, FindsPlantedPairsThroughTheHierarchyAndNothingElse) {
    const auto layer = declaredClasses(R"(
        namespace platform::ui {
        enum class Align { Left, Right };
        class Control {
        public:
            explicit Control(Component* owner);
            bool readOnly() const;                    // a method
            bool enabled() const;
            std::function<void(Control&)> onClick;    // an event of a function type
            Rect bounds{0, 0, 1, 1}, frame;           // a field list with a brace initializer
        protected:
            virtual void paint(Canvas&) {}
            std::function<void()> onResize;
        private:
            int visible_ = 0;                         // not inherited
        };
        })");
    // Near misses surround the real pairs: a commented-out class, a string holding "ReadOnly() {",
    // a template base with a comma in it, Frame as a type argument and Bounds as a parameter name.
    // Leaf reaches Control only through Middle, so the search must follow bases from this list
    // into the layer's.
    const auto skinned = declaredClasses(R"(
        // class Commented : public platform::ui::Control { bool ReadOnly; };
        namespace skin {
        class Middle : public platform::ui::Control, public Other<int, Align> {
        public:
            Middle(Component* owner) : Control(owner) {}
            static constexpr const char* Name = "ReadOnly() {";
        };
        class Leaf final : public Middle {
        public:
            void ShowAt(Point at = {});               // a braced default argument
            bool ReadOnly() const { return readOnly(); }
            platform::ui::Align Align = platform::ui::Align::Left;
            std::map<Frame, Rect> Lookup;
            NotifyEvent& OnClick = onClick;
            void (*OnResize)(Leaf& sender);           // a pointer to a function
        protected:
            void Paint(int Bounds);
        private:
            bool Visible_ = false;
            bool Enabled() const;                     // its own, though private
        };
        })");
    // Visible_ is absent because visible_ is private in Control, while Enabled counts although it
    // is private in Leaf: access matters on the base side only.
    EXPECT_EQ(
        described(caseOnlyCollisions(skinned, layer)),
        (std::vector<std::string>{"Leaf::Enabled / Control::enabled", "Leaf::OnClick / Control::onClick",
                                  "Leaf::OnResize / Control::onResize", "Leaf::Paint / Control::paint",
                                  "Leaf::ReadOnly / Control::readOnly"}));
}

TEST(CaseOnlyCollisionsTest, EveryPairOfTheTreeIsListed) {
    const std::filesystem::path root = QUORVO_SOURCE_DIR;
    const auto found =
        caseOnlyCollisions(declaredClassesUnder(root / "skin"), declaredClassesUnder(root / "platform"));
    std::vector<CaseOnlyCollision> listed;
    for (const NamePair& pair : kPairs)
        listed.push_back(pair.names);
    std::sort(listed.begin(), listed.end());
    // Equality catches both directions: a found pair without a row and a row whose pair has gone
    // from the headers. A wrong source folder that yields no classes fails too, since the table is
    // not empty.
    EXPECT_EQ(described(found), described(listed))
        << "a new pair needs one state and a line in the table, or a name of its own";
}

class NamePairTest : public SkinControlTest, public ::testing::WithParamInterface<NamePair> {};

TEST_P(NamePairTest, BothNamesReachOneState) {
    GetParam().sameState(*form);
}

INSTANTIATE_TEST_SUITE_P(Pairs, NamePairTest, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<NamePair>& info) {
                             // Test names must be unique within the suite and use only letters,
                             // digits and underscores. The member name keeps rows of one class
                             // apart, as in TskCustomEdit_ReadOnly and TskCustomEdit_SetReadOnly.
                             return info.param.names.derivedClass + "_" + info.param.names.derivedMember;
                         });

} // namespace
