#include "client/world/effects/tests/EffectTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include "client/world/render/QdNifMan.h"
#include "engine/animation/NiTransformController.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiTriShape.h"

namespace effecttest {

EffectFolder::EffectFolder() {
  char acPrevious[PATH_MAX];
  // If the directory cannot be read, m_kPrevious stays empty and the destructor does not try to go
  // back.
  if (getcwd(acPrevious, sizeof(acPrevious))) m_kPrevious = acPrevious;
  // "bin" below the folder, so that "../Data" is the folder's Data.
  vtest::WriteFile(m_kDir / "bin/.keep", "");
  // Possible only after the write above, which brings "bin" into being.
  EXPECT_EQ(chdir((m_kDir / "bin").c_str()), 0);
}

// The program-wide scene cache holds the folder's files by relative path:
// they go with the folder.
EffectFolder::~EffectFolder() {
  QdNifMan::Instance().DeleteAll();
  // The body runs before the members are destroyed, so the process has left the folder by the time
  // m_kDir goes.
  if (!m_kPrevious.empty()) EXPECT_EQ(chdir(m_kPrevious.c_str()), 0);
}

void EffectFolder::SaveScene(const std::string& kPath, NiObject* pkRoot) const {
  // Writing an empty file first creates the directories of the path; Save then overwrites it.
  vtest::WriteFile(m_kDir / ("bin/" + kPath), "");
  NiNIFStream kStream;
  kStream.InsertObject(pkRoot);
  EXPECT_TRUE(kStream.Save((m_kDir / ("bin/" + kPath)).c_str()));
}

void EffectFolder::WriteText(const std::string& kPath, const std::string& kText) const {
  vtest::WriteFile(m_kDir / ("bin/" + kPath), kText);
}

NiPointer<NiNode> EffectScene(const char* pcRootName, float fHiKeyTime, NiTimeController::CycleType eCycle) {
  NiPointer<NiNode> spRoot = new NiNode;
  spRoot->SetName(pcRootName);
  auto* pkVertices = new NiPoint3[4]{NiPoint3(-1, 0, 0), NiPoint3(-1, 1, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0)};
  auto* pkTexture = new NiPoint2[4]{};
  NiPointer<NiTriShape> spPlane =
      new NiTriShape(4, pkVertices, nullptr, nullptr, pkTexture, 1, 0, 2, new uint16_t[6]{0, 1, 2, 2, 1, 3});
  spPlane->SetName("Plane");
  NiPointer<NiAlphaProperty> spAlpha = new NiAlphaProperty;
  spAlpha->SetAlphaBlending(true);
  spPlane->AttachProperty(spAlpha);
  spRoot->AttachChild(spPlane);
  NiPointer<NiTransformController> spController = new NiTransformController;
  spController->SetHiKeyTime(fHiKeyTime);
  spController->SetCycleType(eCycle);
  // Setting the target hangs the controller on the root, which keeps it after the local pointer is
  // gone.
  spController->SetTarget(spRoot);
  return spRoot;
}

NiPointer<NiNode> EffectFile(const char* pcEffectName, float fHiKeyTime, NiTimeController::CycleType eCycle) {
  NiPointer<NiNode> spFileRoot = new NiNode;
  spFileRoot->SetName("File Root");
  spFileRoot->AttachChild(EffectScene(pcEffectName, fHiKeyTime, eCycle));
  return spFileRoot;
}

NiPointer<NiObject> NamedClone(NiObject& kSource) {
  NiCloneContext kContext(NiCloneContext::COPY_EXACT, '$');
  return kSource.Clone(kContext);
}

RecordingEffectWorld::RecordingEffectWorld() : m_spCamera(new NiCamera) { SetCurrent(this); }

// Leaves no current world at all, even if another one was set before this one.
RecordingEffectWorld::~RecordingEffectWorld() { SetCurrent(nullptr); }

bool RecordingEffectWorld::Raycast(const NiPoint3& kOrigin, const NiPoint3& kDirection, int32_t iShapeKind,
                                   uint32_t uiGroupMask, float fDistance, uint32_t uiQueryFlags, RaycastHit& kHit) {
  // The ray is recorded on a miss too, but kHit is then left as the caller passed it.
  m_kRays.push_back({kOrigin, kDirection, iShapeKind, uiGroupMask, fDistance, uiQueryFlags});
  if (m_bHits) kHit = m_kHit;
  return m_bHits;
}

}  // namespace effecttest
