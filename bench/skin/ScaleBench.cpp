// Controls at the scale a busy operator reaches: a skinned tree shaped as
// the client's visitor tree (the newest visitor inserted on top with six
// child lines, collapsed) taking one more visitor, beside a plain
// QTreeWidget taking the same; and a skinned list box with HorizontalExtent
// taking one more item and stepping its bar. At 1,000 and 10,000 (flat is
// the goal), each with the event loop run after it.

#include "BenchScene.h"

#include "bench/PairedTiming.h"

#include "skin/controls/TskSkinCustomListBox.h"
#include "skin/controls/TskSkinScrollBar.h"
#include "skin/controls/TskSkinTreeView.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

namespace ui = platform::ui;

constexpr int kRounds = 30;
constexpr int kChildLines = 6;

struct Skin {
    skin::TskCompressedStoredSkin stored;
    skin::TskSkinData data;
    Skin() { bench::loadDefaultSkin(stored, data); }
};

Skin& defaultSkin() {
    static Skin* s = new Skin; // lives until the process ends, with the application
    return *s;
}

// One pass of the event loop may leave work posted for the next (a delayed
// layout, the paint it asks for): each side runs the loop until it is idle,
// so that neither is charged with what the other left.
void settle() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    for (int idle = 0, pass = 0; idle < 3 && pass < 50; ++pass)
        idle = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idle + 1;
}

std::string childLine(int visitor, int line) {
    return "line " + std::to_string(line) + " of visitor " + std::to_string(visitor) + ": a page title";
}

void addVisitor(skin::TskSkinTreeView& tree, int visitor) {
    platform::controls::TreeNode* node = tree.insertChild(nullptr, 0, "visitor " + std::to_string(visitor));
    for (int line = 0; line < kChildLines; ++line)
        tree.addChild(node, childLine(visitor, line));
}

void addVisitor(QTreeWidget& tree, int visitor) {
    auto* node = new QTreeWidgetItem(QStringList{QString("visitor %1").arg(visitor)});
    for (int line = 0; line < kChildLines; ++line)
        node->addChild(new QTreeWidgetItem(QStringList{QString::fromStdString(childLine(visitor, line))}));
    tree.insertTopLevelItem(0, node);
}

void VisitorArrival(benchmark::State& state) {
    ui::Application& app = bench::offscreenApplication();
    const int visitors = static_cast<int>(state.range(0));
    auto form = std::make_unique<ui::Form>(nullptr);
    form->setBounds(0, 0, 700, 500);
    auto* bar = new skin::TskSkinScrollBar(form.get());
    bar->setParent(form.get());
    bar->SetKind(skin::sbVertical);
    bar->SetSkinData(&defaultSkin().data);
    bar->setBounds(302, 0, 17, 480);
    auto* tree = new skin::TskSkinTreeView(form.get());
    tree->setParent(form.get());
    tree->setBounds(0, 0, 300, 480);
    tree->SetSkinData(&defaultSkin().data);
    tree->SetVScrollBar(bar);
    tree->beginUpdate();
    for (int v = 0; v < visitors; ++v)
        addVisitor(*tree, v);
    tree->endUpdate();
    form->show();
    app.processMessages();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) window = top;
    // In the same window, so that both paint into the same backing store.
    auto* plain = new QTreeWidget(window);
    plain->setHeaderHidden(true);
    plain->setGeometry(330, 0, 300, 480);
    for (int v = 0; v < visitors; ++v)
        addVisitor(*plain, v);
    plain->show();
    app.processMessages();

    bench::PairedTiming timing;
    int next = visitors;
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i, ++next)
            timing.round(
                [&] {
                    addVisitor(*tree, next);
                    settle();
                },
                [&] {
                    addVisitor(*plain, next);
                    settle();
                });
    }
    timing.report(state, "qtreewidget");
}
BENCHMARK(VisitorArrival)->Arg(1000)->Arg(10000)->Iterations(1);

struct ExtentList {
    std::unique_ptr<ui::Form> form;
    skin::TskSkinListBox* list;

    explicit ExtentList(int items) : form(std::make_unique<ui::Form>(nullptr)) {
        form->setBounds(0, 0, 400, 400);
        list = new skin::TskSkinListBox(form.get());
        list->setParent(form.get());
        list->setBounds(10, 10, 200, 300);
        list->SetSkinData(&defaultSkin().data);
        list->SetHorizontalExtent(true);
        for (int i = 0; i < items; ++i)
            list->ListBox().addItem(itemText(i));
        form->show();
        bench::offscreenApplication().processMessages();
    }
    static std::string itemText(int i) {
        return "item number " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), 'W');
    }
};

// A single path: its "baseline" is the same step at 1,000 items, for flatness read across the two args.
void ListBoxExtentAdd(benchmark::State& state) {
    ui::Application& app = bench::offscreenApplication();
    ExtentList scene(static_cast<int>(state.range(0)));
    std::vector<double> samples;
    int next = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (int i = 0; i < kRounds; ++i, ++next)
            samples.push_back(bench::PairedTiming::millisecondsOf([&] {
                scene.list->ListBox().addItem(ExtentList::itemText(next));
                app.processMessages();
            }));
    if (!scene.list->HScrollBar()) state.SkipWithError("no horizontal bar for the wide items");
    state.counters["ms"] = bench::PairedTiming::median(samples);
}
BENCHMARK(ListBoxExtentAdd)->Arg(1000)->Arg(10000)->Iterations(1);

void ListBoxExtentScrollStep(benchmark::State& state) {
    ui::Application& app = bench::offscreenApplication();
    ExtentList scene(static_cast<int>(state.range(0)));
    skin::TskSkinScrollBar* bar = scene.list->VScrollBar();
    if (!bar) {
        state.SkipWithError("no vertical bar");
        return;
    }
    std::vector<double> samples;
    for (auto _ : state)
        for (int i = 0; i < kRounds; ++i)
            samples.push_back(bench::PairedTiming::millisecondsOf([&] {
                bar->SetPosition(bar->Position() + (i < kRounds / 2 ? 1 : -1));
                app.processMessages();
            }));
    state.counters["ms"] = bench::PairedTiming::median(samples);
}
BENCHMARK(ListBoxExtentScrollStep)->Arg(1000)->Arg(10000)->Iterations(1);

} // namespace
