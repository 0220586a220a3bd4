// Drawing of screen textures through the device, shared by every UI draw.
#include <cstring>
#include <iterator>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/ui/QdScreenTextureRendererData.h"
#include "client/ui/UIColor.h"
#include "client/ui/UITextureStages.h"
#include "client/ui/UIVertex.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiScreenElementsData.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3dx/D3DXTransform.h"

namespace {

// One pixel around the text, in this order.
constexpr float kOutlineOffsets[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// One rectangle as four vertices of a triangle strip. MakeScreenQuad fills it in the rectangle's
// own pixels, AppendScreenQuad joins it to the strip so far, and TransformScreenStrip later moves
// the result to its place on the screen.
struct ScreenQuad {
  QdUIVertex corners[4];
};

// Corners in strip order: top-left, top-right, bottom-left, bottom-right.
ScreenQuad MakeScreenQuad(float ox, float oy, float w, float h, const float afUV[4], uint32_t uiDiffuse,
                          uint32_t uiSpecular) {
  // Direct3D 9 puts pixel centres at whole coordinates, so the corners are shifted by half a pixel
  // to make texels fall exactly on pixels; without it unscaled text would blur.
  const float afX[4] = {ox - 0.5f, ox + w - 0.5f, ox - 0.5f, ox + w - 0.5f};
  const float afY[4] = {oy - 0.5f, oy - 0.5f, oy + h - 0.5f, oy + h - 0.5f};
  // afUV holds left, top, width and height, not the right and bottom edges.
  const float afU[4] = {afUV[0], afUV[0] + afUV[2], afUV[0], afUV[0] + afUV[2]};
  const float afV[4] = {afUV[1], afUV[1], afUV[1] + afUV[3], afUV[1] + afUV[3]};
  ScreenQuad kQuad;
  for (int i = 0; i < 4; ++i) {
    QdUIVertex& kVertex = kQuad.corners[i];
    kVertex.x = afX[i];
    kVertex.y = afY[i];
    kVertex.rhw = 1.0f;
    kVertex.diffuse = uiDiffuse;
    kVertex.specular = uiSpecular;
    kVertex.u = afU[i];
    kVertex.v = afV[i];
  }
  return kQuad;
}

// A quad continuing the strip: joined by repeating the strip's last vertex
// and the quad's first.
void AppendScreenQuad(std::vector<QdUIVertex>& kOut, size_t uiStripStart, const ScreenQuad& kQuad) {
  // The two repeated vertices only make triangles without area, which draw nothing. The first quad
  // adds 4 vertices and each later one 6, so every quad starts at an even place in its strip and
  // keeps the same winding. With an outline that gives 4 + 4 * 6 = 28 vertices.
  if (kOut.size() > uiStripStart) {
    const QdUIVertex kLast = kOut.back();
    kOut.push_back(kLast);
    kOut.push_back(kQuad.corners[0]);
  }
  kOut.insert(kOut.end(), std::begin(kQuad.corners), std::end(kQuad.corners));
}

// The rectangle's strip in its own pixels, appended: outline quads first,
// then the main quad.
void AppendScreenRectStrip(std::vector<QdUIVertex>& kOut, const NiScreenTexture::ScreenRect& kRect, float fTexWidth,
                           float fTexHeight, const Qd2DString::DrawInfo& kInfo) {
  const float w = kRect.m_usPixWidth, h = kRect.m_usPixHeight;
  const float afUV[4] = {kRect.m_usTexLeft / fTexWidth, kRect.m_usTexTop / fTexHeight, w / fTexWidth,
                         h / fTexHeight};
  const size_t uiStart = kOut.size();
  // The same glyphs in the outline colour, shifted one pixel to each side. They must come before
  // the main quad, which covers them within the same draw call.
  if (kInfo.outline) {
    const uint32_t uiOutline = D3DColorFrom(kInfo.outlineColor);
    for (const auto& afOffset : kOutlineOffsets)
      AppendScreenQuad(kOut, uiStart, MakeScreenQuad(afOffset[0], afOffset[1], w, h, afUV, uiOutline, 0));
  }
  AppendScreenQuad(kOut, uiStart,
                   MakeScreenQuad(0, 0, w, h, afUV, D3DColorFrom(kRect.m_kColor), D3DColorFrom(kInfo.addColor)));
}

// Scales, then rotates, then moves the vertices in place, so it may run only once over each
// vertex. The centres are fractions of the rectangle's size: at width 100, scaleCenterX 0.5 and
// scale 2, the corners at -0.5 and 99.5 go to -51 and 149 before the move. The outline offsets are
// already in the vertices and are scaled with them.
void TransformScreenStrip(QdUIVertex* pkBegin, QdUIVertex* pkEnd, const NiScreenTexture::ScreenRect& kRect,
                          const Qd2DString::DrawInfo& kInfo) {
  const float w = kRect.m_usPixWidth, h = kRect.m_usPixHeight;
  const D3DXVECTOR3 kScaleCentre{w * kInfo.scaleCenterX, h * kInfo.scaleCenterY, 0.0f};
  const D3DXVECTOR3 kScaling{kInfo.scale, kInfo.scale, 0.0f};
  const D3DXVECTOR3 kRotationCentre{w * kInfo.rotationCenterX, h * kInfo.rotationCenterY, 0.0f};
  const D3DXVECTOR3 kMove{static_cast<float>(kRect.m_sPixLeft), static_cast<float>(kRect.m_sPixTop), 0.0f};
  D3DXQUATERNION kRotation{0, 0, 0, 1};
  if (kInfo.rotation != 0.0f) {
    const D3DXVECTOR3 kAxis{0, 0, 1};
    // The angle is given in degrees and turned into radians here; 90 becomes about 1.5708.
    D3DXQuaternionRotationAxis(&kRotation, &kAxis, kInfo.rotation * 0.017453292f);
  }
  D3DXMATRIX kMatrix;
  D3DXMatrixTransformation(&kMatrix, &kScaleCentre, nullptr, &kScaling, &kRotationCentre, &kRotation, &kMove);
  for (QdUIVertex* pkVertex = pkBegin; pkVertex != pkEnd; ++pkVertex) {
    QdUIVertex& kVertex = *pkVertex;
    const D3DXVECTOR3 kIn{kVertex.x, kVertex.y, 0.0f};
    D3DXVECTOR3 kOut;
    D3DXVec3TransformCoord(&kOut, &kIn, &kMatrix);
    kVertex.x = kOut.x;
    kVertex.y = kOut.y;
    // MakeScreenQuad leaves z unset; it gets its value here.
    kVertex.z = 0.0f;
    kVertex.rhw = 1.0f;
  }
}

// Gives null when there is no texture or no binder, and callers then skip the draw. The three
// flags are filled by the binder and not used.
IDirect3DBaseTexture9* DeviceTextureOf(NiDX9Renderer* pkRenderer, NiTexture* pkTexture) {
  if (!pkTexture || !pkRenderer->GetTextureBinder()) return nullptr;
  bool bCreated = false, bMipmapped = false, bNonPow2 = false;
  return pkRenderer->GetTextureBinder()->PrepareTexture(pkTexture, bCreated, bMipmapped, bNonPow2);
}

}  // namespace

// Decides whether DrawScreenTexture may reuse a vertex buffer. A new DrawInfo field that affects
// the vertices must be compared here too, or a change to it would still draw the old geometry.
bool Qd2DString::DrawInfo::operator==(const DrawInfo& o) const {
  return outlineColor == o.outlineColor && outline == o.outline && scale == o.scale &&
         scaleCenterX == o.scaleCenterX && scaleCenterY == o.scaleCenterY && rotation == o.rotation &&
         rotationCenterX == o.rotationCenterX && rotationCenterY == o.rotationCenterY && addColor == o.addColor;
}

// Sets up the pixel shader and then draws by the object's type; an object of neither type draws
// nothing. uiFlags picks the shader inputs: bit 1 fills the first constant register with 1.0, bit
// 2 puts 0.2 in the first three parts of the second, and 3 does both.
void Qd2DString::DrawToRenderer(QdRenderer* pkContext, NiObject* pkObject, uint32_t uiFlags, const DrawInfo& kInfo) {
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  if (!pkObject || !pkRenderer || !pkRenderer->GetD3DDevice()) return;
  float afConstants[8] = {};
  if (uiFlags & 1) afConstants[0] = afConstants[1] = afConstants[2] = afConstants[3] = 1.0f;
  if (uiFlags & 2) afConstants[4] = afConstants[5] = afConstants[6] = 0.2f;
  pkRenderer->GetD3DDevice()->SetPixelShaderConstantF(1, afConstants, 2);
  // Set on every call, also to null, so that a draw with flags does not leave its shader on for
  // the next plain one.
  pkRenderer->GetRenderState()->SetPixelShader(uiFlags ? pkContext->GetGrayScaleShader() : nullptr);
  if (auto* pkScreen = NiDynamicCast<NiScreenTexture>(pkObject)) DrawScreenTexture(pkContext, pkScreen, kInfo);
  if (auto* pkElements = NiDynamicCast<NiScreenElements>(pkObject)) DrawScreenElements(pkContext, pkElements);
}

// Computes the corners on the processor and draws each polygon by itself, keeping no buffer
// between frames, unlike DrawScreenTexture.
void Qd2DString::DrawScreenElements(QdRenderer* pkContext, NiScreenElements* pkElements) {
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  auto* pkData = NiDynamicCast<NiScreenElementsData>(pkElements->GetModelData());
  if (!pkDevice || !pkRenderer->GetRenderState() || !pkData) return;
  NiTexturingProperty* pkTexturing = nullptr;
  const NiAVObject::PropertyList& kProperties = pkElements->GetPropertyList();
  // The loop runs through the whole list, so if there are several texturing properties the last
  // one counts.
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos))
    if (auto* pkFound = NiDynamicCast<NiTexturingProperty>(static_cast<NiProperty*>(kProperties.Get(kPos))))
      pkTexturing = pkFound;
  IDirect3DBaseTexture9* pkTexture = pkTexturing ? DeviceTextureOf(pkRenderer, pkTexturing->GetBaseTexture()) : nullptr;
  if (!pkTexture) return;
  NiDX9StateCache& kState = *pkRenderer->GetRenderState();
  // The frame's earlier draws (the overlays' models) may have left the
  // stage reading the vertex colour first and a second stage on.
  SetUITextureStages(kState, D3DTOP_SELECTARG1);
  const bool bModulate = pkTexturing->GetApplyMode() == NiTexturingProperty::APPLY_MODULATE;
  const NiTexturingProperty::Map* pkBase = pkTexturing->GetBaseMap();
  // Clamps only if the map clamps in both directions; the mixed modes, and a missing map, wrap in
  // both.
  const uint32_t uiAddress =
      pkBase && pkBase->GetClampMode() == NiTexturingProperty::CLAMP_S_CLAMP_T ? D3DTADDRESS_CLAMP : D3DTADDRESS_WRAP;
  kState.SetSamplerState(0, D3DSAMP_ADDRESSU, uiAddress);
  kState.SetSamplerState(0, D3DSAMP_ADDRESSV, uiAddress);
  const float fWidth = static_cast<float>(pkContext->GetTargetWidth());
  const float fHeight = static_cast<float>(pkContext->GetTargetHeight());
  const NiMatrix3& kRotate = pkElements->GetRotate();
  const NiPoint3& kMove = pkElements->GetTranslate();
  const float fScale = pkElements->GetScale();
  const bool bTurned = !(kRotate == NiMatrix3::IDENTITY);
  for (int32_t iPolygon = 0; iPolygon < pkData->GetNumPolygons(); ++iPolygon) {
    float fLeft = 0, fTop = 0, fW = 0, fH = 0;
    if (!pkData->IsValid(iPolygon) || !pkData->GetRectangle(iPolygon, fLeft, fTop, fW, fH) || fW <= 0.0f || fH <= 0.0f)
      continue;
    // Corners in strip order: top-left, top-right, bottom-left, bottom-right.
    const float afX[4] = {fLeft, fLeft + fW, fLeft, fLeft + fW};
    const float afY[4] = {fTop, fTop, fTop + fH, fTop + fH};
    // Rectangles are given as fractions of the target. On a target 800 wide, left 0.25 and width
    // 0.5, unscaled and unmoved, span 200 to 600. Unturned corners then lose half a pixel, giving
    // 199.5 to 599.5; for turned ones the span itself is half a pixel shorter instead.
    const float fSpanX = bTurned ? fWidth - 0.5f : fWidth, fSpanY = bTurned ? fHeight - 0.5f : fHeight;
    const NiPoint3 kCentre(fW * fSpanX * 0.5f + fLeft * fSpanX, fH * fSpanY * 0.5f + fTop * fSpanY, 0.0f);
    NiPoint2 akUV[4];
    // The data hands out corners going round the rectangle: top-left, bottom-left, bottom-right,
    // top-right. The indices put them into strip order; passing 0 to 3 in sequence would twist the
    // texture.
    pkData->GetTextures(iPolygon, 0, akUV[0], akUV[2], akUV[3], akUV[1]);
    NiColorA kColour;
    const bool bColoured = pkData->GetColor(iPolygon, 0, kColour);
    const uint32_t uiDiffuse = bColoured ? D3DColorFrom(kColour) : 0;
    // Chosen for each polygon, since one may have a colour and the next none. Without a colour the
    // diffuse is 0, and modulating by it would make the polygon black and clear.
    const uint32_t uiOp = bColoured && bModulate ? D3DTOP_MODULATE : D3DTOP_SELECTARG1;
    kState.SetTextureStageState(0, D3DTSS_COLOROP, uiOp);
    kState.SetTextureStageState(0, D3DTSS_ALPHAOP, uiOp);
    QdUIVertex akVertices[4];
    for (int i = 0; i < 4; ++i) {
      NiPoint3 kCorner((afX[i] * fScale + kMove.x) * fSpanX, (afY[i] * fScale + kMove.y) * fSpanY, 0.0f);
      if (bTurned) {
        // Turned about the centre: the corner is taken relative to kCentre, rotated and put back.
        kCorner = kRotate * (kCorner - kCentre) + kCentre;
      } else {
        kCorner.x -= 0.5f;
        kCorner.y -= 0.5f;
      }
      akVertices[i].x = kCorner.x;
      akVertices[i].y = kCorner.y;
      akVertices[i].rhw = 1.0f;
      akVertices[i].diffuse = uiDiffuse;
      akVertices[i].u = akUV[i].x;
      akVertices[i].v = akUV[i].y;
    }
    kState.SetTexture(0, pkTexture);
    // Four strip vertices make two triangles. The device reads the vertices during the call, so
    // the local array may go afterwards.
    pkDevice->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, akVertices, sizeof(QdUIVertex));
  }
}

