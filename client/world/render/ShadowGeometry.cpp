/*
 * Projects a caster's shadow onto the receiver's triangles. Click fits an orthographic camera
 * around the caster, optionally draws the skinned caster into a texture and blurs it, and then
 * copies the receiver triangles that camera covers into one dynamic shape textured with the
 * result. The camera ties the steps together: the texture is drawn with it, the triangles are
 * chosen with it and their texture coordinates are measured along its axes, so FitCamera has to
 * run first. The shape's buffers have a fixed size, and the active counts say how much of them is
 * in use.
 */
#include "client/world/render/ShadowGeometry.h"

#include <cmath>

#include "client/world/render/BloomKernel.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiFrustumPlanes.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShapeDynamicData.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiPlane.h"
#include "engine/system/NiPoint2.h"

namespace {

constexpr uint32_t kShadowTextureClearAll = 7;
constexpr uint32_t kShadowBlurClearColour = 1;
// Used both for rays nearly parallel to a triangle and for points nearly on one of its edges.
constexpr float kShadowEdgeTolerance = 0.00001f;

NiTexture::FormatPrefs ShadowTexturePrefs() {
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  return kPrefs;
}

// The size is in bytes; callers pass sizeof of the whole array.
void SetShadowConstant(const char* pcName, uint32_t uiSize, const void* pvData) {
  NiShaderFactory::SetGlobalValue(NiFixedString(pcName), uiSize, pvData);
}

// Position and one set of texture coordinates for 3n vertices, n triangles.
NiTriShape* MakeShadowShape(uint16_t usTriangles) {
  // The vertex count has 16 bits, so usTriangles may be at most 21845 (21845 * 3 = 65535); a
  // larger value would wrap.
  const auto usVertices = static_cast<uint16_t>(usTriangles * 3);
  // The buffers are allocated once at full size, and their contents are not set here.
  // AddShadowTriangle fills them from the front and raises the active counts.
  auto* pkData = new NiTriShapeDynamicData(usVertices, new NiPoint3[usVertices], nullptr, nullptr,
                                           new NiPoint2[usVertices], 1, 0, usTriangles,
                                           new uint16_t[static_cast<size_t>(usTriangles) * 3], 0, 0);
  auto* pkShape = new NiTriShape(pkData);
  pkShape->SetName("ShadowGeometry");
  auto* pkDepth = new NiZBufferProperty;
  pkDepth->SetZBufferTest(true);
  // The shadow lies over surfaces already drawn: it is tested against their depth but leaves the
  // depth buffer as it was.
  pkDepth->SetZBufferWrite(false);
  pkShape->AttachProperty(pkDepth);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetSrcBlendMode(static_cast<NiAlphaProperty::AlphaFunction>(1));
  pkAlpha->SetDestBlendMode(static_cast<NiAlphaProperty::AlphaFunction>(2));
  pkShape->AttachProperty(pkAlpha);
  return pkShape;
}

// One property state serves the whole caster batch, given to BeginBatch in place of each
// geometry's own properties.
NiPropertyState* MakeCasterProperties() {
  auto* pkState = new NiPropertyState;
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(static_cast<NiVertexColorProperty::SourceVertexMode>(0));
  pkVertexColour->SetLightingMode(static_cast<NiVertexColorProperty::LightingMode>(0));
  pkState->SetProperty(pkVertexColour);
  auto* pkMaterial = new NiMaterialProperty;
  pkMaterial->SetEmittance(NiColor(0.6f, 0.6f, 0.6f));
  pkMaterial->SetAlpha(0.6f);
  pkState->SetProperty(pkMaterial);
  pkState->SetProperty(new NiTexturingProperty);
  auto* pkShade = new NiShadeProperty;
  pkShade->SetSmooth(false);
  pkState->SetProperty(pkShade);
  return pkState;
}

NiMaterial* ActiveMaterialOf(const NiGeometry& kGeometry) {
  // A negative index means no material is active, and the result is null.
  const int32_t iActive = kGeometry.GetActiveMaterialIndex();
  return iActive >= 0 ? kGeometry.GetMaterialSlot(static_cast<uint32_t>(iActive)).GetMaterial() : nullptr;
}

void ShadowAssert(const char* pcWhat) { NiLogger(16, "[ASSERT](%s-%d) %s\n", "ShadowGeometry", __LINE__, pcWhat); }

// Every point strictly behind the plane.
bool AllBehind(const NiPlane& kPlane, const NiPoint3& kA, const NiPoint3& kB, const NiPoint3& kC) {
  return kPlane.Distance(kA) < 0.0f && kPlane.Distance(kB) < 0.0f && kPlane.Distance(kC) < 0.0f;
}

}  // namespace

