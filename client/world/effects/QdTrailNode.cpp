/*
 * Draws a fading, textured ribbon behind moving scene nodes. Init stores the settings, finds the
 * nodes to follow and builds an empty shape; from then on UpdateDown drives UpdateTrail, which
 * samples the nodes, drops aged samples, smooths the rest with a spline and has BuildGeometry fill
 * the shape. Samples come from a pool shared by all trails and belong to their line until it gives
 * them back. While the trail is finishing no samples are added, and it counts as finished once
 * nothing is left to draw.
 */
#include "client/world/effects/QdTrailNode.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TObjectPool.h"
#include "client/world/effects/QdEffectWorld.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiZBufferProperty.h"

namespace {

constexpr float kMinSampleInterval = 0.01f;
constexpr int32_t kMaxSplineSteps = 10;

// The pool is created on first use and shared by every trail node, so a sample must go back
// through ReturnSamples and not through delete.
Kt::TObjectPool<TrailSample>& SamplePool() {
  static Kt::TObjectPool<TrailSample> s_kPool;
  return s_kPool;
}

TrailSample* NewSample(const TrailSample& kValue) {
  TrailSample* pkSample = SamplePool().New();
  *pkSample = kValue;
  return pkSample;
}

// Takes from the front, where the oldest samples are, and moves the rest down. uiCount must not
// exceed the size of the vector.
void ReturnSamples(std::vector<TrailSample*>& kSamples, size_t uiCount) {
  for (size_t i = 0; i < uiCount; ++i) SamplePool().Delete(kSamples[i]);
  kSamples.erase(kSamples.begin(), kSamples.begin() + static_cast<std::ptrdiff_t>(uiCount));
}

// The uniform Catmull-Rom spline through four samples at u.
TrailSample CatmullRom(const TrailSample& p0, const TrailSample& p1, const TrailSample& p2, const TrailSample& p3,
                       float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments meet without a gap;
  // p0 and p3 only shape the bend.
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

NiAVObject* FindNode(NiAVObject* pkRoot, const char* pcName) { return pkRoot->FindByName(NiFixedString(pcName)); }

}  // namespace

TrailSample TrailSample::operator+(const TrailSample& kOther) const {
  return {kA + kOther.kA, kB + kOther.kB, fTime + kOther.fTime};
}

TrailSample TrailSample::operator-(const TrailSample& kOther) const {
  return {kA - kOther.kA, kB - kOther.kB, fTime - kOther.fTime};
}

TrailSample TrailSample::operator*(float fScale) const { return {kA * fScale, kB * fScale, fTime * fScale}; }

// The vectors hold plain pointers, so the samples would be lost to the pool if they were not
// handed back here.
stTrailRibbonLine::~stTrailRibbonLine() {
  ReturnSamples(kRaw, kRaw.size());
  ReturnSamples(kSmoothed, kSmoothed.size());
}

QdTrailNode::QdTrailNode() = default;

QdTrailNode::~QdTrailNode() {
  for (stTrailRibbonLine* pkLine : m_kLines) delete pkLine;
}

void QdTrailNode::Start(NiAVObject* pkSource, const std::string& kTexture, float fLifeTime, float fFadeTime,
                        float fWidth) {
  m_spSource = pkSource;
  m_spGeometry = nullptr;
  m_bFinishing = false;
  m_bFinished = false;
  m_fLifeTime = fLifeTime;
  m_fFadeTime = fFadeTime;
  m_fWidth = fWidth;
  m_kTexture = kTexture;
}

void QdTrailNode::Init(NiAVObject* pkSource, const std::string& kTexture, float fLifeTime, float fFadeTime) {
  if (pkSource == nullptr) {
    client::AssertLine("QdTrailNode::Init", __LINE__, "pkSrcObj");
    return;
  }
  // Start has to run first: the search for nodes reads the source it stores, and CreateGeometry
  // reads the texture name. The width can be zero because two separate nodes span the ribbon
  // themselves.
  Start(pkSource, kTexture, fLifeTime, fFadeTime, 0.0f);
  InitializeTrailRibbons();
  CreateGeometry(kInitialVertices);
}

void QdTrailNode::Init(NiAVObject* pkSource, const std::string& kNodeName, const std::string& kTexture,
                       float fLifeTime, float fFadeTime, float fWidth) {
  if (pkSource == nullptr) {
    client::AssertLine("QdTrailNode::Init", __LINE__, "pkSrcObj");
    return;
  }
  // A ribbon on a single node has no second edge to measure, so here fWidth sets its breadth.
  Start(pkSource, kTexture, fLifeTime, fFadeTime, fWidth);
  InitializeTrailRibbons(kNodeName);
  CreateGeometry(kInitialVertices);
}

// Passing the same node twice marks a single-node line; TakeSample compares the two pointers to
// choose how the edges are found.
void QdTrailNode::AddLine(NiAVObject* pkA, NiAVObject* pkB) {
  auto* pkLine = new stTrailRibbonLine();
  pkLine->spNodeA = pkA;
  pkLine->spNodeB = pkB;
  m_kLines.push_back(pkLine);
}

// The pair of "char_root" and "Bip01 Head" wins if both exist. Otherwise "Trail_Head" is joined to
// "Trail_End" and to "Trail_Tail", giving up to two ribbons, or none if the nodes are missing.
void QdTrailNode::InitializeTrailRibbons() {
  NiAVObject* pkHead = FindNode(m_spSource, "Bip01 Head");
  NiAVObject* pkRoot = FindNode(m_spSource, "char_root");
  if (pkHead != nullptr && pkRoot != nullptr) {
    AddLine(pkRoot, pkHead);
    return;
  }
  NiAVObject* pkTrailHead = FindNode(m_spSource, "Trail_Head");
  NiAVObject* pkTrailEnd = FindNode(m_spSource, "Trail_End");
  NiAVObject* pkTrailTail = FindNode(m_spSource, "Trail_Tail");
  if (pkTrailHead != nullptr && pkTrailEnd != nullptr) AddLine(pkTrailHead, pkTrailEnd);
  if (pkTrailHead != nullptr && pkTrailTail != nullptr) AddLine(pkTrailHead, pkTrailTail);
}

void QdTrailNode::InitializeTrailRibbons(const std::string& kNodeName) {
  NiAVObject* pkNode = FindNode(m_spSource, kNodeName.c_str());
  // An unknown node name falls back to the source object, so the trail still has something to
  // follow.
  if (pkNode == nullptr) pkNode = m_spSource;
  AddLine(pkNode, pkNode);
}

void QdTrailNode::CreateGeometry(uint32_t uiCapacity) {
  if (m_spGeometry != nullptr) DetachChild(m_spGeometry);
  // At least 3 vertices keep the subtraction below from wrapping, and the upper limit is what a
  // 16-bit vertex count can hold.
  uiCapacity = std::clamp<uint32_t>(uiCapacity, 3, UINT16_MAX);
  const uint32_t uiTriangles = uiCapacity - 2;
  auto* pusTriangles = new uint16_t[uiTriangles * 3];
  for (uint32_t i = 0; i < uiTriangles; ++i) {
    // Triangles overlap like a strip, (0,1,2), (1,2,3) and so on, so 6 vertices give 4 triangles.
    // Their winding alternates, which is why both sides are drawn further down.
    for (uint32_t k = 0; k < 3; ++k) pusTriangles[i * 3 + k] = static_cast<uint16_t>(i + k);
  }
  m_spGeometry = new NiTriShape(static_cast<uint16_t>(uiCapacity), new NiPoint3[uiCapacity], nullptr,
                                new NiColorA[uiCapacity], new NiPoint2[uiCapacity], 1, 0,
                                static_cast<uint16_t>(uiTriangles), pusTriangles);
  m_spGeometry->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
  NiPointer<NiMaterialProperty> spMaterial = new NiMaterialProperty();
  spMaterial->SetAmbientColor(NiColor(0.588f, 0.588f, 0.588f));
  spMaterial->SetDiffuseColor(NiColor(0.588f, 0.588f, 0.588f));
  spMaterial->SetEmittance(NiColor(1.0f, 1.0f, 1.0f));
  spMaterial->SetSpecularColor(NiColor(0.9f, 0.9f, 0.9f));
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty();
  spAlpha->SetAlphaBlending(true);
  spAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  // Additive blending weighted by alpha: a vertex at alpha 0 adds nothing to the picture, which is
  // how the old end of the ribbon fades out.
  spAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
  spAlpha->SetAlphaTesting(true);
  spAlpha->SetTestMode(NiAlphaProperty::TEST_GREATEREQUAL);
  spAlpha->SetTestRef(10);
  spAlpha->SetExtraValue(1);
  NiPointer<NiZBufferProperty> spZ = new NiZBufferProperty();
  // With depth writing off, the translucent ribbon does not block what is drawn behind it later.
  spZ->SetZBufferWrite(false);
  NiPointer<NiStencilProperty> spStencil = new NiStencilProperty();
  spStencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty();
  spTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  if (NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(m_kTexture)) {
    spTexturing->SetBaseTexture(spTexture);
  }
  NiPointer<NiVertexColorProperty> spColors = new NiVertexColorProperty();
  // Vertex colours act as the emissive source and only emissive light counts, so scene lights do
  // not alter the ribbon's brightness.
  spColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  spColors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  for (NiProperty* pkProperty :
       {static_cast<NiProperty*>(spMaterial), static_cast<NiProperty*>(spAlpha), static_cast<NiProperty*>(spZ),
        static_cast<NiProperty*>(spStencil), static_cast<NiProperty*>(spTexturing),
        static_cast<NiProperty*>(spColors)}) {
    m_spGeometry->AttachProperty(pkProperty);
  }
  m_spGeometry->UpdateProperties();
  m_spGeometry->UpdateEffects();
  m_spGeometry->Update(0.0f);
  // The vertex arrays hold no positions yet; with zero active triangles nothing is drawn until
  // BuildGeometry has filled them.
  static_cast<NiTriShapeData*>(m_spGeometry->GetModelData())->SetActiveTriangleCount(0);
  AttachChild(m_spGeometry);
}

float QdTrailNode::SampleAlpha(float fSampleTime, float fTime, float fLifeTime, float fFadeTime) {
  const float fEnd = fSampleTime + fLifeTime;
  const float fFade = fSampleTime + fFadeTime;
  if (fTime < fFade) return 1.0f;
  const float fSpan = fEnd - fFade;
  // A life no longer than the fade time leaves no span to fade over; the result drops straight to
  // 0 and the division by zero is avoided.
  if (!(fSpan > 0.0f)) return 0.0f;
  return std::clamp(1.0f - (fTime - fFade) / fSpan, 0.0f, 1.0f);
}

// Allows one step per 2 units of the faster edge, from 1 to 10: a move of 7 units gives 3 steps,
// and 20 or more give 10. The negated comparison also turns a NaN length into 1.
int32_t QdTrailNode::SplineSteps(const TrailSample& kFrom, const TrailSample& kTo) {
  const float fLength = std::max((kTo.kA - kFrom.kA).Length(), (kTo.kB - kFrom.kB).Length());
  const float fSteps = fLength / 2.0f;
  if (!(fSteps >= 1.0f)) return 1;
  return fSteps >= kMaxSplineSteps ? kMaxSplineSteps : static_cast<int32_t>(fSteps);
}

void QdTrailNode::TakeSample(float fTime, stTrailRibbonLine& kLine) {
  TrailSample kSample;
  kSample.fTime = fTime;
  if (kLine.spNodeA == kLine.spNodeB) {
    const NiPoint3 kPos = kLine.spNodeA->GetWorldTranslate();
    NiPoint3 kMove = kPos - kLine.kLastPosition;
    const NiPoint3 kHalf(0.0f, 0.0f, m_fWidth / 2.0f);
    // An upright ribbon is the fallback when there is no earlier position, no movement or no
    // camera, since no sideways direction can be worked out then.
    kSample.kA = kPos + kHalf;
    kSample.kB = kPos - kHalf;
    QdEffectWorld* pkWorld = QdEffectWorld::GetCurrent();
    NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCamera() : nullptr;
    // This position stands for "no sample yet". Without the test the first movement would be
    // measured from that marker instead of from a real place.
    const bool bFirst = kLine.kLastPosition == NiPoint3(-1.0f, -1.0f, -1.0f);
    if (!bFirst && kMove.SqrLength() > 0.0f && pkCamera != nullptr) {
      kMove.Unitize();
      // The cross product is at right angles to both the movement and the view, which turns the
      // flat side of the ribbon towards the camera.
      NiPoint3 kSide = kMove.Cross(pkCamera->GetWorldDirection());
      kSide.Unitize();
      kSample.kA = kPos + kSide * (m_fWidth / 2.0f);
      kSample.kB = kPos - kSide * (m_fWidth / 2.0f);
    }
    kLine.kLastPosition = kPos;
  } else {
    kSample.kA = kLine.spNodeA->GetWorldTranslate();
    kSample.kB = kLine.spNodeB->GetWorldTranslate();
  }
  kLine.kRaw.push_back(NewSample(kSample));
}

uint32_t QdTrailNode::SampleLine(float fTime, stTrailRibbonLine& kLine) {
  if (!m_bFinishing) TakeSample(fTime, kLine);
  std::vector<TrailSample*>& kRaw = kLine.kRaw;
  // Samples are appended in time order, so the first one young enough marks the border between
  // expired and live.
  size_t uiYoung = 0;
  while (uiYoung < kRaw.size() && !(fTime - kRaw[uiYoung]->fTime < m_fLifeTime)) ++uiYoung;
  if (uiYoung == kRaw.size()) {
    ReturnSamples(kRaw, kRaw.size());
  } else if (uiYoung > 1) {
    // One expired sample is kept in front of the live ones so that the last segment still has a
    // start and the tail does not jump. With a life of 3, ages 5, 4 and 1 become 4 and 1.
    ReturnSamples(kRaw, uiYoung - 1);
  }
  ReturnSamples(kLine.kSmoothed, kLine.kSmoothed.size());
  const size_t n = kRaw.size();
  // The smoothed points have already been cleared, so BuildGeometry skips this line as well, in
  // step with the zero counted here.
  if (n < 2) return 0;
  for (size_t s = 1; s < n; ++s) {
    const TrailSample& p1 = *kRaw[s - 1];
    const TrailSample& p2 = *kRaw[s];
    // The ends have no outer neighbour, so one is extrapolated: raw values 0 and 3 at the start
    // give -3 as p0.
    const TrailSample p0 = s >= 2 ? *kRaw[s - 2] : *kRaw[0] + (*kRaw[0] - *kRaw[1]);
    const TrailSample p3 = s + 1 < n ? *kRaw[s + 1] : p2 + (p2 - p1);
    const int32_t iSteps = SplineSteps(p1, p2);
    // Each segment leaves out u = 1, because the next one begins with that point. The newest
    // sample is added once after the loop, so no point appears twice.
    for (int32_t k = 0; k < iSteps; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(iSteps);
      TrailSample kPoint = CatmullRom(p0, p1, p2, p3, u);
      // Time runs linearly between the samples and replaces the spline's value, which could
      // overshoot and make the fade uneven.
      kPoint.fTime = p1.fTime + (p2.fTime - p1.fTime) * u;
      kLine.kSmoothed.push_back(NewSample(kPoint));
    }
  }
  kLine.kSmoothed.push_back(NewSample(*kRaw.back()));
  return static_cast<uint32_t>(2 * kLine.kSmoothed.size());
}

bool QdTrailNode::UpdateTrail(float fTime) {
  // Returning true for a skipped update matters: false would let UpdateDown end a finishing trail
  // that still has something to draw.
  if (fTime - m_fLastUpdate < kMinSampleInterval) return true;
  m_fLastUpdate = fTime;
  uint32_t uiVertices = 0;
  uint32_t uiTriangles = 0;
  for (stTrailRibbonLine* pkLine : m_kLines) {
    const uint32_t v = SampleLine(fTime, *pkLine);
    uiVertices += v;
    // The 2 is taken off per line, as no triangle joins two lines: 10 and 6 vertices give 8 + 4 =
    // 12 triangles.
    if (v > 0) uiTriangles += v - 2;
  }
  if (m_spGeometry == nullptr) return false;
  auto* pkData = static_cast<NiTriShapeData*>(m_spGeometry->GetModelData());
  if (uiVertices < 1) {
    pkData->SetActiveTriangleCount(0);
    return false;
  }
  if (pkData->GetVertexCount() < uiVertices) {
    // The 100 spare vertices save a new shape for every few samples. The replacement has its own
    // data, so pkData must be fetched again.
    CreateGeometry(uiVertices + 100);
    pkData = static_cast<NiTriShapeData*>(m_spGeometry->GetModelData());
    // CreateGeometry caps the capacity, so the new shape can still be too small; BuildGeometry
    // would then write beyond its arrays.
    if (pkData->GetVertexCount() < uiVertices) return false;
  }
  BuildGeometry(uiTriangles, fTime);
  return true;
}

// Relies on UpdateTrail for both sizes: the shape must hold two vertices per smoothed point, and
// uiTriangles must match the count that the loop below produces.
void QdTrailNode::BuildGeometry(uint32_t uiTriangles, float fTime) {
  auto* pkData = static_cast<NiTriShapeData*>(m_spGeometry->GetModelData());
  NiPoint3* pkVertices = pkData->GetVertices();
  NiColorA* pkColors = pkData->GetColors();
  NiPoint2* pkUV = pkData->GetTextures();
  auto* pusTriangles = new uint16_t[std::max<uint32_t>(uiTriangles, 1) * 3];
  NiPoint3 kMin(100000.0f, 100000.0f, 100000.0f);
  NiPoint3 kMax(-99999.0f, -99999.0f, -99999.0f);
  uint32_t uiVertex = 0;
  uint32_t uiTriangle = 0;
  for (stTrailRibbonLine* pkLine : m_kLines) {
    const size_t n = pkLine->kSmoothed.size();
    if (n < 2) continue;
    const uint32_t uiBase = uiVertex;
    for (size_t l = 0; l < n; ++l) {
      const TrailSample& kSample = *pkLine->kSmoothed[l];
      // U runs from 0 at the oldest point to 1 at the newest, stretching the texture over the
      // whole ribbon. The check for two points keeps the divisor above zero.
      const float fU = static_cast<float>(l) / static_cast<float>(n - 1);
      const float fAlpha = SampleAlpha(kSample.fTime, fTime, m_fLifeTime, m_fFadeTime);
      pkVertices[uiVertex] = kSample.kB;
      pkUV[uiVertex] = NiPoint2(fU, 1.0f);
      pkColors[uiVertex++] = NiColorA(1.0f, 1.0f, 1.0f, fAlpha);
      pkVertices[uiVertex] = kSample.kA;
      pkUV[uiVertex] = NiPoint2(fU, 0.0f);
      pkColors[uiVertex++] = NiColorA(1.0f, 1.0f, 1.0f, fAlpha);
      for (const NiPoint3& kPoint : {kSample.kA, kSample.kB}) {
        kMin = NiPoint3(std::min(kMin.x, kPoint.x), std::min(kMin.y, kPoint.y), std::min(kMin.z, kPoint.z));
        kMax = NiPoint3(std::max(kMax.x, kPoint.x), std::max(kMax.y, kPoint.y), std::max(kMax.z, kPoint.z));
      }
    }
    // Three points make 6 vertices and 4 triangles. uiBase shifts the indices so that each line
    // uses only its own vertices.
    for (uint32_t m = 0; m + 2 < 2 * n; ++m) {
      for (uint32_t k = 0; k < 3; ++k) pusTriangles[uiTriangle * 3 + k] = static_cast<uint16_t>(uiBase + m + k);
      ++uiTriangle;
    }
  }
  pkData->ReplaceTriangles(static_cast<uint16_t>(uiTriangles), pusTriangles);
  pkData->SetActiveTriangleCount(static_cast<uint16_t>(uiTriangles));
  pkData->MarkAsChanged(1 | 4);
  const NiPoint3 kCentre = (kMin + kMax) * 0.5f;
  NiBound kBound;
  // The sphere around the middle of the box reaches its corner and so encloses every point. The
  // samples are world positions, so the same bound serves as model and world bound, which holds
  // only while this node adds no transform of its own.
  kBound.SetCenterAndRadius(kCentre, (kMax - kCentre).Length());
  pkData->SetBound(kBound);
  SetWorldBound(kBound);
}

void QdTrailNode::UpdateDown(float fTime, bool bUpdateControllers) {
  NiNode::UpdateDown(fTime, bUpdateControllers);
  if (m_bFinished) return;
  // A false result alone is not the end: a trail that has just started has fewer than two samples
  // and nothing to draw either. Once finished, it stays idle until Start clears the flag.
  if (!UpdateTrail(fTime) && m_bFinishing) m_bFinished = true;
}
