// The skinned memo and rich edit as the client places them (default skin),
// each with a skinned bar linked to it, beside a plain QTextEdit with its own
// bar; and the tree view beside a plain QTreeWidget; at 1,000 and 10,000
// lines or rows: one append, one scroll step and one typed key, each with the
// event loop run after it, so that both sides paint their text and their bar.
//
//   build/bench/editor_bench

#include "bench/PairedTiming.h"
#include "bench/skin/BenchScene.h"

#include "platform/controls/TreeView.h"
#include "platform/ui/Form.h"
#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinScrollBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace platform::ui;
using namespace platform::controls;

// Rounds in one pass of the benchmark loop; the cases are registered with one iteration, so each
// report rests on 40 pairs. Keep it even: the scroll case goes down for the first half and up for
// the second, and 41 would give 20 steps down and 21 up.
constexpr int kRounds = 40;

Application& application() {
    return bench::offscreenApplication();
}

// The default skin, loaded once.
skin::TskSkinData& defaultSkin() {
    // Declared before `skin` because the lambda below loads from it. Neither object is deleted, so
    // the pointers handed to the editors and bars stay valid through all the cases.
    static skin::TskCompressedStoredSkin* stored = new skin::TskCompressedStoredSkin(nullptr);
    static skin::TskSkinData* skin = [] {
        application();
        auto* data = new skin::TskSkinData(nullptr);
        bench::loadDefaultSkin(*stored, *data);
        return data;
    }();
    return *skin;
}

std::string lineOf(int i) {
    return "line " + std::to_string(i) + " of the operator's notes, of an ordinary length";
}

std::string windowsText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += (i ? "\r\n" : "") + lineOf(i);
    return text;
}

// What a bench of the editor compares, in one line.
template <class Editor> struct Compared;
// The general template is only declared, so a bench of an editor without its own label here does
// not compile.
template <> struct Compared<skin::TskSkinMemo> {
    inline static const std::string kText = "skinned memo and its skinned bar / QTextEdit and its bar";
};
template <> struct Compared<skin::TskSkinRichEdit> {
    inline static const std::string kText = "skinned rich edit and its skinned bar / QTextEdit and its bar";
};

// sendEvent delivers at once and straight to the given widget, so the events can live on the stack
// and neither editor needs the keyboard focus. The text "a" is what gets inserted.
void typeInto(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Our skinned editor with its skinned bar and a plain QTextEdit with its own,
// of the same size and text, side by side on one form.
template <class Editor> struct EditorPair {
    // Only the form is owned here. Our editor is made with the form as its owner, and the plain
    // one is a Qt child of the same window.
    std::unique_ptr<Form> form;
    Editor* ours;
    QTextEdit* plain;
    QTextEdit* oursWidget;

    // The comma runs defaultSkin() first, which makes the application: Qt needs one before the
    // first widget exists.
    explicit EditorPair(int lines) : form((defaultSkin(), std::make_unique<Form>(nullptr))) {
        form->setBounds(0, 0, 820, 420);
        ours = new Editor(form.get());
        ours->setParent(form.get());
        // 381 pixels of editor and 19 of bar make 400, the width the plain editor gets with its
        // bar inside it.
        ours->setBounds(0, 0, 381, 400);
        ours->SetSkinData(&defaultSkin());
        auto* bar = new skin::TskSkinScrollBar(form.get());
        bar->setParent(form.get());
        bar->SetKind(skin::sbVertical);
        bar->setBounds(381, 0, 19, 400);
        bar->SetSkinData(&defaultSkin());
        ours->SetVScrollBar(bar);
        ours->setText(windowsText(lines));
        form->show();
        application().processMessages();
        oursWidget = nullptr;
        // Looks for the QTextEdit behind our editor, keeping the last visible one found. This has
        // to come after the form is shown, since a widget is not visible before that, and before
        // `plain` is made, which would match as well.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QTextEdit* edit : top->findChildren<QTextEdit*>())
                if (edit->isVisible()) oursWidget = edit;
        // In the same window, so that both paint into the same backing store.
        plain = new QTextEdit(oursWidget->window());
        plain->setGeometry(420, 0, 400, 400);
        plain->setPlainText(QString::fromStdString(windowsText(lines)).replace("\r\n", "\n"));
        // A child added to a window already on show stays hidden until it is shown itself.
        plain->show();
        application().processMessages();
    }
};

template <class Editor> void Append(benchmark::State& state) {
    EditorPair<Editor> pair(static_cast<int>(state.range(0)));
    bench::PairedTiming timing;
    int next = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i, ++next) {
            const std::string line = lineOf(next);
            const QString qtLine = QString::fromStdString(line);
            timing.round(
                [&] {
                    pair.ours->appendLine(line);
                    // Each side empties the event queue within its own step; otherwise its pending
                    // paint would be done, and counted, in the other's.
                    application().processMessages();
                },
                [&] {
                    pair.plain->append(qtLine);
                    application().processMessages();
                });
        }
    }
    timing.report(state, "qtextedit");
    state.SetLabel(Compared<Editor>::kText + ", one line appended");
}

