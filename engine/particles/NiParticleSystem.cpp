/*
 * Runs an ordered list of modifiers over one set of particle arrays and carries both through
 * cloning, streaming and comparison. A step commits waiting particles, resets if asked or if time
 * ran backwards, runs the active modifiers and only then stores the new time, so modifiers can
 * still read the previous one. Transforms are split in two: m_kWorld is what the particles are
 * drawn with, m_kUnmodifiedWorld is where the system really stands. Loading goes through
 * AddModifier and so rebuilds the order, while cloning copies the list as it is.
 */
#include "engine/particles/NiParticleSystem.h"

#include <algorithm>

#include "engine/particles/NiPSysModifierCtlr.h"
// Every program that uses particle systems reads them from scene files.
#include "engine/particles/NiParticleLibrary.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiParticleSystem, NiParticles);

namespace {

// The renderer re-reads positions, normals and colours.
constexpr uint16_t PARTICLES_CHANGED =
    NiGeometryData::VERTEX_MASK | NiGeometryData::NORMAL_MASK | NiGeometryData::COLOR_MASK;

}  // namespace

NiParticleSystem::NiParticleSystem() = default;

NiParticleSystem::NiParticleSystem(uint16_t usMaxCount, bool bHasColors, bool bHasRotations, bool bWorldSpace)
    : NiParticleSystem(new NiPSysData(usMaxCount, bHasColors, bHasRotations), bWorldSpace) {}

NiParticleSystem::NiParticleSystem(NiPSysData* pkData, bool bWorldSpace)
    : NiParticles(pkData), m_bWorldSpace(bWorldSpace) {}

NiParticleSystem::~NiParticleSystem() = default;

// The cast is unchecked. It holds because the constructors take NiPSysData and LinkFromStream
// throws out data of another kind.
NiPSysData* NiParticleSystem::GetPSysData() const { return static_cast<NiPSysData*>(GetModelData()); }

void NiParticleSystem::AddModifier(NiPSysModifier* pkModifier) {
  if (!pkModifier) return;
  // The strict comparison puts a modifier behind those of equal order: with orders 1, 3, 3 a new 3
  // goes to the end and a new 2 before the first 3.
  auto itAfter = std::find_if(m_kModifiers.begin(), m_kModifiers.end(), [pkModifier](const auto& spModifier) {
    return spModifier->GetOrder() > pkModifier->GetOrder();
  });
  m_kModifiers.insert(itAfter, pkModifier);
  pkModifier->SetSystem(this);
}

bool NiParticleSystem::RemoveModifier(NiPSysModifier* pkModifier) {
  auto itFound = std::find(m_kModifiers.begin(), m_kModifiers.end(), pkModifier);
  if (itFound == m_kModifiers.end()) return false;
  // The list's reference goes with the entry, so a caller who still needs the modifier must hold a
  // pointer of its own.
  m_kModifiers.erase(itFound);
  return true;
}

NiPSysModifier* NiParticleSystem::GetModifierAt(uint32_t uiIndex) const {
  return uiIndex < m_kModifiers.size() ? m_kModifiers[uiIndex] : nullptr;
}

NiPSysModifier* NiParticleSystem::FindModifierByName(const NiFixedString& kName) const {
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) {
    if (spModifier->GetName() == kName) return spModifier;
  }
  return nullptr;
}

void NiParticleSystem::PrepareNewParticle(uint16_t usIndex) {
  NiPSysData* pkData = GetPSysData();
  // Inactive modifiers are included here, unlike in the update, so a modifier switched on later
  // finds its particles initialised.
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) spModifier->Initialize(pkData, usIndex);
}

void NiParticleSystem::UpdateSystem(float fTime) { UpdateSystemStep(fTime); }

void NiParticleSystem::UpdateSystemStep(float fTime) {
  NiPSysData* pkData = GetPSysData();
  if (!pkData) return;
  // Particles added since the last commit become live before any modifier runs. Those added by a
  // modifier during this step wait for the next commit.
  pkData->CommitAddedParticles();
  // Time going backwards, say from 5.0 to 0.0, restarts the system. NEVER_UPDATED is the lowest
  // float, so a first update does not take this branch on account of its time.
  if (m_bResetSystem || m_fLastTime > fTime) {
    ResetParticleSystem();
    // ResetParticleSystem leaves the flag alone; without this line each later update would empty
    // the system again.
    m_bResetSystem = false;
  }
  // The first update after creation or a reset runs with a zero step.
  if (m_fLastTime == NEVER_UPDATED) m_fLastTime = fTime;
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) {
    if (spModifier->GetActive()) spModifier->Update(fTime, pkData);
  }
  pkData->MarkAsChanged(PARTICLES_CHANGED);
  // Stored last because modifiers take the previous time from GetLastTime while they run; stored
  // earlier, their step would be zero.
  m_fLastTime = fTime;
}

