/*
 * Sets up the surroundings a status-effect test runs in and writes down what the effects ask of
 * them. DefineEffects fills the shared definition manager and starts the shared game clock, and
 * ClearEffects empties the manager again. A RecordingWorld makes itself the current world for its
 * lifetime, finds pilots by GUID and makes particles from a table the test fills. The actor and
 * the world turn many calls into text lines in their own logs, so a test can compare both content
 * and order.
 */
#include "client/world/effects/tests/StatusEffectTestSupport.h"

#include <algorithm>

#include "base/memory/TSingleton.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "engine/scene/NiSourceTexture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/time/QdGameClock.h"

namespace setest {

// Each row feeds two tables under the same number: the definition, and the ability row its
// abilRows[0] points to. Of two rows with one number the later replaces the earlier in both
// tables.
bool DefineEffects(std::initializer_list<EffectRow> kRows) {
  CEffectDefMgr::CONT_ROW kDefs;
  CEffectDefMgr::CONT_ABIL_ROW kAbils;
  for (const EffectRow& kRow : kRows) {
    tagTBL_DEF_EFFECT kDef;
    kDef.f1[0] = kRow.iNo;
    kDef.f3 = kRow.pcVisual;
    kDef.f4[0] = kRow.sType;
    kDef.f6 = kRow.iDuration;
    kDef.abilRows[0] = kRow.iNo;
    kDefs[tagTBL_KEY<int>(kRow.iNo)] = kDef;
    kAbils[tagTBL_KEY<int>(kRow.iNo)] = AbilRowOf<tagTBL_DEF_EFFECTABIL>(kRow.iNo, kRow.kAbils);
  }
  // A fixed start keeps clock-dependent results the same on every run. The third field is the day
  // of the week, so the day of the month is the fourth.
  const win32::SYSTEMTIME kStart{2024, 3, 0, 1, 5, 10, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&kStart, &kStart);
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(kDefs, kAbils);
}

void ClearEffects() { Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear(); }

TestParticle::TestParticle(const std::string& kID, bool bLoop) {
  SetID(kID);
  SetLoop(bLoop);
}

// The actor gets this while the pilot is still being built, which works because its constructor
// only stores the pointer.
TestPilot::TestPilot() : m_spActor(std::make_unique<RecordingActor>(this)) {}

// Defaulted here because the header only forward-declares RecordingActor before TestPilot, and
// unique_ptr needs the complete type to delete it.
TestPilot::~TestPilot() = default;

IStatusEffectActor* TestPilot::GetActor() { return m_spActor.get(); }

// Frees what is still listed; instances removed earlier were deleted at their removal.
RecordingActor::~RecordingActor() {
  for (QdStatusEffectInstance* pkInstance : m_kInstances) delete pkInstance;
}

void RecordingActor::AddStatusEffectInstance(QdStatusEffectInstance* pkInstance) {
  m_kInstances.push_back(pkInstance);
}

// Unlisted first and deleted second, so the list holds no dangling pointer while the instance's
// destructor runs. The caller's pointer is dead afterwards.
void RecordingActor::RemoveStatusEffectInstance(QdStatusEffectInstance* pkInstance) {
  m_kInstances.erase(std::remove(m_kInstances.begin(), m_kInstances.end(), pkInstance), m_kInstances.end());
  delete pkInstance;
}

bool RecordingActor::AttachTo(int64_t iSlot, const std::string& kNode, QdParticle* pkParticle) {
  Record("AttachTo " + std::to_string(iSlot) + " " + kNode + " " + pkParticle->GetID());
  return true;
}

// The casts cut toward zero, which keeps the line short: 10.7 is written as 10.
bool RecordingActor::AttachToPoint(int64_t iSlot, const NiPoint3& kPoint, QdParticle* pkParticle) {
  Record("AttachToPoint " + std::to_string(iSlot) + " " + std::to_string(static_cast<int>(kPoint.x)) + "," +
         std::to_string(static_cast<int>(kPoint.y)) + "," + std::to_string(static_cast<int>(kPoint.z)) + " " +
         pkParticle->GetID());
  return true;
}

void RecordingActor::SetAlphaTransition(float fFrom, float fTo, float fTime, bool) {
  Record("Alpha " + std::to_string(fFrom) + " " + std::to_string(fTo) + " " + std::to_string(fTime));
}

// The next action takes over at once, with no transition; an empty kNext leaves the actor without
// an action.
void RecordingActor::CancelAction(int32_t, int32_t, const std::string& kNext, int32_t) {
  Record("CancelAction " + kNext);
  m_kActionID = kNext;
}

// Only logged: the current action stays as it was.
void RecordingActor::ReserveTransitAction(const std::string& kID, int32_t) { Record("Reserve " + kID); }

void RecordingActor::Transformation(const std::string& kID, const std::string&, int32_t) {
  Record("Transformation " + kID);
  m_kTransformID = kID;
}

// Without a transformation nothing is logged, so a second restore in a row leaves no trace.
void RecordingActor::RestoreTransformation(const std::string& kAction) {
  if (m_kTransformID.empty()) return;
  Record("RestoreTransformation " + kAction);
  m_kTransformID.clear();
}

// Ids come in the order the instances were added: 101 shown, 102 hidden and 103 shown give "101
// [102] 103".
std::string RecordingActor::Shown() const {
  std::string kText;
  for (const QdStatusEffectInstance* pkInstance : m_kInstances) {
    const std::string kID = std::to_string(pkInstance->GetEffectID());
    if (!kText.empty()) kText += " ";
    kText += pkInstance->IsShown() ? kID : "[" + kID + "]";
  }
  return kText;
}

RecordingWorld::RecordingWorld() { SetCurrent(this); }

// Clears the current world without looking whether it is still this one, so the lives of two
// worlds should not overlap.
RecordingWorld::~RecordingWorld() { SetCurrent(nullptr); }

IStatusEffectPilot* RecordingWorld::FindPilot(const Kt::GUID& kGuid) {
  const auto it = m_kPilots.find(kGuid);
  return it != m_kPilots.end() ? it->second : nullptr;
}

// With slots 0, 1 and 2 taken and 1 detached, the next particle gets 1 again.
int32_t RecordingWorld::AttachParticle(QdParticle* pkParticle, const NiPoint3&, float) {
  int32_t iSlot = 0;
  while (m_kWorldParticles.count(iSlot) != 0) ++iSlot;
  m_kWorldParticles[iSlot] = pkParticle;
  return iSlot;
}

void RecordingWorld::DetachParticle(int32_t iSlot) {
  m_kWorldParticles.erase(iSlot);
}

// The table decides both outcomes: an id missing from it gives null, a listed one a new particle
// with the listed looping.
NiPointer<QdParticle> RecordingWorld::CreateParticle(const std::string& kEffectID, float) {
  const auto it = m_kParticleLoops.find(kEffectID);
  if (it == m_kParticleLoops.end()) return nullptr;
  return NiPointer<QdParticle>(new TestParticle(kEffectID, it->second));
}

// Makes a new texture per call and loads nothing; the file name lets a test see which path was
// asked for.
NiPointer<NiSourceTexture> RecordingWorld::GetTexture(const std::string& kPath) {
  NiPointer<NiSourceTexture> spTexture = new NiSourceTexture();
  spTexture->SetFileName(kPath.c_str());
  return spTexture;
}

void RecordingWorld::GetScreenSize(int32_t& iWidth, int32_t& iHeight) {
  iWidth = m_iWidth;
  iHeight = m_iHeight;
}

void RecordingWorld::AddScreenEffect(const std::string& kPath, float x, float y, int32_t iKey, uint32_t, uint32_t) {
  m_kSprites.push_back({kPath, x, y, iKey});
}

void RecordingWorld::AddBuff(int32_t, int32_t iEffectID, int32_t, bool, int32_t, int64_t, int64_t iEnd) {
  m_kLog.push_back("AddBuff " + std::to_string(iEffectID) + " " + std::to_string(iEnd));
}

void RecordingWorld::AddEffectTimeBar(const Kt::GUID&, int32_t iEffectID, int64_t iEnd, const CEffectDef*) {
  m_kLog.push_back("TimeBar " + std::to_string(iEffectID) + " " + std::to_string(iEnd));
}

}  // namespace setest