// Zero triangles selects the default. The shape is sized from m_usMaxTriangles, and members are
// initialised in the order of their declaration, so that member must be declared before
// m_spShadowGeometry.
ShadowGeometry::ShadowGeometry(uint16_t usMaxTriangles)
    : m_spCamera(new NiCamera),
      m_spCasterMaterial(CreateShaderMaterial("ShadowSkinned")),
      m_spGaussBlurMaterial(CreateShaderMaterial("ShadowGaussBlur")),
      m_spShadowMaterial(CreateShaderMaterial("ShadowDefault")),
      m_spCasterProperties(MakeCasterProperties()),
      m_usMaxTriangles(usMaxTriangles ? usMaxTriangles : DEFAULT_TRIANGLES),
      m_spShadowGeometry(MakeShadowShape(m_usMaxTriangles)) {
  // A starting volume; FitCamera replaces it on each active Click.
  m_spCamera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 10000.0f, true));
  m_spCamera->Update(0.0f);
  // A missing material is logged and the object stays usable: the places that set these materials
  // test them for null first.
  if (!m_spCasterMaterial) ShadowAssert("m_spCasterMaterial");
  if (!m_spGaussBlurMaterial) ShadowAssert("m_spGaussBlurMaterial");
  if (!m_spShadowMaterial) ShadowAssert("m_spShadowMaterial");
}

ShadowGeometry::~ShadowGeometry() = default;

// The size is given as a power of two: 9 gives a 512 by 512 texture, and the limit of 12 gives
// 4096. Returns null without a renderer, for values over the limits or when a texture cannot be
// made. A triangle count of zero passes the check and becomes the constructor's default.
ShadowGeometry* ShadowGeometry::Create(uint32_t uiSizeExponent, uint16_t usMaxTriangles) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  if (!pkRenderer || uiSizeExponent > 12 || usMaxTriangles > MAX_TRIANGLES) return nullptr;
  auto* pkShadow = new ShadowGeometry(usMaxTriangles);
  const uint32_t uiSize = 1u << uiSizeExponent;
  pkShadow->m_spTexture = NiRenderedTexture::Create(uiSize, uiSize, pkRenderer, ShadowTexturePrefs());
  pkShadow->m_spBlurTexture = NiRenderedTexture::Create(uiSize, uiSize, pkRenderer, ShadowTexturePrefs());
  if (!pkShadow->m_spTexture || !pkShadow->m_spBlurTexture) {
    delete pkShadow;
    return nullptr;
  }
  // A target that comes back null does not fail the creation; DrawShadowTexture and BlurPass test
  // for it and return early.
  pkShadow->m_spTarget = NiRenderTargetGroup::Create(pkShadow->m_spTexture->GetBuffer(), pkRenderer, true, true);
  pkShadow->m_spBlurTarget =
      NiRenderTargetGroup::Create(pkShadow->m_spBlurTexture->GetBuffer(), pkRenderer, true, false);

  pkShadow->m_spBlurQuad = CreateScreenQuad();
  // Kept in a member as well as attached to the quad, because BlurPass changes its base texture
  // before each pass.
  pkShadow->m_pkBlurTexturing = new NiTexturingProperty;
  pkShadow->m_pkBlurTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  pkShadow->m_pkBlurTexturing->SetBaseTexture(pkShadow->m_spTexture);
  pkShadow->m_spBlurQuad->AttachProperty(pkShadow->m_pkBlurTexturing);
  if (pkShadow->m_spGaussBlurMaterial) pkShadow->m_spBlurQuad->SetActiveMaterial(pkShadow->m_spGaussBlurMaterial);
  pkShadow->m_spBlurQuad->UpdateProperties();
  pkShadow->m_spBlurQuad->Update(0.0f);

  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_REPLACE);
  // The shape samples m_spTexture and not the blur texture, since the second blur pass writes its
  // result back there.
  pkTexturing->SetBaseTexture(pkShadow->m_spTexture);
  // Accepted triangles may reach past the shadow camera's volume, which gives coordinates outside
  // 0 to 1. Clamping repeats the border there, where wrapping would repeat the shadow.
  pkTexturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_BILERP);
  NiTriShape& kShape = *pkShadow->m_spShadowGeometry;
  kShape.AttachProperty(pkTexturing);
  if (pkShadow->m_spShadowMaterial) kShape.SetActiveMaterial(pkShadow->m_spShadowMaterial);
  kShape.UpdateProperties();
  kShape.Update(0.0f);
  // Needs the texture to exist already, as the sample offsets are worked out from its width.
  pkShadow->UpdateSampleCoeffsGaussBlur();
  return pkShadow;
}