// Draws from a vertex buffer kept with the screen texture as its renderer data. It is rebuilt when
// there is none yet, when change flags are set or when the DrawInfo differs from the one it was
// built with. The cast is unchecked, so no other kind of renderer data may be attached to these
// textures.
void Qd2DString::DrawScreenTexture(QdRenderer* pkContext, NiScreenTexture* pkScreen, const DrawInfo& kInfo) {
  auto* pkData = static_cast<QdScreenTextureRendererData*>(pkScreen->GetRendererData());
  if (!pkData || pkScreen->GetChangeFlags() != 0 || pkData->GetInfo() != kInfo) {
    BuildScreenTextureGeometry(pkContext, pkScreen, kInfo);
    // Read again, because the build attaches new data on the first draw.
    pkData = static_cast<QdScreenTextureRendererData*>(pkScreen->GetRendererData());
  }
  pkScreen->ClearChangeFlags();
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  if (!pkData || !pkData->GetBuffer() || pkScreen->GetNumScreenRects() == 0 || !pkRenderer) return;
  IDirect3DDevice9* pkDevice = pkRenderer->GetD3DDevice();
  NiDX9StateCache* pkState = pkRenderer->GetRenderState();
  if (!pkDevice || !pkState) return;
  // Black with alpha 1 adds nothing, so it stands for no added colour. Any other value reaches the
  // screen through the vertices' specular colour, which counts only while this state is on; it is
  // set both ways so that one draw's choice does not carry over.
  const bool bAdd = !(kInfo.addColor == NiColorA(0, 0, 0, 1));
  pkState->SetRenderState(D3DRS_SPECULARENABLE, bAdd ? 1 : 0);
  NiTexturingProperty* pkTexturing = pkScreen->GetTexturingProperty();
  const bool bModulate = pkTexturing && pkTexturing->GetApplyMode() == NiTexturingProperty::APPLY_MODULATE;
  pkState->SetTextureStageState(0, D3DTSS_COLOROP, bModulate ? D3DTOP_MODULATE : D3DTOP_SELECTARG1);
  pkState->SetTextureStageState(0, D3DTSS_ALPHAOP, bModulate ? D3DTOP_MODULATE : D3DTOP_SELECTARG1);
  IDirect3DBaseTexture9* pkTexture = DeviceTextureOf(pkRenderer, pkScreen->GetTexture());
  if (!pkTexture) return;
  pkState->SetTexture(0, pkTexture);
  // Needed for every draw: DrawPrimitiveUP, as used by DrawScreenElements, leaves stream 0 without
  // a buffer.
  pkDevice->SetStreamSource(0, pkData->GetBuffer(), 0, sizeof(QdUIVertex));
  // A strip of n vertices has n - 2 triangles, the empty joining ones included: one outlined
  // rectangle has 28 vertices and 26 triangles.
  pkDevice->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, pkData->GetCount() - 2);
}

