// The drawing back-end: window texts and image rectangles become queued
// draw objects; lists of draw objects are drawn into render targets.
#include <cmath>

#include "client/features/sound/QdMovieMgr.h"
#include "client/ui/QdUIRenderedSpriteObject.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIServices.h"
#include "client/ui/QdUIStaticFormDrawObject.h"
#include "client/ui/QdUITextPoolObject.h"
#include "client/ui/UIColor.h"
#include "client/ui/UITextureStages.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiRenderedTexture.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/STextDrawRecord.h"

namespace {

// A handle is the address of the object's QdUIDrawObject base, so this cast holds only for handles
// made from that base pointer; zero gives null.
QdUIDrawObject* DrawObjectOf(XUI::ResourceHandle kHandle) { return reinterpret_cast<QdUIDrawObject*>(kHandle); }

// The window's part of the image: position, size and texture position
// after the cell, the crops and a mirrored size; false when cropping leaves
// nothing.
struct SpriteRectPlace {
  // Screen pixels for x, y, w and h, image pixels for tx and ty. A negative position is kept as
  // its 16-bit pattern: -5 is stored as 65531 and is -5 again once cast to int16_t.
  uint16_t x, y, w, h, tx, ty;
};

bool PlaceSpriteRect(const XUI::SDrawRecord& kRecord, SpriteRectPlace& kOut) {
  kOut.x = static_cast<uint16_t>(kRecord.position.x);
  kOut.y = static_cast<uint16_t>(kRecord.position.y);
  kOut.w = static_cast<uint16_t>(std::abs(kRecord.cellSize.x));
  kOut.h = static_cast<uint16_t>(std::abs(kRecord.cellSize.y));
  // A record without a cell grid is one cell.
  const uint32_t uiU = kRecord.uv.U > 0 ? static_cast<uint32_t>(kRecord.uv.U) : 1;
  const uint32_t uiV = kRecord.uv.V > 0 ? static_cast<uint32_t>(kRecord.uv.V) : 1;
  // Cells are numbered from 1, left to right and then down. With U 4, V 2, a 256x128 image and
  // Index 6, the cell is 5: column 1, row 1, so tx is 1 * 256 / 4 = 64 and ty is 1 * 128 / 2 = 64.
  const uint32_t uiCell = static_cast<uint32_t>(kRecord.uv.Index) - 1;
  const uint32_t uiImageW = static_cast<uint32_t>(kRecord.imageSize.x);
  const uint32_t uiImageH = static_cast<uint32_t>(kRecord.imageSize.y);
  kOut.tx = static_cast<uint16_t>((uiCell % uiU) * uiImageW / uiU);
  kOut.ty = static_cast<uint16_t>((uiCell / uiU) * uiImageH / uiV);
  const win32::RECT& kCut = kRecord.cut;
  // A left crop narrows the rectangle and moves the texture start by the same amount, while x
  // stays: w 40 and tx 64 with a crop of 10 become 30 and 74. Zero and negative crops are passed
  // over.
  if (kCut.left > 0) {
    kOut.w = static_cast<uint16_t>(kOut.w - kCut.left);
    if (kOut.w == 0) return false;
    kOut.tx = static_cast<uint16_t>(kOut.tx + kCut.left);
  }
  if (kCut.right > 0) {
    kOut.w = static_cast<uint16_t>(kOut.w - kCut.right);
    if (kOut.w == 0) return false;
  }
  if (kCut.top > 0) {
    kOut.h = static_cast<uint16_t>(kOut.h - kCut.top);
    if (kOut.h == 0) return false;
    kOut.ty = static_cast<uint16_t>(kOut.ty + kCut.top);
  }
  if (kCut.bottom > 0) {
    kOut.h = static_cast<uint16_t>(kOut.h - kCut.bottom);
    if (kOut.h == 0) return false;
  }
  // Uses the width left after the crops. An image 100 wide with cellSize.x -30 and no crop gives w
  // 30 and d 70, so x and tx both grow by 70.
  if (kRecord.cellSize.x < 0) {
    const uint16_t d = static_cast<uint16_t>(kRecord.imageSize.x - kOut.w);
    kOut.x = static_cast<uint16_t>(static_cast<int16_t>(kOut.x) + static_cast<int16_t>(d));
    kOut.tx = static_cast<uint16_t>(kOut.tx + d);
  }
  if (kRecord.cellSize.y < 0) {
    const uint16_t d = static_cast<uint16_t>(kRecord.imageSize.y - kOut.h);
    kOut.y = static_cast<uint16_t>(static_cast<int16_t>(kOut.y) + static_cast<int16_t>(d));
    kOut.ty = static_cast<uint16_t>(kOut.ty + d);
  }
  return true;
}

}  // namespace

