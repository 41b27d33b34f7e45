#include "FontConversion_p.h"
#include "FontDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::dialogs {

namespace {

struct TextColour {
    gfx::Color color;
    const char* name; // UTF-8
};

const TextColour kTextColours[] = {
    {gfx::clBlack, "黑色"},  {gfx::clMaroon, "褐红色"},  {gfx::clGreen, "绿色"},  {gfx::clOlive, "橄榄色"},
    {gfx::clNavy, "深蓝色"}, {gfx::clPurple, "紫色"},    {gfx::clTeal, "水鸭色"}, {gfx::clGray, "灰色"},
    {gfx::clSilver, "银色"}, {gfx::clRed, "红色"},       {gfx::clLime, "酸橙色"}, {gfx::clYellow, "黄色"},
    {gfx::clBlue, "蓝色"},   {gfx::clFuchsia, "紫红色"}, {gfx::clAqua, "浅绿色"}, {gfx::clWhite, "白色"},
};

QColor qtColor(gfx::Color color) {
    const gfx::Color rgb = gfx::colorToRGB(color);
    return QColor(gfx::redOf(rgb), gfx::greenOf(rgb), gfx::blueOf(rgb));
}

QIcon swatch(gfx::Color color) {
    QPixmap square(12, 12);
    square.fill(qtColor(color));
    return QIcon(square);
}

// The sixteen colours, and the initial one first when it is none of them.
// Returns the index of the initial colour.
int fillColours(QComboBox& box, gfx::Color initial) {
    const gfx::Color initialRgb = gfx::colorToRGB(initial);
    int initialIndex = -1;
    for (const auto& colour : kTextColours) {
        if (colour.color == initialRgb && initialIndex < 0) initialIndex = box.count();
        box.addItem(swatch(colour.color), QString::fromUtf8(colour.name), colour.color);
    }
    if (initialIndex < 0) {
        box.insertItem(0, swatch(initial), qtColor(initial).name(), initial);
        initialIndex = 0;
    }
    box.setCurrentIndex(initialIndex);
    return initialIndex;
}

} // namespace

std::optional<gfx::Font> QtFontDialog::chooseFont(const gfx::Font& initial) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromUtf8("字体"));

    auto* chooser = new QFontDialog(&dialog);
    chooser->setObjectName("font");
    chooser->setWindowFlags(Qt::Widget);
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser->setCurrentFont(toDialogFont(initial));
    // The chooser is a dialog of its own: it closes itself on Escape, and on
    // Enter in its lists. Whatever ends it ends the whole dialog the same way.
    QObject::connect(chooser, &QDialog::finished, &dialog, &QDialog::done);

    auto* colours = new QComboBox(&dialog);
    colours->setObjectName("colour");
    const int initialColour = fillColours(*colours, initial.color);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("取消"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QString::fromUtf8("颜色"), colours);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(chooser);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    gfx::Font chosen = fromDialogFont(chooser->currentFont(), initial);
    // An untouched colour stays as given, a system colour included.
    if (colours->currentIndex() != initialColour) chosen.color = colours->currentData().toInt();
    return chosen;
}

} // namespace platform::dialogs