// Puts all rectangles of the screen texture into one strip, so that a single draw call shows them,
// and copies it into the buffer held by the renderer data.
void Qd2DString::BuildScreenTextureGeometry(QdRenderer* pkContext, NiScreenTexture* pkScreen, const DrawInfo& kInfo) {
  auto* pkData = static_cast<QdScreenTextureRendererData*>(pkScreen->GetRendererData());
  if (!pkData) {
    pkData = new QdScreenTextureRendererData;
    pkScreen->SetRendererData(pkData);
  }
  pkData->SetInfo(kInfo);
  const uint32_t uiRects = pkScreen->GetNumScreenRects();
  if (uiRects == 0) {
    // Without rectangles the buffer is dropped, and DrawScreenTexture then has nothing to draw.
    pkData->SetBuffer(nullptr, 0);
    return;
  }
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(pkContext);
  NiTexture* pkTexture = pkScreen->GetTexture();
  if (!pkRenderer || !pkRenderer->GetD3DDevice() || !pkTexture) return;
  const float fTexWidth = static_cast<float>(pkTexture->GetWidth());
  const float fTexHeight = static_cast<float>(pkTexture->GetHeight());
  // The texture size divides the texel positions in AppendScreenRectStrip, so it must not be zero.
  if (fTexWidth <= 0.0f || fTexHeight <= 0.0f) return;

  // Reused from build to build: text segments are built every frame.
  static thread_local std::vector<QdUIVertex> s_kVertices;
  std::vector<QdUIVertex>& kVertices = s_kVertices;
  kVertices.clear();
  for (uint32_t i = 0; i < uiRects; ++i) {
    const NiScreenTexture::ScreenRect& kRect = pkScreen->GetScreenRect(i);
    // After the first rectangle, a join: the last vertex again, then this
    // rectangle's first (known once its strip is built and placed).
    size_t uiJoin = 0;
    if (!kVertices.empty()) {
      const QdUIVertex kLast = kVertices.back();
      kVertices.push_back(kLast);
      uiJoin = kVertices.size();
      kVertices.push_back(kLast);
    }
    // Taken after the join: the repeated vertex already has its screen position and must stay out
    // of the transform, which would move it a second time.
    const size_t uiStart = kVertices.size();
    AppendScreenRectStrip(kVertices, kRect, fTexWidth, fTexHeight, kInfo);
    TransformScreenStrip(kVertices.data() + uiStart, kVertices.data() + kVertices.size(), kRect, kInfo);
    // 0 can stand for no join, since a real one comes after at least four vertices and their
    // repeat, at index 5 or later. Two rectangles without outlines make 4 + 2 + 4 = 10 vertices.
    if (uiJoin != 0) kVertices[uiJoin] = kVertices[uiStart];
  }
  const uint32_t uiCount = static_cast<uint32_t>(kVertices.size());
  IDirect3DVertexBuffer9* pkBuffer = pkData->GetBuffer();
  // A buffer of the same vertex count is written over in place, so text that only moves or changes
  // colour needs no new one.
  if (!pkBuffer || pkData->GetCount() != uiCount) {
    pkBuffer = nullptr;
    if (pkRenderer->GetD3DDevice()->CreateVertexBuffer(uiCount * sizeof(QdUIVertex), 0, QdUIVertex::FVF,
                                                       D3DPOOL_MANAGED, &pkBuffer, nullptr) != D3D_OK)
      return;
  }
  void* pvBytes = nullptr;
  if (pkBuffer->Lock(0, 0, &pvBytes, 0) != D3D_OK || !pvBytes) {
    // Only a buffer created just now is released; the old one still belongs to the renderer data.
    if (pkBuffer != pkData->GetBuffer()) pkBuffer->Release();
    return;
  }
  std::memcpy(pvBytes, kVertices.data(), uiCount * sizeof(QdUIVertex));
  pkBuffer->Unlock();
  // Receives either a new buffer or the one it already holds, so SetBuffer has to cope with both.
  pkData->SetBuffer(pkBuffer, uiCount);
}