// Null is ignored, so callers need no check of their own.
void QdUIScene::AddDrawObject(QdUIDrawObject* pkObject, bool bAtFront) {
  if (!pkObject) return;
  if (QdMovieMgr::Instance().IsPlay()) {
    // Not drawn, so a pooled object goes straight back.
    pkObject->OnDropped();
    return;
  }
  m_kDrawList.Add(pkObject, bAtFront);
}

bool QdUIScene::VRenderText(const XUI::STextDrawRecord& kRecord) {
  QdUITextPoolObject* pkText = m_kTextPool.Take();
  // Without a text object the text is left out, yet the call still reports success.
  if (!pkText) return true;
  pkText->Setup(POINT2(kRecord.position.x, kRecord.position.y), kRecord.text, static_cast<uint32_t>(kRecord.textColor),
                kRecord.outlineColor, kRecord.textObject);
  pkText->SetClipRect(kRecord.clip);
  pkText->SetFontName(kRecord.fontName);
  pkText->SetFlags(kRecord.fontFlags);
  pkText->SetAlpha(kRecord.alpha);
  AddDrawObject(pkText, true);
  return true;
}

// Updates one window's rectangle in an image that several windows share. iIndex is the caller's
// and is written back: -1 asks for a new rectangle, -2 for a new one after all others are cleared.
// False means that cropping left nothing; a missing sprite or screen texture still gives true.
bool QdUIScene::VRenderSprite(XUI::ResourceHandle& kImage, int32_t& iIndex, const XUI::SDrawRecord& kRecord,
                            bool bQueue) {
  auto* pkSprite = dynamic_cast<QdUISpriteObject*>(DrawObjectOf(kImage));
  SpriteRectPlace kPlace{};
  if (!PlaceSpriteRect(kRecord, kPlace)) return false;
  if (!pkSprite || !pkSprite->GetScreenTexture()) return true;
  pkSprite->SetGrayScale(kRecord.grayscale);
  pkSprite->SetTwinkle(kRecord.twinkleLit);
  NiScreenTexture* pkScreen = pkSprite->GetScreenTexture();
  uint16_t usChange = 0;
  // An index the image no longer has (another window dropped its
  // rectangles) is a new rectangle.
  if (iIndex >= static_cast<int32_t>(pkScreen->GetNumScreenRects()) || iIndex < -2) iIndex = -1;
  // Clearing hits the other windows of this image too. With rectangles 0, 1 and 2, a -2 leaves
  // just a new rectangle 0; if the window holding 1 comes next, its index is out of range and it
  // gets a fresh one.
  if (iIndex == -2) {
    pkScreen->RemoveAllScreenRects();
    pkSprite->ForgetRects();
    iIndex = -1;
  }
  if (iIndex == -1) {
    // AddScreenRect takes top before left, for the screen and the texture alike, but width before
    // height.
    iIndex = static_cast<int32_t>(pkScreen->AddScreenRect(static_cast<int16_t>(kPlace.y), static_cast<int16_t>(kPlace.x),
                                                          kPlace.w, kPlace.h, kPlace.ty, kPlace.tx,
                                                          NiColorA(1, 1, 1, 1)));
    usChange = NiScreenTexture::VERTEX_MASK;
  }
  NiScreenTexture::ScreenRect& kRect = pkScreen->GetScreenRect(static_cast<uint32_t>(iIndex));
  if (kRect.m_sPixTop != static_cast<int16_t>(kPlace.y) || kRect.m_sPixLeft != static_cast<int16_t>(kPlace.x) ||
      kRect.m_usPixHeight != kPlace.h || kRect.m_usPixWidth != kPlace.w) {
    kRect.m_sPixTop = static_cast<int16_t>(kPlace.y);
    kRect.m_sPixLeft = static_cast<int16_t>(kPlace.x);
    kRect.m_usPixHeight = kPlace.h;
    kRect.m_usPixWidth = kPlace.w;
    usChange |= NiScreenTexture::VERTEX_MASK | NiScreenTexture::UV_MASK;
  }
  if (kRect.m_usTexTop != kPlace.ty || kRect.m_usTexLeft != kPlace.tx) {
    kRect.m_usTexTop = kPlace.ty;
    kRect.m_usTexLeft = kPlace.tx;
    usChange |= NiScreenTexture::VERTEX_MASK | NiScreenTexture::UV_MASK;
  }
  // Alpha is held between 0 and 1, so 1.5 becomes 1. NaN fails both comparisons and comes through
  // unclamped; the next test then leaves the old alpha in place.
  const float fAlpha = kRecord.alpha < 0.0f ? 0.0f : (kRecord.alpha > 1.0f ? 1.0f : kRecord.alpha);
  if (!std::isnan(kRecord.alpha) && fAlpha != kRect.m_kColor.a) {
    kRect.m_kColor.a = fAlpha;
    usChange |= NiScreenTexture::COLOR_MASK;
  }
  // Only red, green and blue are copied, so the alpha settled just above stands.
  if (kRecord.colorChanged) {
    const NiColorA kColor = ColorFromRgb(static_cast<uint32_t>(kRecord.color), kRect.m_kColor.a);
    kRect.m_kColor.r = kColor.r;
    kRect.m_kColor.g = kColor.g;
    kRect.m_kColor.b = kColor.b;
    usChange |= NiScreenTexture::COLOR_MASK;
  }
  if (usChange != 0) pkScreen->AddChangeFlags(usChange);
  pkSprite->MarkRectUpdated(static_cast<uint32_t>(iIndex));
  // From here on the settings belong to the whole sprite, not to one rectangle: when several
  // windows share an image, the last call's clip, scale and rotation stand.
  pkSprite->SetClipRect(kRecord.clip);
  pkSprite->SetScale(kRecord.scale);
  pkSprite->SetScaleCenter(kRecord.scaleCenterX, kRecord.scaleCenterY);
  pkSprite->SetRotation(kRecord.rotation);
  pkSprite->SetRotationCenter(kRecord.rotationCenterX, kRecord.rotationCenterY);
  // The first window that shows the image this frame queues it: every
  // window's rectangle is drawn by that one object.
  if (bQueue && kPlace.w > 0 && kPlace.h > 0 && !pkSprite->IsQueued()) AddDrawObject(pkSprite, true);
  return true;
}

