// A skinned tree of 1,000 nodes stepped by its external bar, and typing at
// the end of a 200-line skinned memo with a linked bar: the time of one bar
// step (the tree scrolls, reports, and the bar is checked again) and of one
// key (typed, laid out, the background repainted, the bar brought in step).

#include "BenchScene.h"

#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinTreeView.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

namespace ui = platform::ui;

// The application offscreen, the default skin and one shown form.
struct ScrollScene {
    ui::Application* app;
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData skin;
    ui::Form* form;

    ScrollScene() {
        app = &bench::offscreenApplication();
        bench::loadDefaultSkin(stored, skin);
        form = new ui::Form(app);
        form->setBounds(0, 0, 400, 300);
        form->show();
    }

    skin::TskSkinScrollBar* verticalBar() {
        auto* bar = new skin::TskSkinScrollBar(form);
        bar->setParent(form);
        bar->SetKind(skin::sbVertical);
        bar->SetSkinData(&skin);
        return bar;
    }
    void settle() {
        for (int i = 0; i < 4; ++i)
            app->processMessages();
    }
};

ScrollScene& scene() {
    static ScrollScene* s = new ScrollScene; // lives until the process ends, with the application
    return *s;
}

void TreeBarStep(benchmark::State& state) {
    ScrollScene& s = scene();
    auto* vbar = s.verticalBar();
    vbar->setAlign(ui::Align::Right);
    auto* tree = new skin::TskSkinTreeView(s.form);
    tree->setParent(s.form);
    tree->setAlign(ui::Align::Client);
    tree->SetSkinData(&s.skin);
    tree->beginUpdate();
    for (int i = 0; i < 1000; ++i)
        tree->addChild(nullptr, "node " + std::to_string(i));
    tree->endUpdate();
    tree->SetVScrollBar(vbar);
    s.settle();
    const int last = vbar->Max() - vbar->PageSize() + 1;
    int step = 1;
    for (auto _ : state) {
        if (vbar->Position() + step > last || vbar->Position() + step < 0) step = -step;
        vbar->SetPosition(vbar->Position() + step);
        benchmark::DoNotOptimize(tree->topItem());
    }
    delete tree;
    delete vbar;
}
BENCHMARK(TreeBarStep)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void MemoTyping(benchmark::State& state) {
    ScrollScene& s = scene();
    auto* memo = new skin::TskSkinMemo(s.form);
    memo->setParent(s.form);
    memo->setBounds(10, 10, 300, 200);
    memo->SetSkinData(&s.skin);
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += (i ? "\r\n" : "") + std::string("line ") + std::to_string(i);
    memo->setText(text);
    auto* vbar = s.verticalBar();
    vbar->setBounds(312, 10, 17, 200);
    memo->SetVScrollBar(vbar);
    s.form->setActiveControl(memo);
    memo->setCaretPosition(static_cast<int>(text.size()));
    s.settle();
    for (auto _ : state) {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
        QApplication::sendEvent(focus, &press);
        QApplication::sendEvent(focus, &release);
        s.app->processMessages();
        benchmark::DoNotOptimize(vbar->Position());
    }
    if (memo->text().size() != text.size() + state.iterations())
        state.SkipWithError("the keys did not reach the memo");
    delete memo;
    delete vbar;
}
BENCHMARK(MemoTyping)->Iterations(500)->Unit(benchmark::kMicrosecond);

} // namespace