void NiParticleSystem::ResetParticleSystem() {
  if (NiPSysData* pkData = GetPSysData()) pkData->ClearParticles();
  m_fLastTime = NEVER_UPDATED;
  // Modifiers are reset even when they are inactive or the system has no data.
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) spModifier->ResetParticleSystem();
}

// fMinTime is only ever lowered, so the caller supplies the starting value, and it comes back
// unchanged when the subtree has no earlier controller.
void NiParticleSystem::FindEarliestParticleCtlrStart(NiAVObject* pkRoot, float& fMinTime) {
  // The recursion passes child slots on unchecked, and an empty slot arrives here as null.
  if (!pkRoot) return;
  if (NiIsKindOf(&ms_kTypeRecord, pkRoot)) {
    for (NiTimeController* pkCtlr = pkRoot->GetControllers(); pkCtlr; pkCtlr = pkCtlr->GetNext()) {
      if (NiIsKindOf(&NiPSysModifierCtlr::ms_kTypeRecord, pkCtlr) && pkCtlr->GetLoKeyTime() < fMinTime) {
        fMinTime = pkCtlr->GetLoKeyTime();
      }
    }
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkRoot)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) FindEarliestParticleCtlrStart(pkNode->GetAt(i), fMinTime);
  }
}

// The answer is fixed whatever the arguments: selective, never rigid. The transforms flag set here
// is the one UpdateSelectedDown and UpdateRigidDown test before they compute the world transform.
void NiParticleSystem::ComputeSelectiveFlags(bool& bSelective, bool, bool& bRigid) {
  bSelective = true;
  bRigid = false;
  SetFlag(SELECTIVE_UPDATE_MASK, true);
  SetFlag(SELECTIVE_TRANSFORMS_MASK, true);
  SetFlag(SELECTIVE_PROPERTY_CONTROLLERS_MASK, true);
  SetFlag(SELECTIVE_RIGID_MASK, false);
}

// The transforms come first, so that the emitters of this frame see them.
void NiParticleSystem::UpdateDown(float fTime, bool bUpdateControllers) {
  ComputeWorldTransform();
  ComputeWorldTint();
  NiParticles::UpdateDown(fTime, bUpdateControllers);
}

void NiParticleSystem::UpdateSelectedDown(float fTime) {
  if (GetFlags() & SELECTIVE_TRANSFORMS_MASK) ComputeWorldTransform();
  NiParticles::UpdateSelectedDown(fTime);
}

void NiParticleSystem::UpdateRigidDown(float fTime) {
  if (GetFlags() & SELECTIVE_TRANSFORMS_MASK) ComputeWorldTransform();
  NiParticles::UpdateRigidDown(fTime);
}

void NiParticleSystem::ComputeWorldTransform() {
  NiParticles::ComputeWorldTransform();
  // Saved before the replacement below and for both kinds of system, so GetSavedWorldTransform
  // also works without world space. With translation (0, 0, 7) and scale 2, a world-space system
  // keeps scale 2 at the origin while the saved transform still holds (0, 0, 7).
  m_kUnmodifiedWorld = m_kWorld;
  if (!m_bWorldSpace) return;
  m_kWorld.m_Rotate.MakeIdentity();
  m_kWorld.m_Translate = NiPoint3::ZERO;
}