// Refreshes the rectangle without queuing the image. The result of VRenderSprite is dropped, so a
// fully cropped rectangle still counts as success.
bool QdUIScene::VUpdateSprite(XUI::ResourceHandle& kOwner, XUI::ResourceHandle& kImage, int32_t& iIndex,
                              const XUI::SDrawRecord& kRecord) {
  if (kOwner == 0 || kImage == 0) return false;
  VRenderSprite(kImage, iIndex, kRecord, false);
  return true;
}

// pvForm must be the address of a QdUIDrawObject base, since a cast from void* cannot adjust the
// pointer. Null queues nothing and still gives true.
bool QdUIScene::VRenderOffscreen(void*& pvForm) {
  AddDrawObject(static_cast<QdUIDrawObject*>(pvForm), true);
  return true;
}

// Nothing is marked or redrawn; the answer only tells whether there is a handle.
bool QdUIScene::VInvalidateTarget(XUI::ResourceHandle& kTarget, int32_t) { return kTarget != 0; }

bool QdUIScene::VInvalidateTarget(XUI::ResourceHandle& kTarget) { return kTarget != 0; }

// An empty list is accepted only together with bClear, which makes the call a plain wipe of the
// target.
bool QdUIScene::VRenderListToTarget(XUI::ResourceHandle& kTarget, const XUI::CXUI_Renderer_Base::DrawList& kList, bool bClear) {
  if (kTarget == 0 || (kList.empty() && !bClear)) return false;
  return DrawIntoTarget(QdRenderer::Instance(), DrawObjectOf(kTarget), kList, bClear);
}