template <class Editor> void ScrollStep(benchmark::State& state) {
    EditorPair<Editor> pair(static_cast<int>(state.range(0)));
    bench::PairedTiming timing;
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i) {
            // Rounds 0 to 19 go down and 20 to 39 go up. Both sides get the matching command in
            // each round, so the two texts move together.
            const unsigned code = i < kRounds / 2 ? SB_LINEDOWN : SB_LINEUP;
            const auto action =
                i < kRounds / 2 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
            timing.round(
                [&] {
                    pair.ours->perform(WM_VSCROLL, code);
                    application().processMessages();
                },
                [&] {
                    pair.plain->verticalScrollBar()->triggerAction(action);
                    application().processMessages();
                });
        }
    }
    timing.report(state, "qtextedit");
    state.SetLabel(Compared<Editor>::kText + ", one line scrolled");
}

template <class Editor> void TypedKey(benchmark::State& state) {
    EditorPair<Editor> pair(static_cast<int>(state.range(0)));
    // Both cursors go to the end through the same Qt call, so the keys lengthen the last line on
    // both sides.
    pair.oursWidget->moveCursor(QTextCursor::End);
    pair.plain->moveCursor(QTextCursor::End);
    bench::PairedTiming timing;
    const std::size_t before = pair.ours->text().size();
    int typed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i, ++typed)
            timing.round(
                [&] {
                    typeInto(pair.oursWidget);
                    application().processMessages();
                },
                [&] {
                    typeInto(pair.plain);
                    application().processMessages();
                });
    }
    // Each key must have added one byte to our text, so 40 rounds must leave it 40 longer. Without
    // this check, keys that the editor ignored would pass as very fast ones. Reading the text here
    // keeps it out of the rounds.
    if (pair.ours->text().size() != before + static_cast<std::size_t>(typed))
        state.SkipWithError("the keys did not reach the editor");
    timing.report(state, "qtextedit");
    state.SetLabel(Compared<Editor>::kText + ", one key typed at the end");
}

BENCHMARK(Append<skin::TskSkinMemo>)->Name("MemoAppend")->Arg(1000)->Arg(10000)->Iterations(1);
BENCHMARK(ScrollStep<skin::TskSkinMemo>)->Name("MemoScrollStep")->Arg(1000)->Arg(10000)->Iterations(1);
BENCHMARK(TypedKey<skin::TskSkinMemo>)->Name("MemoTypedKey")->Arg(1000)->Arg(10000)->Iterations(1);
BENCHMARK(Append<skin::TskSkinRichEdit>)->Name("RichEditAppend")->Arg(1000)->Arg(10000)->Iterations(1);
BENCHMARK(ScrollStep<skin::TskSkinRichEdit>)
    ->Name("RichEditScrollStep")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1);
BENCHMARK(TypedKey<skin::TskSkinRichEdit>)->Name("RichEditTypedKey")->Arg(1000)->Arg(10000)->Iterations(1);

// One top-level node added to a tree of `rows`, then the event loop run.
void TreeAdd(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    application();
    auto form = std::make_unique<Form>(nullptr);
    form->setBounds(0, 0, 620, 420);
    auto* tree = new TreeView(form.get());
    tree->setParent(form.get());
    tree->setBounds(0, 0, 300, 400);
    tree->beginUpdate();
    for (int i = 0; i < rows; ++i)
        tree->addChild(nullptr, "visitor " + std::to_string(i));
    tree->endUpdate();
    form->show();
    application().processMessages();
    // The form's own window is found as the visible top-level widget, so the form must be shown
    // first. The plain tree becomes its child and is deleted with it.
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) window = top;
    // In the same window, so that both paint into the same backing store.
    auto* plain = new QTreeWidget(window);
    plain->setHeaderHidden(true);
    plain->setGeometry(320, 0, 300, 400);
    for (int i = 0; i < rows; ++i)
        plain->addTopLevelItem(new QTreeWidgetItem(QStringList{QString("visitor %1").arg(i)}));
    plain->show();
    application().processMessages();

    bench::PairedTiming timing;
    // New nodes carry on the numbering: 1,000 rows are followed by "visitor 1000" to "visitor
    // 1039".
    int next = rows;
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i, ++next) {
            const std::string text = "visitor " + std::to_string(next);
            timing.round(
                [&] {
                    tree->addChild(nullptr, text);
                    application().processMessages();
                },
                [&] {
                    // The tree widget takes ownership of the item.
                    plain->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromStdString(text)}));
                    application().processMessages();
                });
        }
    }
    timing.report(state, "qtreewidget");
    state.SetLabel("tree view / QTreeWidget, one top-level node added");
}
BENCHMARK(TreeAdd)->Arg(1000)->Arg(10000)->Iterations(1);

} // namespace
