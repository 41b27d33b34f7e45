// The least a Qt program does to show a dialog: the start-up baseline of
// the client's login window.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Minimal dialog");
    auto* form = new QFormLayout(&dialog);
    for (const char* label : {"Company", "User", "Password"})
        form->addRow(label, new QLineEdit("text"));
    form->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    dialog.resize(400, 300);
    return dialog.exec();
}