// The geometry list is gathered here and not on each frame, so geometry attached to the caster
// later is missed until SetCaster is called again. With a null caster Click empties the shadow
// shape.
void ShadowGeometry::SetCaster(NiAVObject* pkCaster) {
  m_spCaster = pkCaster;
  m_kCasterGeometry.clear();
  CollectCasterGeometry(pkCaster);
}

// Descends through nodes depth first and keeps the geometry leaves; objects of other kinds are
// ignored.
void ShadowGeometry::CollectCasterGeometry(NiAVObject* pkObject) {
  if (auto* pkGeometry = NiDynamicCast<NiGeometry>(pkObject)) {
    m_kCasterGeometry.push_back(pkGeometry);
  } else if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) CollectCasterGeometry(pkNode->GetAt(i));
  }
}

void ShadowGeometry::UpdateSampleCoeffsGaussBlur() {
  // The textures are square, so the width serves for both directions.
  const uint32_t uiSize = m_spTexture ? m_spTexture->GetWidth() : 1;
  NiPoint2 akOffsets[BloomKernel::GAUSS_5X5_TAPS];
  NiColorA akWeights[BloomKernel::GAUSS_5X5_TAPS];
  BloomKernel::ComputeGaussBlur5x5Kernel(uiSize, uiSize, akOffsets, akWeights, 1.0f);
  SetShadowConstant("g_akGaussSampleOffsets", sizeof(akOffsets), akOffsets);
  SetShadowConstant("g_akGaussSampleWeights", sizeof(akWeights), akWeights);
}

// With bDraw false the texture of an earlier call is kept while the camera and the receiver
// triangles are still brought up to date.
void ShadowGeometry::Click(float fTime, bool bActive, bool bDraw) {
  NiTriShapeData* pkData = NiDynamicCast<NiTriShapeData>(m_spShadowGeometry->GetModelData());
  if (!bActive || !m_spCaster) {
    // Zero counts leave the shape with nothing to draw, so an old shadow does not linger.
    pkData->SetActiveVertexCount(0);
    pkData->SetActiveTriangleCount(0);
    return;
  }
  // The light points straight down; the axes that FitCamera builds depend on this.
  m_kLightDirection = NiPoint3(0.0f, 0.0f, -1.0f);
  FitCamera(fTime);
  if (bDraw) DrawShadowTexture();
  GatherReceivers();
}

// Encloses the caster's bounding sphere in an orthographic box. With radius 2 the box runs from -2
// to 2 both ways, the camera stands 4 above the centre, the sphere lies at depths 2 to 6, and the
// far distance of 10 leaves room for receivers down to 6 below the centre.
void ShadowGeometry::FitCamera(float fTime) {
  const NiBound& kBound = m_spCaster->GetWorldBound();
  const float r = kBound.m_fRadius;
  m_spCamera->SetViewFrustum(NiViewFrustum(-r, r, r, -r, 1.0f, 5.0f * r, true));
  m_kCameraPosition = kBound.m_kCenter - m_kLightDirection * (2.0f * r);
  m_spCamera->SetTranslate(m_kCameraPosition);
  // Looking down the light with y up the texture and x to its right.
  NiMatrix3 kRotate;
  // The up and right columns are constants, so the matrix is a rotation just for a light along the
  // z axis. A slanted light would need both of them derived from its direction.
  kRotate.SetCol(0, m_kLightDirection);
  kRotate.SetCol(1, NiPoint3(0.0f, 1.0f, 0.0f));
  kRotate.SetCol(2, NiPoint3(1.0f, 0.0f, 0.0f));
  m_spCamera->SetRotate(kRotate);
  // Maps offsets of -r to r onto -0.5 to 0.5, to which AddShadowTriangle adds 0.5. A zero radius
  // gives scale 0 instead of a division by zero.
  m_fTextureScale = r > 0.0f ? 0.5f / r : 0.0f;
  // Brings the world transform up to date; the frustum planes, the corner rays and the right and
  // up vectors used later come from it.
  m_spCamera->Update(fTime);
}