// The entries all carry true, so DrawIntoTarget draws them with APPLY_REPLACE. A null array or a
// count of zero or less is allowed with bClear and just clears.
bool QdUIScene::VRenderArrayToTarget(XUI::ResourceHandle& kTarget, const XUI::ResourceHandle* pkObjects,
                                     int32_t iCount, bool bClear) {
  if (kTarget == 0 || ((iCount <= 0 || !pkObjects) && !bClear)) return false;
  XUI::CXUI_Renderer_Base::DrawList kList;
  for (int32_t i = 0; pkObjects && i < iCount; ++i) kList.emplace_back(pkObjects[i], true);
  return DrawIntoTarget(QdRenderer::Instance(), DrawObjectOf(kTarget), kList, bClear);
}

// Works only for a target whose texture is an NiRenderedTexture, as VCreateOffscreen makes;
// otherwise it returns false before any renderer state is touched.
bool QdUIScene::DrawIntoTarget(QdRenderer* pkContext, QdUIDrawObject* pkTarget, const XUI::CXUI_Renderer_Base::DrawList& kList, bool bClear) {
  NiScreenTexture* pkScreen = pkTarget ? pkTarget->GetScreenTexture() : nullptr;
  auto* pkTexture = pkScreen ? NiDynamicCast<NiRenderedTexture>(pkScreen->GetTexture()) : nullptr;
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  if (!pkTexture || !pkRenderer) return false;
  NiPointer<NiRenderTargetGroup> spGroup =
      NiRenderTargetGroup::Create(pkTexture->GetBuffer(), pkRenderer, false, false);
  if (!spGroup) return false;
  NiRenderTargetGroup* pkPrevious = pkRenderer->GetRenderTargetGroupInUse();
  NiColorA kPreviousBackground;
  // The renderer works with one target group at a time, so the one in use is ended here and taken
  // up again after the drawing.
  if (pkPrevious) {
    pkRenderer->GetBackgroundColor(kPreviousBackground);
    pkRenderer->EndUsingRenderTargetGroup();
  }
  pkRenderer->SetBackgroundColor(NiColorA(0, 0, 0, 0));
  pkRenderer->BeginUsingRenderTargetGroup(spGroup, bClear ? 7 : 0);
  // Set after the target group is in use, because the screen-space view is laid out for the
  // current target.
  pkRenderer->SetScreenSpaceCameraData(nullptr);
  for (const auto& kEntry : kList) {
    QdUIDrawObject* pkObject = DrawObjectOf(kEntry.first);
    if (!pkObject) continue;
    NiScreenTexture* pkObjectScreen = pkObject->GetScreenTexture();
    NiTexturingProperty* pkTexturing = pkObjectScreen ? pkObjectScreen->GetTexturingProperty() : nullptr;
    // The apply mode is changed for this one draw and then put back, because the object may also
    // be drawn elsewhere with its own mode. REPLACE takes the texture's colour as it is, MODULATE
    // multiplies it by the rectangle's colour.
    const NiTexturingProperty::ApplyMode eBefore =
        pkTexturing ? pkTexturing->GetApplyMode() : NiTexturingProperty::APPLY_MODULATE;
    if (pkTexturing)
      pkTexturing->SetApplyMode(kEntry.second ? NiTexturingProperty::APPLY_REPLACE
                                              : NiTexturingProperty::APPLY_MODULATE);
    pkObject->Draw(pkContext);
    if (pkTexturing) pkTexturing->SetApplyMode(eBefore);
    // These objects do not pass through the scene's draw list here, so the loop itself tells them
    // that they were drawn.
    pkObject->OnDrawn();
  }
  pkRenderer->EndUsingRenderTargetGroup();
  if (pkPrevious) {
    pkRenderer->BeginUsingRenderTargetGroup(pkPrevious, 0);
    pkRenderer->SetBackgroundColor(kPreviousBackground);
  }
  return true;
}