void NiParticleSystem::ComputeWorldBound() {
  NiParticles::ComputeWorldBound();
  NiGeometryData* pkData = GetModelData();
  // System-space particles, and systems without data, keep the bound the base computed.
  if (!m_bWorldSpace || !pkData) return;
  const NiBound& kModel = pkData->GetBound();
  // Dynamic bounds are taken as already being in world coordinates and are only scaled: centre (1,
  // 2, 3) and radius 2 at scale 2 give (2, 4, 6) and 4.
  if (m_bDynamicBounds) {
    m_kWorldBound.m_kCenter = kModel.m_kCenter * m_kWorld.m_fScale;
    m_kWorldBound.m_fRadius = kModel.m_fRadius * m_kWorld.m_fScale;
  } else {
    // The saved transform is used because m_kWorld has lost its rotation and translation.
    m_kWorldBound.Update(kModel, m_kUnmodifiedWorld);
  }
}

NiObject* NiParticleSystem::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiParticleSystem;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiParticleSystem::CopyMembers(NiParticleSystem* pkDest, NiCloneContext& kContext) {
  NiParticles::CopyMembers(pkDest, kContext);
  pkDest->m_bWorldSpace = m_bWorldSpace;
  pkDest->m_fLastTime = m_fLastTime;
  pkDest->m_bDynamicBounds = m_bDynamicBounds;
  // The source list is already sorted, so clones are appended directly. This bypasses AddModifier,
  // and with it the SetSystem call.
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) {
    pkDest->m_kModifiers.emplace_back(static_cast<NiPSysModifier*>(spModifier->CreateClone(kContext)));
  }
  if (NiPSysData* pkData = GetPSysData())
    pkDest->SetModelData(static_cast<NiGeometryData*>(pkData->CreateClone(kContext)));
}

// Passes the second cloning step to the same modifiers and data that CopyMembers cloned; the two
// must cover the same objects.
void NiParticleSystem::ProcessClone(NiCloneContext& kContext) {
  NiParticles::ProcessClone(kContext);
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) spModifier->ProcessClone(kContext);
  if (NiGeometryData* pkData = GetModelData()) pkData->ProcessClone(kContext);
}

void NiParticleSystem::LoadFromStream(NiNIFStream& kStream) {
  NiParticles::LoadFromStream(kStream);
  kStream.ReadBool(m_bWorldSpace);
  // Takes up the count and the link IDs that SaveToStream writes after the flag; LinkFromStream
  // turns them into modifiers.
  kStream.ReadMultipleLinkIDs();
}

void NiParticleSystem::LinkFromStream(NiNIFStream& kStream) {
  NiParticles::LinkFromStream(kStream);
  // This must come before GetPSysData is used on loaded data. The system goes on without data,
  // which the update and the reset both accept.
  if (GetModelData() && !NiIsKindOf(&NiPSysData::ms_kTypeRecord, GetModelData())) {
    kStream.SetDamaged("Particle system without particle data.");
    SetModelData(nullptr);
  }
  const uint32_t uiCount = kStream.GetNumberOfLinkIDs();
  // A null result is ignored by AddModifier, and modifiers of equal order keep the order of the
  // file.
  for (uint32_t i = 0; i < uiCount; ++i) AddModifier(kStream.ResolveLinkIDAs<NiPSysModifier>());
}

bool NiParticleSystem::RegisterForSave(NiNIFStream& kStream) {
  if (!NiParticles::RegisterForSave(kStream)) return false;
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) spModifier->RegisterForSave(kStream);
  return true;
}

void NiParticleSystem::SaveToStream(NiNIFStream& kStream) {
  NiParticles::SaveToStream(kStream);
  kStream.WriteBool(m_bWorldSpace);
  kStream.WriteValue(static_cast<uint32_t>(m_kModifiers.size()));
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) kStream.SaveLinkID(spModifier);
}

bool NiParticleSystem::IsEqual(const NiObject* pkOther) const {
  if (!NiParticles::IsEqual(pkOther)) return false;
  const auto* pkSystem = static_cast<const NiParticleSystem*>(pkOther);
  if (m_bWorldSpace != pkSystem->m_bWorldSpace || m_bDynamicBounds != pkSystem->m_bDynamicBounds) return false;
  // Modifiers are paired by name rather than by position, and the last update time plays no part.
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) {
    const NiPSysModifier* pkTheirs = pkSystem->FindModifierByName(spModifier->GetName());
    if (!pkTheirs || !spModifier->IsEqual(pkTheirs)) return false;
  }
  return true;
}

void NiParticleSystem::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiParticles::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("World Space", m_bWorldSpace));
  for (const NiPointer<NiPSysModifier>& spModifier : m_kModifiers) spModifier->AddDebugStrings(kLines);
}
