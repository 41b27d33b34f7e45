// Painting of the frame, skinned and default, and of the client backgrounds
// of the form and of its MDI client window.

#include "TskSkinForm.h"

#include "skin/draw/EffectMaps.h"
#include "skin/draw/Glyphs.h"
#include "skin/draw/SkinRects.h"
#include "skin/draw/SkinText.h"

#include "platform/gfx/TextRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/MdiClient.h"

namespace skin {

using namespace platform::ui;
namespace gfx = platform::gfx;

namespace {

// Copies at the source's own size, so nothing is stretched. An empty source is skipped, which lets
// the callers pass frame pieces that came out empty.
void blit(Bitmap& target, int x, int y, const Bitmap& source) {
    if (!source.isEmpty())
        StretchCopy(source, source.rect(), target, Rect::fromSize(x, y, source.width(), source.height()));
}

} // namespace

void TskSkinForm::PaintFrame(Canvas* canvas) {
    if (!HasFrame()) return;
    if (skinned_)
        PaintSkinFrame(canvas);
    else
        PaintDefaultFrame(canvas);
}

// With a canvas, the finished picture is drawn with the client area clipped out, so the client's
// own content is not painted over; save and restore keep that clip from outliving the call. The
// window is told to update its frame in either case.
void TskSkinForm::ShowFrame(Canvas* canvas, const Rect& client) {
    if (canvas) {
        canvas->save();
        if (!client.isEmpty()) canvas->excludeClipRect(client);
        canvas->draw(0, 0, form_.nonClientImage());
        canvas->restore();
    }
    form_.updateNonClient();
}

bool TskSkinForm::DeferFramePicture(const Canvas* canvas) const {
    // The window asks for its frame again when it shows: a form built,
    // skinned and sized before it shows would otherwise fill a frame picture
    // for every size it takes on the way.
    return !canvas && !form_.isShowing();
}

void TskSkinForm::PaintSkinFrame(Canvas* canvas) {
    const int W = FrameWidth(), H = FrameHeight();
    // A form below the skin's minimum size leaves here before any layout, so the geometry and the
    // object rects stay as the last call left them.
    if (W < GetMinimumWidth() || H < GetMinimumHeight()) return;
    // Both layout steps run before the deferral test: a hidden form keeps its layout in step with
    // its size, and only the drawing waits.
    CalcFrameGeometry();
    LayoutFrameObjects();
    if (DeferFramePicture(canvas)) return;
    const SkinContent& skin = *skinData_;
    const bool active = IsFormActive();
    // The inactive picture is used only when the form is inactive and the skin has one; otherwise
    // the active picture serves both states.
    const Bitmap& source = !active && !skin.InActivePicture.isEmpty() ? skin.InActivePicture : skin.Picture;

    TskFramePieces pieces;
    BuildSkinFrameImageEx(FrameLookOf(skin),
                          {skin.leftstretch, skin.rightstretch, skin.topstretch, skin.bottomstretch},
                          skin.Picture.rect(), source, FrameFitOf(skin, W, H), pieces);
    const Rect& client = geometry_.NewClientRect;
    // Each surface carries the place of its piece in the frame, since object rects are in frame
    // coordinates. With client.bottom at 300, an object at y 305 belongs on row 5 of the bottom
    // piece.
    FrameSurface top{pieces.top, {0, 0}};
    FrameSurface bottom{pieces.bottom, {0, client.bottom}};
    DispatchGuard guard(*this);
    // An object counts as part of the bottom piece as soon as its rect ends below the client's
    // top. With client.top at 30, one ending at 30 goes to the top piece and one ending at 31 to
    // the bottom.
    for (auto& object : frameObjects_)
        if (object->Visible) object->Draw(object->ObjectRect.bottom > client.top ? bottom : top, false);

    // The effect runs after the objects are drawn, so captions and buttons change along with the
    // frame. It works on a copy of each piece and is then drawn back over it.
    if (!active && skin.autorenderinginactiveimage) {
        for (Bitmap* piece : {&pieces.top, &pieces.left, &pieces.right, &pieces.bottom}) {
            if (piece->isEmpty()) continue;
            TskEffectBmp effect(*piece);
            ApplyInactiveEffect(effect, skin.inactiveeffect);
            effect.Draw(*piece, 0, 0);
        }
    }
    Bitmap& image = form_.nonClientImage();
    // The side pieces start right below the top piece, while the right and bottom pieces are
    // placed back from the far edges: with W at 400, a right piece 8 wide goes to x 392.
    const int topHeight = pieces.top.height();
    blit(image, 0, 0, pieces.top);
    blit(image, 0, topHeight, pieces.left);
    blit(image, W - pieces.right.width(), topHeight, pieces.right);
    blit(image, 0, H - pieces.bottom.height(), pieces.bottom);
    ShowFrame(canvas, client);
}

// Composes the caption bar in a bitmap of its own, W - 6 wide to leave 3 pixels of border on each
// side, then copies it into the frame picture and draws the border lines around it.
void TskSkinForm::PaintDefaultFrame(Canvas* canvas) {
    const int W = FrameWidth(), H = FrameHeight(), h = GetDefaultCaptionHeight();
    // ApplySkin normally makes these objects. A frame painted before any skin was applied makes
    // them here, as the layout below needs them.
    if (frameObjects_.empty() && !skinned_) {
        CreateDefaultObjects();
        UpdateObjectsVisibility();
    }
    LayoutDefaultObjects();
    if (W - 6 <= 0 || h <= 0) return;
    if (DeferFramePicture(canvas)) return;

    Bitmap caption(W - 6, h);
    caption.fill(gfx::clBtnFace);
    // The caption rect is in frame coordinates and the bitmap starts 3 pixels in, hence the shift
    // in a. With W at 200 and a rect from 23 to 150, a is 20 and b is 44, which leaves 130 pixels
    // for the text.
    const int a = defaultCaptionRect_.left - 3, b = (W - 6) - defaultCaptionRect_.right;
    // Light and dark lines alternate from row 2 down to row h - 4; with h at 18 these are rows 2
    // to 14.
    if (h - 4 > 1)
        for (int i = 0; i < h - 5; ++i)
            DrawLine(caption, {a + 2, 2 + i}, {(W - 6) - b - 6, 2 + i},
                     i % 2 == 0 ? gfx::clBtnHighlight : gfx::clBtnShadow);

    // This is a copy, so the charset set below does not change the stored caption font.
    gfx::Font font = IsFormActive() ? defCaptionFont_ : defInActiveCaptionFont_;
    if (skinData_ && skinData_->ResourceStrData()) font.charset = gfx::kGb2312Charset;
    // The caption is held as GBK bytes. Converting it before it is measured and shortened keeps a
    // two-byte character from being cut in half.
    std::u16string text = gfx::gbkToWide(CaptionText());
    if (!text.empty()) {
        ShortenWideTextToWidth(font, text, W - 6 - a - b);
        const int tw = MeasureWideTextWidth(font, text), th = MeasureWideTextHeight(font, text);
        // Centres the text in the free width, counting it 5 pixels wider than measured. With W at
        // 200, a at 20, b at 44 and a text 60 wide, x is 20 + 65 - 32 = 53.
        const int x = a + (W - 6 - a - b) / 2 - (tw + 5) / 2, y = h / 2 - th / 2;
        Rect r = Rect::fromSize(x, y, tw, th);
        // Clears the stripes behind the text and 2 pixels around it, so it has to come before the
        // text is drawn.
        FillRect(caption, r.inflated(2, 2), gfx::clBtnFace);
        DrawSkinText(caption, font, text, r, DT_VCENTER);
    }
    FrameSurface surface{caption, {3, 3}};
    DispatchGuard guard(*this);
    for (auto& object : frameObjects_)
        if (object->Visible) object->Draw(surface, false);

    Bitmap& image = form_.nonClientImage();
    blit(image, 3, 3, caption);
    Rect border{0, 0, W, H};
    const gfx::Color colors[3][2] = {{gfx::cl3DLight, gfx::cl3DDkShadow},
                                     {gfx::clBtnHighlight, gfx::clBtnShadow},
                                     {gfx::clBtnFace, gfx::clBtnFace}};
    // Each pass draws one ring and moves in by a pixel, from the outer edge inwards, so three
    // passes fill the 3-pixel border that the caption bitmap left free.
    for (const auto& pair : colors) {
        DrawFrameLines(image, border, pair[0], pair[1]);
        border = border.inflated(-1, -1);
    }
    ShowFrame(canvas, {3, h + 3, W - 3, H - 3});
}

// ---- Client background

void TskSkinForm::PaintClientBackground(Canvas& canvas) {
    PaintBackground(canvas, form_.clientWidth(), form_.clientHeight(), nullptr, gfx::clBtnFace);
}

void TskSkinForm::PaintMDIClientBackground(Canvas& canvas) {
    MdiClient* client = form_.mdiClient();
    if (!client) return;
    // Stays null for an unskinned form, where skinData_ may not be read. A null or empty picture
    // makes PaintBackground fall back to the form's own background picture.
    const Bitmap* numbered = skinned_ ? skinData_->ActivePicture(skinData_->mdibgpictureindex) : nullptr;
    PaintBackground(canvas, client->clientWidth(), client->clientHeight(), skinned_ ? numbered : nullptr,
                    platform::gfx::clAppWorkSpace);
}

// A skinned background tiles the first source it finds: the picture passed in, the skin's
// bgpictureindex picture, or the clientrect part of the skin picture. With none of them the plain
// fill stays. Everything is composed off screen and drawn in one call, so the steps are not seen.
void TskSkinForm::PaintBackground(Canvas& canvas, int width, int height, const Bitmap* picture,
                                  gfx::Color unskinned) {
    if (width <= 0 || height <= 0) return;
    Bitmap background(width, height);
    background.fill(skinned_ ? gfx::clBtnFace : unskinned);
    if (skinned_) {
        const SkinContent& skin = *skinData_;
        // A picture index beyond the skin's pictures means none.
        if (!picture || picture->isEmpty()) picture = skinData_->ActivePicture(skin.bgpictureindex);
        if (picture && !picture->isEmpty())
            TileBoth(*picture, picture->rect(), background, background.rect());
        else if (!IsEmptyRect(skin.clientrect))
            TileBoth(skin.Picture, skin.clientrect.intersected(skin.Picture.rect()), background,
                     background.rect());
    }
    PaintLogo(background);
    canvas.draw(0, 0, background);
}

void TskSkinForm::PaintLogo(Bitmap& target) {
    if (logo_.isEmpty()) return;
    // A logo larger than the target starts at 0 instead of a negative offset, so its top left part
    // stays in view: width 100 and a logo of 140 would give 50 - 70 = -20.
    const int x = std::max(0, target.width() / 2 - logo_.width() / 2);
    const int y = std::max(0, target.height() / 2 - logo_.height() / 2);
    // The pixel in the first column of the logo's last row gives the colour to leave out.
    if (LogoBitMapTransparent)
        CopyTransparent(logo_, logo_.rect(), target, {x, y}, logo_.pixel(0, logo_.height() - 1));
    else
        blit(target, x, y, logo_);
}

// ---- The small icon of the system-menu button

const Bitmap& TskSkinForm::GetSmallIcon() {
    // The scaled icon is kept, so a new form or application icon shows only after smallIcon_ has
    // been emptied. The sources are tried in order: form, application, stock icon.
    if (!smallIcon_.isEmpty()) return smallIcon_;
    Application& app = Application::instance();
    const int size = Application::smallIconSize();
    Bitmap source = !form_.icon().isEmpty() ? form_.icon()
                    : !app.icon().isEmpty() ? app.icon()
                                            : app.stockIcon(StockIcon::Application, size);
    smallIcon_.setSize(size, size);
    if (!source.isEmpty()) StretchCopy(source, source.rect(), smallIcon_, smallIcon_.rect());
    return smallIcon_;
}

void TskSkinForm::DrawFormIcon(Bitmap& target, int x, int y) {
    blit(target, x, y, GetSmallIcon());
}

} // namespace skin