void ShadowGeometry::DrawShadowTexture() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  if (!pkRenderer || !m_spTarget) return;
  const float afShadowColor[4] = {0.1f, 0.1f, 0.1f, 1.0f};
  SetShadowConstant("g_afShadowColor", sizeof(afShadowColor), afShadowColor);
  // Set before the target is opened, because the clear uses the background colour: texels the
  // caster does not cover start white.
  pkRenderer->SetBackgroundColor(NiColor(1.0f, 1.0f, 1.0f));
  pkRenderer->BeginUsingRenderTargetGroup(m_spTarget, kShadowTextureClearAll);
  pkRenderer->SetCameraData(*m_spCamera);
  // The sorter is taken out so that the casters are not deferred to it. The smart pointer keeps it
  // alive until it is put back at the end, and no return lies between the two.
  NiPointer<NiAccumulator> spAccumulator = pkRenderer->GetSorter();
  pkRenderer->SetSorter(nullptr);
  pkRenderer->BeginBatch(m_spCasterProperties, nullptr);
  NiGeometry* pkFirst = nullptr;
  NiPointer<NiMaterial> spFirstMaterial;
  for (NiGeometry* pkGeometry : m_kCasterGeometry) {
    NiSkinInstance* pkSkin = pkGeometry->GetSkinInstance();
    // Just skinned geometry with a partition and an active material casts a shadow; rigid parts of
    // the caster are left out.
    if (pkGeometry->GetAppCulled() || !ActiveMaterialOf(*pkGeometry) || !pkSkin || !pkSkin->GetSkinPartition())
      continue;
    // The first accepted geometry alone is switched to the caster material. Its own material is
    // held in a smart pointer, since the switch may drop the last other reference to it.
    if (!pkFirst) {
      pkFirst = pkGeometry;
      spFirstMaterial = ActiveMaterialOf(*pkGeometry);
      if (m_spCasterMaterial) pkGeometry->SetActiveMaterial(m_spCasterMaterial);
    }
    if (auto* pkShape = NiDynamicCast<NiTriShape>(pkGeometry))
      pkRenderer->AddShapeToBatch(pkShape);
    else if (auto* pkStrips = NiDynamicCast<NiTriStrips>(pkGeometry))
      pkRenderer->AddStripsToBatch(pkStrips);
  }
  pkRenderer->EndBatch();
  pkRenderer->EndUsingRenderTargetGroup();
  // Put back after EndBatch, so that the swapped material stays in place for as long as the batch
  // is open.
  if (pkFirst) pkFirst->SetActiveMaterial(spFirstMaterial);
  // The two passes go back and forth, from texture to blur texture and back again, so neither
  // reads the texture it is writing and the result ends in m_spTexture.
  BlurPass(m_spTexture, m_spBlurTarget);
  BlurPass(m_spBlurTexture, m_spTarget);
  pkRenderer->SetSorter(spAccumulator);
}

// pkSource must not be the texture behind pkTarget, as a texture cannot be read while it is being
// drawn to.
void ShadowGeometry::BlurPass(NiTexture* pkSource, NiRenderTargetGroup* pkTarget) {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  if (!pkRenderer || !pkTarget) return;
  m_pkBlurTexturing->SetBaseTexture(pkSource);
  pkRenderer->BeginUsingRenderTargetGroup(pkTarget, kShadowBlurClearColour);
  pkRenderer->SetScreenSpaceCameraData(nullptr);
  m_spBlurQuad->RenderImmediate(pkRenderer);
  pkRenderer->EndUsingRenderTargetGroup();
}