// Sets the device up for UI drawing, whatever was drawn before. If the renderer, the device or the
// state cache is missing, it returns with nothing changed.
void QdUIScene::SetUIRenderState(QdRenderer* pkContext) {
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  if (!pkRenderer || !pkRenderer->GetD3DDevice() || !pkRenderer->GetRenderState()) return;
  NiDX9StateCache& kState = *pkRenderer->GetRenderState();
  kState.SetPixelShader(nullptr);
  kState.SetVertexShader(nullptr);
  kState.SetFVF(0x1C4);
  // Weights for turning colour into grey. They add up to 1, so white stays 1 while pure green
  // gives 0.59. The device keeps constants while no shader is set, so they are there for a pixel
  // shader set later.
  const float afLuminance[4] = {0.3f, 0.59f, 0.11f, 1.0f};
  pkRenderer->GetD3DDevice()->SetPixelShaderConstantF(0, afLuminance, 1);
  // With depth test and depth writing off, objects cover one another purely in drawing order, and
  // blending lets what lies beneath show through.
  const uint32_t auiStates[][2] = {{D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ZENABLE, 0},      {D3DRS_ZWRITEENABLE, 0},
                                   {D3DRS_FOGENABLE, 0},        {141, 1},                {D3DRS_LIGHTING, 0},
                                   {D3DRS_ALPHATESTENABLE, 0},  {D3DRS_CULLMODE, 3},     {D3DRS_SRCBLEND, 5},
                                   {D3DRS_DESTBLEND, 6},        {171, 1},                {136, 0}};
  for (const auto& kSetting : auiStates) kState.SetRenderState(kSetting[0], kSetting[1]);
  kState.SetSamplerState(0, 5, 2);  // magnification: linear
  kState.SetSamplerState(0, 6, 2);  // minification: linear
  SetUITextureStages(kState, D3DTOP_MODULATE);
  // Unbinds stages 0 to 15, so no texture from earlier drawing carries over into the UI.
  for (uint32_t i = 0; i < 16; ++i) kState.SetTexture(i, nullptr);
}

QdUIDrawObject* QdUIScene::CreateStaticFormObject(int32_t iValue) { return new QdUIStaticFormDrawObject(iValue); }

// The cast fails for null and for other kinds of draw object, and then nothing is queued.
bool QdUIScene::QueueStaticFormObject(QdUIDrawObject* pkHandle, const XUI::SDrawRecord& kRecord, int32_t) {
  auto* pkForm = dynamic_cast<QdUIStaticFormDrawObject*>(pkHandle);
  if (!pkForm) return false;
  pkForm->SetRecord(kRecord);
  AddDrawObject(pkForm, true);
  return true;
}

// Clearing the caller's pointer makes a second call harmless, as deleting null does nothing. The
// draw list is not searched, so the object must no longer be queued.
bool QdUIScene::DeleteDrawObject(QdUIDrawObject*& pkHandle) {
  delete pkHandle;
  pkHandle = nullptr;
  return true;
}
