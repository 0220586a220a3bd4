/*
 * Stands in for a drawing device by logging calls, and builds the small scenes that tests draw
 * with it. The overrides pass their name and object to Record, which appends to m_kCalls, and
 * DrawnNames later filters that log down to names. Ball and WideCamera supply geometry and a view
 * with easily computed bounds.
 */
#include "engine/scene/tests/RenderTestClasses.h"

#include "engine/scene/NiLines.h"
#include "engine/scene/NiParticles.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/scene/NiSkinPartition.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiTriStrips.h"

namespace scenetest {

// The buffer and the group are both created before the body joins them at index 0, so the default
// group holds the default back buffer.
TestRenderer::TestRenderer(uint32_t uiWidth, uint32_t uiHeight)
    : m_spBackBuffer(Ni2DBuffer::Create(uiWidth, uiHeight)), m_spGroup(NiRenderTargetGroup::Create(1, this)) {
  m_spGroup->AttachBuffer(m_spBackBuffer, 0);
}

// Keeps raw pointers, not copies: recorded objects must outlive the log's use, and a state changed
// later shows its new contents. The constant true lets overrides return the call directly.
bool TestRenderer::Record(const char* pcOperation, const NiObject* pkObject) {
  m_kCalls.push_back({pcOperation, pkObject, GetPropertyState(), GetEffectState()});
  return true;
}

void TestRenderer::PurgeEffect(NiDynamicEffect* pkEffect) { Record("PurgeEffect", pkEffect); }

void TestRenderer::PurgeSkinPartition(NiSkinPartition* pkPartition) { Record("PurgeSkinPartition", pkPartition); }

bool TestRenderer::DrawTriShape(NiTriShape* pkShape) { return Record("DrawTriShape", pkShape); }

bool TestRenderer::DrawTriStrips(NiTriStrips* pkStrips) { return Record("DrawTriStrips", pkStrips); }

void TestRenderer::Do_RenderLines(NiLines* pkLines) { Record("Do_RenderLines", pkLines); }

void TestRenderer::Do_RenderPoints(NiParticles* pkPoints) { Record("Do_RenderPoints", pkPoints); }

void TestRenderer::PurgeScreenTexture(NiScreenTexture* pkScreenTexture) {
  Record("PurgeScreenTexture", pkScreenTexture);
}

void TestRenderer::RenderScreenTexture(NiScreenTexture* pkScreenTexture) {
  Record("RenderScreenTexture", pkScreenTexture);
}

NiPointer<NiTriShape> Ball(const char* pcName, const NiPoint3& kAt, float fRadius) {
  // The two points lie opposite each other, so radius 2 gives x from -2 to 2: centre 0, radius 2.
  // The shape has no triangles.
  auto* pkVertices = new NiPoint3[2]{NiPoint3(-fRadius, 0, 0), NiPoint3(fRadius, 0, 0)};
  NiPointer<NiTriShape> spShape = new NiTriShape(2, pkVertices, nullptr, nullptr, nullptr, 0, 0, 0, nullptr);
  spShape->SetName(pcName);
  spShape->SetTranslate(kAt);
  return spShape;
}

NiPointer<NiCamera> WideCamera() {
  NiPointer<NiCamera> spCamera = new NiCamera;
  // A half-width of 1 at distance 1 is 45 degrees to each side. Update must follow to bring the
  // camera's world data in line.
  spCamera->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 1, 100, false));
  spCamera->Update(0.0f);
  return spCamera;
}

std::vector<std::string> Names(const NiVisibleArray& kArray) {
  std::vector<std::string> kNames;
  for (uint32_t i = 0; i < kArray.GetCount(); ++i) kNames.emplace_back(kArray.GetAt(i).GetName());
  return kNames;
}

std::vector<std::string> TestRenderer::DrawnNames() const {
  std::vector<std::string> kNames;
  for (const DrawCall& kCall : m_kCalls) {
    auto* pkObject = NiDynamicCast<NiObjectNET>(const_cast<NiObject*>(kCall.m_pkObject));
    // Accepts names starting with "Draw", plus lines; points and screen textures are left out. An
    // unnamed object still yields "?", so positions match the drawing order.
    if (kCall.m_kOperation.rfind("Draw", 0) != 0 && kCall.m_kOperation != "Do_RenderLines") continue;
    kNames.push_back(pkObject && pkObject->GetName().Exists() ? static_cast<const char*>(pkObject->GetName()) : "?");
  }
  return kNames;
}

}  // namespace scenetest