void ShadowGeometry::GatherReceivers() {
  NiTriShapeData* pkData = NiDynamicCast<NiTriShapeData>(m_spShadowGeometry->GetModelData());
  // Starts from an empty shape on each call; without a receiver it stays empty.
  pkData->SetActiveVertexCount(0);
  pkData->SetActiveTriangleCount(0);
  if (m_spReceiver) {
    // Culling with the shadow camera leaves just the shapes near its volume; AcceptsTriangle then
    // decides for each triangle.
    NiCullIntoVisibleSet(m_spCamera, m_spReceiver, m_kCuller, m_kVisible, true);
    for (uint32_t i = 0; i < m_kVisible.GetCount(); ++i)
      if (auto* pkShape = NiDynamicCast<NiTriShape>(&m_kVisible.GetAt(i))) AddToShadowGeometry(*pkShape);
  }
  // The vertices, coordinates and indices were written straight into the arrays, so the renderer
  // has to be told that they changed.
  pkData->MarkAsChanged(NiGeometryData::DIRTY_MASK);
  const NiBound& kCaster = m_spCaster->GetWorldBound();
  NiBound kBound;
  // The bound comes from the caster and not from the collected triangles: a caster of radius 2
  // gives 2.1.
  kBound.SetCenterAndRadius(kCaster.m_kCenter, kCaster.m_fRadius * 1.05f);
  pkData->SetBound(kBound);
  m_spShadowGeometry->Update(0.0f);
}

void ShadowGeometry::AddToShadowGeometry(const NiTriShape& kShape) {
  auto* pkData = NiDynamicCast<NiTriShapeData>(kShape.GetModelData());
  // Shapes without vertices or an index list add nothing.
  if (!pkData || !pkData->GetVertices() || !pkData->GetTriList()) return;
  const NiTransform& kWorld = kShape.GetWorldTransform();
  const NiPoint3* pkVertex = pkData->GetVertices();
  const uint16_t* pusList = pkData->GetTriList();
  const uint16_t usVertices = pkData->GetVertexCount();
  for (uint32_t t = 0; t < pkData->GetActiveTriangleCount(); ++t) {
    const uint16_t* pusTriangle = pusList + t * 3;
    // A triangle with an index past the vertex array is skipped: with 4 vertices, the triangle 1,
    // 2, 4 is left out.
    if (pusTriangle[0] >= usVertices || pusTriangle[1] >= usVertices || pusTriangle[2] >= usVertices) continue;
    // Taken to world space, where the camera's planes and axes also are.
    const NiPoint3 kA = kWorld * pkVertex[pusTriangle[0]];
    const NiPoint3 kB = kWorld * pkVertex[pusTriangle[1]];
    const NiPoint3 kC = kWorld * pkVertex[pusTriangle[2]];
    if (AcceptsTriangle(kA, kB, kC)) AddShadowTriangle(kA, kB, kC);
  }
}

