/*
 * Checks how filter strings of description and mask pairs become Qt name filters, and how the
 * scripted and the Qt file dialogs answer. The Qt tests register a handler first and then make the
 * blocking call; the handler drives the modal dialog and closes it, which lets the call return its
 * path or nothing.
 */
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/NameFilters_p.h"
#include "tests/support/scripted_dialogs/ScriptedFileDialogs.h"

#include "ModalHelper.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

using namespace platform::dialogs;

namespace {

TEST(NameFilters, TurnsDescriptionAndMaskPairsIntoQtFilters) {
    // The masks are appended even when the description already names them, hence the doubled
    // (*.bmp).
    EXPECT_EQ(qtNameFilters("BMP Image File (*.bmp)|*.bmp"), QStringList{"BMP Image File (*.bmp) (*.bmp)"});
    // PHP,JSP文件 in GBK, two masks, and a dangling description.
    EXPECT_EQ(qtNameFilters("PHP,JSP\xCE\xC4\xBC\xFE|*.php;*.jsp|All|*.*|dangling"),
              (QStringList{QString::fromUtf8("PHP,JSP文件 (*.php *.jsp)"), "All (*.*)"}));
    EXPECT_TRUE(qtNameFilters("").isEmpty());
}

TEST(ScriptedFileDialogs, AnswersInOrderAndComplainsWhenOutOfAnswers) {
    ScriptedFileDialogs dialogs;
    // An empty optional stands for a cancelled dialog and uses up an answer like a path does, so
    // the third call finds none left.
    dialogs.answers = {std::filesystem::path("/tmp/a.txt"), std::nullopt};
    EXPECT_EQ(dialogs.openFile({}), std::filesystem::path("/tmp/a.txt"));
    EXPECT_EQ(dialogs.saveFile({"", "BMP|*.bmp", "bmp"}), std::nullopt);
    EXPECT_EQ(dialogs.shown.back(), (FileDialogOptions{"", "BMP|*.bmp", "bmp"}));
    EXPECT_THROW(dialogs.openFile({}), std::logic_error);
}

class QtFileDialogsTest : public testing::Test {
protected:
    // When the dialog shows: notes its filters, picks `name` in the temporary folder and accepts.
    void pick(const QString& name) {
        // The name is captured by value because pick returns before the dialog shows.
        whenModalShows([this, name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            shownFilters = dialog->nameFilters();
            dialog->setDirectory(folder.path());
            dialog->selectFile(folder.filePath(name));
            // The cast is needed because accept is protected in QFileDialog but public in QDialog.
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    QTemporaryDir folder;
    QStringList shownFilters;
};

TEST_F(QtFileDialogsTest, SaveAddsTheDefaultExtension) {
    QtFileDialogs dialogs;
    pick("capture");
    const auto chosen = dialogs.saveFile({"", "BMP Image File (*.bmp)|*.bmp", "bmp"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, std::filesystem::path(folder.filePath("capture.bmp").toStdString()));
    EXPECT_EQ(shownFilters, QStringList{"BMP Image File (*.bmp) (*.bmp)"});
}

TEST_F(QtFileDialogsTest, OpenGivesTheChosenFileOrNothing) {
    // The file is created first, since an open dialog accepts only what exists, unlike the save
    // above.
    std::ofstream(folder.filePath("page.htm").toStdString()) << "x";
    QtFileDialogs dialogs;
    pick("page.htm");
    EXPECT_EQ(dialogs.openFile({}), std::filesystem::path(folder.filePath("page.htm").toStdString()));
    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(dialogs.openFile({}), std::nullopt);
}

} // namespace
