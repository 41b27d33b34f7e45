#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/FontConversion_p.h"
#include "tests/support/scripted_dialogs/ScriptedFontDialog.h"

#include "ModalHelper.h"

#include <QComboBox>
#include <QFontDialog>
#include <gtest/gtest.h>

using namespace platform::dialogs;
namespace gfx = platform::gfx;

namespace {

// The negative height is in pixels: at 96 dots per inch, 13 * 72 / 96 = 9.75, which rounds to the
// 10 points expected below.
gfx::Font colleagueFont() {
    gfx::Font font; // 宋体
    font.height = -13;
    font.charset = gfx::kGb2312Charset;
    font.color = gfx::clWindowText;
    return font;
}

TEST(FontConversion, KeepsNameStyleAndWholePointSize) {
    gfx::Font font = colleagueFont();
    font.style = gfx::fsBold | gfx::fsUnderline;
    const QFont qt = toDialogFont(font);
    EXPECT_EQ(qt.family(), QString::fromUtf8("宋体"));
    EXPECT_EQ(qt.pointSize(), 10);
    EXPECT_TRUE(qt.bold());
    EXPECT_TRUE(qt.underline());
    EXPECT_FALSE(qt.italic());
    // The original font is passed along because QFont carries neither charset nor colour. The
    // height survives too: 10 points are 13.3 pixels, rounded back to 13.
    EXPECT_EQ(fromDialogFont(qt, font), font);
}

TEST(QtFontDialog, GivesTheChosenFontAndColour) {
    QtFontDialog dialog;
    int shownPoints = 0;
    whenModalShows([&](QWidget* modal) {
        auto* chooser = modal->findChild<QFontDialog*>("font");
        auto* colours = modal->findChild<QComboBox*>("colour");
        ASSERT_TRUE(chooser && colours);
        shownPoints = chooser->currentFont().pointSize();
        QFont chosen = chooser->currentFont();
        chosen.setPointSize(12);
        chosen.setItalic(true);
        chooser->setCurrentFont(chosen);
        colours->setCurrentIndex(colours->findText(QString::fromUtf8("红色")));
        static_cast<QDialog*>(modal)->accept();
    });
    const auto chosen = dialog.chooseFont(colleagueFont());
    EXPECT_EQ(shownPoints, 10);
    ASSERT_TRUE(chosen);
    // 12 points * 96 / 72 = 16 pixels, again stored as a negative height.
    EXPECT_EQ(chosen->height, -16);
    EXPECT_EQ(chosen->style, gfx::fsItalic);
    EXPECT_EQ(chosen->color, gfx::clRed);
    EXPECT_EQ(chosen->charset, gfx::kGb2312Charset);
}

TEST(QtFontDialog, AnUntouchedColourStaysAndCancelGivesNothing) {
    QtFontDialog dialog;
    // Accepting at once, without touching the colour list, must hand back the initial colour.
    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    const auto kept = dialog.chooseFont(colleagueFont());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->color, gfx::clWindowText);
    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(dialog.chooseFont(colleagueFont()), std::nullopt);
}

TEST(ScriptedFontDialog, RecordsTheInitialFontAndAnswers) {
    ScriptedFontDialog dialog;
    gfx::Font bold = colleagueFont();
    bold.style = gfx::fsBold;
    dialog.answers = {bold};
    EXPECT_EQ(dialog.chooseFont(colleagueFont()), bold);
    // What is recorded is the font passed in, not the bold one given as the answer.
    EXPECT_EQ(dialog.shown, std::vector<gfx::Font>{colleagueFont()});
    EXPECT_THROW(dialog.chooseFont(colleagueFont()), std::logic_error);
}

} // namespace