// Narrows down in steps: the four side planes, then the side of the triangle the camera is on,
// then the angle of the corner rays, and last where those rays meet the triangle's plane. The near
// and far planes are not tested here.
bool ShadowGeometry::AcceptsTriangle(const NiPoint3& kA, const NiPoint3& kB, const NiPoint3& kC) const {
  NiFrustumPlanes kPlanes;
  kPlanes.SetFromCamera(*m_spCamera);
  for (uint32_t uiPlane : {NiFrustumPlanes::LEFT_PLANE, NiFrustumPlanes::RIGHT_PLANE, NiFrustumPlanes::TOP_PLANE,
                           NiFrustumPlanes::BOTTOM_PLANE})
    if (AllBehind(kPlanes.GetPlane(uiPlane), kA, kB, kC)) return false;

  // The winding of the points decides which side is the front, so the order of kA, kB and kC
  // matters.
  const NiPlane kTriangle(kA, kB, kC);
  const NiViewFrustum& kFrustum = m_spCamera->GetViewFrustum();
  const float afCorners[4][2] = {{kFrustum.m_fLeft, kFrustum.m_fBottom},
                                 {kFrustum.m_fRight, kFrustum.m_fBottom},
                                 {kFrustum.m_fLeft, kFrustum.m_fTop},
                                 {kFrustum.m_fRight, kFrustum.m_fTop}};
  NiPoint3 akOrigin[4], akDirection[4];
  bool bAnyInFront = false;
  for (int i = 0; i < 4; ++i) {
    m_spCamera->ViewPointToRay(afCorners[i][0], afCorners[i][1], akOrigin[i], akDirection[i]);
    if (kTriangle.Distance(akOrigin[i]) >= 0.0f) bAnyInFront = true;
  }
  // Rejected when all four corner rays start behind the triangle, which then faces away from the
  // camera.
  if (!bAnyInFront) return false;
  const NiPoint3& kNormal = kTriangle.m_kNormal;
  // A ray parallel to the plane has no usable hit point, and the division below would be by zero
  // or nearly so. A vertical wall under the downward light gives a dot product of 0 and is
  // accepted here.
  for (const NiPoint3& kDirection : akDirection)
    if (kDirection.Dot(kNormal) >= -kShadowEdgeTolerance) return true;

  NiPoint3 akHit[4];
  for (int i = 0; i < 4; ++i) {
    // For a ray starting 10 above a floor and pointing straight down, the distance is 10 and the
    // dot product -1, so t is 10 and the hit lies on the floor.
    const float t = -kTriangle.Distance(akOrigin[i]) / akDirection[i].Dot(kNormal);
    akHit[i] = akOrigin[i] + akDirection[i] * t;
  }
  const NiPoint3* apkEdges[3][2] = {{&kA, &kB}, {&kB, &kC}, {&kC, &kA}};
  // When all four hits lie outside the same edge, the box misses the triangle. For the edge
  // (0,0,0) to (4,0,0) with an upward normal, the hit (1,1,0) gives a cross product of +4 in z and
  // is inside, while (1,-1,0) gives -4 and is outside.
  for (const auto& apkEdge : apkEdges) {
    const NiPoint3 kEdge = *apkEdge[1] - *apkEdge[0];
    bool bInside = false;
    for (const NiPoint3& kHit : akHit)
      if (kEdge.Cross(kHit - *apkEdge[1]).Dot(kNormal) >= kShadowEdgeTolerance) bInside = true;
    if (!bInside) return false;
  }
  return true;
}

void ShadowGeometry::AddShadowTriangle(const NiPoint3& kA, const NiPoint3& kB, const NiPoint3& kC) {
  NiTriShapeData* pkData = NiDynamicCast<NiTriShapeData>(m_spShadowGeometry->GetModelData());
  const uint16_t usVertex = pkData->GetActiveVertexCount();
  const uint16_t usTriangle = pkData->GetActiveTriangleCount();
  // A full shape drops further triangles silently. With a maximum of 100 and 300 vertices in use,
  // 300 + 3 exceeds 300 and the call returns. The sums are done as int, so they cannot wrap at 16
  // bits.
  if (usVertex + 3 > m_usMaxTriangles * 3 || usTriangle + 1 > m_usMaxTriangles) return;
  const NiPoint3 kRight = m_spCamera->GetWorldRightVector();
  const NiPoint3 kUp = m_spCamera->GetWorldUpVector();
  NiPoint3* pkVertex = pkData->GetVertices();
  NiPoint2* pkTexture = pkData->GetTextures();
  // GetTriList gives read-only access, but the array behind it was allocated as writable in
  // MakeShadowShape.
  auto* pusList = const_cast<uint16_t*>(pkData->GetTriList());
  const NiPoint3* apkPoints[3] = {&kA, &kB, &kC};
  for (uint16_t i = 0; i < 3; ++i) {
    const NiPoint3 kOffset = *apkPoints[i] - m_kCameraPosition;
    // With a caster radius of 2 the scale is 0.25, so a point 1 to the right of the camera's axis
    // gets 1 * 0.25 + 0.5 = 0.75.
    pkTexture[usVertex + i] =
        NiPoint2(kOffset.Dot(kRight) * m_fTextureScale + 0.5f, kOffset.Dot(kUp) * m_fTextureScale + 0.5f);
    // Raised by 1 in z, so the copy does not lie at the same depth as the receiver it covers and
    // flicker against it.
    pkVertex[usVertex + i] = *apkPoints[i] + NiPoint3(0.0f, 0.0f, 1.0f);
    // Triangles share no vertices, so the indices simply count up: the third triangle uses 6, 7
    // and 8.
    pusList[usTriangle * 3 + i] = static_cast<uint16_t>(usVertex + i);
  }
  // Raised after the data is written; the next call reads these counts to find its free place.
  pkData->SetActiveVertexCount(static_cast<uint16_t>(usVertex + 3));
  pkData->SetActiveTriangleCount(static_cast<uint16_t>(usTriangle + 1));
}
