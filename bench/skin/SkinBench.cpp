// Loading the stored default skin, and building the frame of an 800 by 600
// form from it the way the skinned form paints its frame.

#include "skin/data/TskSkinData.h"
#include "skin/draw/EffectBmp.h"
#include "skin/draw/EffectMaps.h"
#include "skin/draw/FrameImages.h"
#include "skin/stored/DefaultSkinPackage.h"

#include <benchmark/benchmark.h>

namespace {

skin::TskCompressedStoredSkin& defaultPackage() {
    static skin::TskCompressedStoredSkin stored;
    if (stored.IsEmpty()) {
        auto block = skin::DefaultSkinPackage();
        stored.SetCompressedData({block.begin(), block.end()});
    }
    return stored;
}

void LoadStoredSkin(benchmark::State& state) {
    skin::TskSkinData data;
    for (auto _ : state) {
        data.LoadCompressedStoredSkin(defaultPackage());
        benchmark::DoNotOptimize(data.CtrlList.data());
    }
}
BENCHMARK(LoadStoredSkin)->Unit(benchmark::kMillisecond);

// The default skin's frame fitted to an 800 by 600 form.
struct Frame {
    skin::TskSkinData data;
    skin::TskFrameLook look;
    skin::TskSideStretch stretch;
    skin::Rect source;
    skin::TskFrameFit fit;

    Frame() {
        data.LoadCompressedStoredSkin(defaultPackage());
        const skin::TskSkinData& d = data;
        look = {d.lefttoppoint, d.righttoppoint, d.leftbottompoint, d.rightbottompoint, d.clientrect};
        stretch = {d.leftstretch, d.rightstretch, d.topstretch, d.bottomstretch};
        source = d.Picture.rect();
        fit = skin::FitFrameLook(look, source.width(), source.height(), 800, 600);
    }
};

// The four pieces of the frame, as the form paints them.
void BuildFramePieces800x600(benchmark::State& state) {
    Frame f;
    for (auto _ : state) {
        skin::TskFramePieces pieces;
        skin::BuildSkinFrameImageEx(f.look, f.stretch, f.source, f.data.Picture, f.fit, pieces);
        benchmark::DoNotOptimize(pieces.top.row(0));
    }
}
BENCHMARK(BuildFramePieces800x600)->Unit(benchmark::kMicrosecond);

// The same frame in one image with the client area tiled.
void BuildWholeFrame800x600(benchmark::State& state) {
    Frame f;
    skin::Bitmap image;
    for (auto _ : state) {
        skin::BuildSkinFrameImage(f.look, f.source, f.data.Picture, image, f.fit, true, f.stretch);
        benchmark::DoNotOptimize(image.row(0));
    }
}
BENCHMARK(BuildWholeFrame800x600)->Unit(benchmark::kMicrosecond);

// The inactive look of the 800-pixel top piece through the effect buffer.
void InactiveTopPiece800(benchmark::State& state) {
    Frame f;
    skin::TskFramePieces pieces;
    skin::BuildSkinFrameImageEx(f.look, f.stretch, f.source, f.data.Picture, f.fit, pieces);
    for (auto _ : state) {
        skin::TskEffectBmp top(pieces.top);
        skin::ApplyInactiveEffect(top, skin::ieBrightness);
        top.Draw(pieces.top, 0, 0);
    }
}
BENCHMARK(InactiveTopPiece800)->Unit(benchmark::kMicrosecond);

} // namespace
