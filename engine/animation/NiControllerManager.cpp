/*
 * Holds a set of animation sequences, updates them, and starts and stops the blends between them.
 * AddSequence puts a sequence into the first free array slot and maps its name to that index.
 * Removal can leave a hole so that the other indices stay valid, and code that walks the array
 * must allow for nulls. The name overloads turn names into pointers through Lookup and then call
 * the pointer overloads. Loading and cloning both add the sequences unbound and bind them in a
 * later step.
 */
#include "engine/animation/NiControllerManager.h"

#include "engine/animation/NiBlendAccumTransformInterpolator.h"
#include "engine/animation/NiInterpController.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiDefaultAVObjectPalette.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiDebugOutput.h"

NiImplementTypeRecord(NiControllerManager, NiTimeController);

namespace {

// One byte per version part, highest first: 0A, 01, 00, 68 is 10, 1, 0, 104, so a plain >= orders
// versions.
constexpr uint32_t VERSION_OBJECT_PALETTE = 0x0A010068;  // 10.1.0.104
constexpr uint32_t TEMP_BLEND_GROW_BY = 12;

}  // namespace

NiControllerManager::NiControllerManager() = default;

NiControllerManager::NiControllerManager(NiAVObject* pkTarget, bool bCumulative) : m_bCumulative(bCumulative) {
  // The target comes first, because MakePalette reads m_pkTarget.
  NiTimeController::SetTarget(pkTarget);
  MakePalette();
}

// Clears the owner of sequences that others may still hold, so that they do not point to a
// destroyed manager.
NiControllerManager::~NiControllerManager() { RemoveAllSequences(); }

void NiControllerManager::MakePalette() {
  // A target that is not an NiAVObject reaches the palette as null.
  m_spObjectPalette = new NiDefaultAVObjectPalette(NiDynamicCast<NiAVObject>(m_pkTarget));
}

void NiControllerManager::SetObjectPalette(NiDefaultAVObjectPalette* pkPalette) { m_spObjectPalette = pkPalette; }

// Takes over a sequence without an owner. Null, an owned sequence or a failed bind returns false
// and leaves the array and the map untouched. An empty kName keeps the sequence's own name.
bool NiControllerManager::AddSequence(NiControllerSequence* pkSequence, const NiFixedString& kName, bool bBind) {
  if (!pkSequence) return false;
  if (pkSequence->GetOwner()) {
    NiDebugOutput("Error adding sequence: Sequence already has an owner.\n");
    return false;
  }
  // The owner is set before BindToManager so that it is in place during binding, and is cleared
  // again if binding fails.
  pkSequence->SetOwner(this);
  if (!pkSequence->GetAccumRootName().Exists() && m_pkTarget) pkSequence->SetAccumRootName(m_pkTarget->GetName());
  if (bBind && !pkSequence->BindToManager(NiDynamicCast<NiAVObject>(m_pkTarget))) {
    pkSequence->SetOwner(nullptr);
    return false;
  }
  if (kName.Exists() && kName != pkSequence->GetName()) pkSequence->SetName(kName);
  // Reuses the first hole, so the array grows only when it has none: [A, null, C] takes the new
  // sequence at index 1.
  uint32_t uiIndex = 0;
  while (uiIndex < m_kSequenceArray.size() && m_kSequenceArray[uiIndex]) ++uiIndex;
  if (uiIndex == m_kSequenceArray.size()) m_kSequenceArray.emplace_back();
  m_kSequenceArray[uiIndex] = pkSequence;
  // Comes after SetName, so the final name is the key. With a duplicate name the entry moves to
  // the new sequence; the earlier one stays in the array and is still updated, but is no longer
  // found by name.
  m_kSequenceMap[pkSequence->GetName()] = uiIndex;
  return true;
}

NiPointer<NiControllerSequence> NiControllerManager::AddSequenceFromFile(NiNIFStream& kStream, uint32_t uiIndex,
                                                                         const NiFixedString& kName) {
  NiPointer<NiControllerSequence> spSequence = NiControllerSequence::LoadFromKF(kStream, uiIndex);
  // If AddSequence refuses the loaded sequence, null is returned and the local reference is
  // dropped.
  return spSequence && AddSequence(spSequence, kName, true) ? spSequence : nullptr;
}

NiPointer<NiControllerSequence> NiControllerManager::AddSequenceFromFile(const char* pcFileName, uint32_t uiIndex,
                                                                         const NiFixedString& kName) {
  NiPointer<NiControllerSequence> spSequence = NiControllerSequence::LoadFromKF(pcFileName, uiIndex);
  return spSequence && AddSequence(spSequence, kName, true) ? spSequence : nullptr;
}

bool NiControllerManager::AddAllSequencesFromFile(const char* pcFileName) {
  std::vector<NiPointer<NiControllerSequence>> kSequences;
  if (!NiControllerSequence::LoadAllFromKF(pcFileName, kSequences)) return false;
  m_kSequenceArray.reserve(m_kSequenceArray.size() + kSequences.size());
  for (const NiPointer<NiControllerSequence>& spSequence : kSequences) {
    // Stops at the first refusal; sequences added before it stay in the manager.
    if (!AddSequence(spSequence, NiFixedString(), true)) return false;
  }
  return true;
}

NiPointer<NiControllerSequence> NiControllerManager::RemoveSequence(const NiFixedString& kName) {
  // An empty name is not looked up and counts as not found.
  auto kFound = kName.Exists() ? m_kSequenceMap.find(kName) : m_kSequenceMap.end();
  if (kFound == m_kSequenceMap.end()) return nullptr;
  return RemoveSequence(m_kSequenceArray[kFound->second]);
}

// The sequence keeps its state and the entries it put into blends: a
// caller that removes a playing one stops it first.
NiPointer<NiControllerSequence> NiControllerManager::RemoveSequence(NiControllerSequence* pkSequence) {
  // A null argument would stop at a hole, which is why the test below checks the pointer as well
  // as the index.
  uint32_t uiIndex = 0;
  while (uiIndex < m_kSequenceArray.size() && m_kSequenceArray[uiIndex] != pkSequence) ++uiIndex;
  if (!pkSequence || uiIndex == m_kSequenceArray.size()) return nullptr;
  // Takes a reference before the slot is cleared, as the slot may hold the last one and the calls
  // below still need the object.
  NiPointer<NiControllerSequence> spSequence = pkSequence;
  // The slot is emptied, not erased, because the map stores indices. Holes are trimmed at the end
  // of the array alone: removing B from [A, B, C] gives [A, null, C], and removing C after that
  // gives [A].
  m_kSequenceArray[uiIndex] = nullptr;
  while (!m_kSequenceArray.empty() && !m_kSequenceArray.back()) m_kSequenceArray.pop_back();
  // Searched by index, not by name: the entry under this name may belong to a sequence added
  // later, and must then stay.
  for (auto kPos = m_kSequenceMap.begin(); kPos != m_kSequenceMap.end(); ++kPos) {
    if (kPos->second == uiIndex) {
      m_kSequenceMap.erase(kPos);
      break;
    }
  }
  pkSequence->UnbindFromManager();
  pkSequence->SetOwner(nullptr);
  return spSequence;
}

// Detaches the sequences and then empties both containers at once, so no index has to be kept
// valid on the way. The list of temporary blend sequences keeps its own references.
void NiControllerManager::RemoveAllSequences() {
  for (NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) {
    if (!spSequence) continue;
    spSequence->UnbindFromManager();
    spSequence->SetOwner(nullptr);
  }
  m_kSequenceArray.clear();
  m_kSequenceMap.clear();
}

void NiControllerManager::DeactivateAll(float fEaseOutTime) {
  // Indexing checks the size on each pass, so the loop holds no iterator that a change to the
  // array during the call could invalidate.
  for (size_t i = 0; i < m_kSequenceArray.size(); ++i) {
    if (NiControllerSequence* pkSequence = m_kSequenceArray[i]) pkSequence->Deactivate(fEaseOutTime, false);
  }
}

// Counts slots, holes included, so it is the bound for GetSequenceAt rather than the number of
// sequences.
uint32_t NiControllerManager::GetSequenceCount() const { return static_cast<uint32_t>(m_kSequenceArray.size()); }

NiControllerSequence* NiControllerManager::GetSequenceAt(uint32_t uiIndex) const {
  // Null means either a hole or an index past the end.
  return uiIndex < m_kSequenceArray.size() ? static_cast<NiControllerSequence*>(m_kSequenceArray[uiIndex]) : nullptr;
}

NiControllerSequence* NiControllerManager::GetSequenceByName(const NiFixedString& kName) const {
  auto kFound = kName.Exists() ? m_kSequenceMap.find(kName) : m_kSequenceMap.end();
  return kFound == m_kSequenceMap.end() ? nullptr : GetSequenceAt(kFound->second);
}

void NiControllerManager::Update(float fTime) {
  if (!GetActive()) return;
  for (size_t i = 0; i < m_kSequenceArray.size(); ++i) {
    if (NiControllerSequence* pkSequence = m_kSequenceArray[i]) pkSequence->Update(fTime, true);
  }
}

bool NiControllerManager::TargetIsRequiredType() const { return NiIsKindOf(&NiAVObject::ms_kTypeRecord, m_pkTarget); }

bool NiControllerManager::CrossFade(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration,
                                    int8_t cPriority, bool bStartOver, float fDestWeight,
                                    NiControllerSequence* pkDestSyncTo) {
  // The source must not be INACTIVE and the destination must be, so passing one sequence as both
  // fails.
  if (!pkSource || !pkDest || pkSource->GetState() == NiControllerSequence::INACTIVE ||
      pkDest->GetState() != NiControllerSequence::INACTIVE) {
    return false;
  }
  pkSource->Deactivate(fDuration, true);
  return pkDest->Activate(cPriority, bStartOver, fDestWeight, fDuration, pkDestSyncTo, true);
}

bool NiControllerManager::Morph(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration,
                                int8_t cPriority, float fSourceWeight, float fDestWeight) {
  return pkSource && pkSource->StartMorph(pkDest, fDuration, cPriority, fSourceWeight, fDestWeight);
}

// Returns a temporary sequence, filled by CopyPoseFrom, to serve as the source of a blend into
// pkDest. It reuses an inactive one with enough capacity or makes a new one. pkDest must not be
// null; both BlendFromPose overloads check it first.
NiControllerSequence* NiControllerManager::TempBlendSequence(NiControllerSequence* pkDest,
                                                             NiControllerSequence* pkRestrictTo) {
  // A restricting sequence, if given, sets the needed capacity in place of pkDest.
  const uint32_t uiNeeded = (pkRestrictTo ? pkRestrictTo : pkDest)->GetCapacity();
  NiPointer<NiControllerSequence> spTaken;
  for (size_t i = 0; i < m_kTempBlendSequences.size() && !spTaken;) {
    NiControllerSequence* pkTemp = m_kTempBlendSequences[i];
    if (pkTemp->GetState() != NiControllerSequence::INACTIVE) {
      ++i;
      continue;
    }
    // Taken out of the manager first, because AddSequence below refuses a sequence with an owner.
    // m_kTempBlendSequences still holds a reference, so pkTemp stays valid.
    RemoveSequence(pkTemp);
    if (pkTemp->GetCapacity() >= uiNeeded) {
      spTaken = pkTemp;
    } else {
      // Drops a sequence that is too small by moving the last entry here; i stays, so that entry
      // is tested next. With inactive capacities [4, 20] and 12 needed, 20 replaces 4 and is then
      // taken.
      m_kTempBlendSequences[i] = m_kTempBlendSequences.back();
      m_kTempBlendSequences.pop_back();
    }
  }
  if (!spTaken) {
    spTaken = new NiControllerSequence(NiFixedString(TEMP_BLEND_SEQUENCE_NAME), uiNeeded, TEMP_BLEND_GROW_BY);
    m_kTempBlendSequences.push_back(spTaken);
  }
  spTaken->CopyPoseFrom(pkDest, pkRestrictTo);
  // Temporary sequences share one name, so the map entry for it points to the one added last.
  AddSequence(spTaken, NiFixedString(), false);
  return spTaken;
}

bool NiControllerManager::BlendFromPose(NiControllerSequence* pkDest, float fDestFrame, float fDuration,
                                        int8_t cPriority, NiControllerSequence* pkRestrictTo) {
  if (!pkDest) return false;
  // The temporary sequence is the source of the blend; both weights are 1.0 and there is no sync
  // sequence.
  return TempBlendSequence(pkDest, pkRestrictTo)
      ->StartBlend(pkDest, fDuration, fDestFrame, cPriority, 1.0f, 1.0f, nullptr);
}

bool NiControllerManager::BlendFromPose(NiControllerSequence* pkDest, const char* pcDestTextKey, float fDuration,
                                        int8_t cPriority, NiControllerSequence* pkRestrictTo) {
  if (!pkDest) return false;
  return TempBlendSequence(pkDest, pkRestrictTo)
      ->StartBlend(pkDest, fDuration, pcDestTextKey, cPriority, 1.0f, 1.0f, nullptr);
}

bool NiControllerManager::BlendFromSequence(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fWeight,
                                            int8_t cPriority, float fEaseInTime) {
  if (!pkSource || !pkDest) return false;
  // If the source cannot be activated, the destination is not touched.
  if (!pkSource->Activate(cPriority, false, fWeight, fEaseInTime, pkDest, false)) return false;
  // The two weights add up to 1: an fWeight of 0.25 gives the destination 0.75.
  return pkDest->Activate(cPriority, true, 1.0f - fWeight, fEaseInTime, nullptr, false);
}

bool NiControllerManager::SetBlendWeight(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fWeight) {
  // Negative weights become 0, but there is no upper limit: an fWeight of 1.25 sets the source to
  // 1.25 and the destination to 0 instead of -0.25.
  if (pkSource) pkSource->SetWeight(fWeight < 0.0f ? 0.0f : fWeight);
  if (pkDest) pkDest->SetWeight(1.0f - fWeight < 0.0f ? 0.0f : 1.0f - fWeight);
  return true;
}

bool NiControllerManager::StopCrossFade(NiControllerSequence* pkSource, NiControllerSequence* pkDest,
                                        float fEaseOutTime) {
  // Either pointer may be null; the other sequence is still stopped and the result is true.
  if (pkSource) pkSource->Deactivate(fEaseOutTime, true);
  if (pkDest) pkDest->Deactivate(fEaseOutTime, true);
  return true;
}

bool NiControllerManager::StopMorph(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fEaseOutTime) {
  return StopCrossFade(pkSource, pkDest, fEaseOutTime);
}

bool NiControllerManager::StopBlendFromSequence(NiControllerSequence* pkSource, NiControllerSequence* pkDest,
                                                float fEaseOutTime) {
  // Passes false where StopCrossFade passes true, in line with the last argument that
  // BlendFromSequence and CrossFade give to Activate.
  if (pkSource) pkSource->Deactivate(fEaseOutTime, false);
  if (pkDest) pkDest->Deactivate(fEaseOutTime, false);
  return true;
}

bool NiControllerManager::StartBlend(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration,
                                     float fDestFrame, int8_t cPriority, float fSourceWeight, float fDestWeight,
                                     NiControllerSequence* pkDestSyncTo) {
  return pkSource &&
         pkSource->StartBlend(pkDest, fDuration, fDestFrame, cPriority, fSourceWeight, fDestWeight, pkDestSyncTo);
}

bool NiControllerManager::StartBlend(NiControllerSequence* pkSource, NiControllerSequence* pkDest, float fDuration,
                                     const char* pcDestTextKey, int8_t cPriority, float fSourceWeight,
                                     float fDestWeight, NiControllerSequence* pkDestSyncTo) {
  return pkSource &&
         pkSource->StartBlend(pkDest, fDuration, pcDestTextKey, cPriority, fSourceWeight, fDestWeight, pkDestSyncTo);
}

// Finds a sequence by name and reports whether the caller may go on. An empty optional name
// succeeds with null, but an optional name that is given and unknown fails. The output is cleared
// first, so it holds no old value after a failure.
bool NiControllerManager::Lookup(const NiFixedString& kName, NiControllerSequence*& rpkSequence, bool bOptional) const {
  rpkSequence = nullptr;
  if (bOptional && !kName.Exists()) return true;
  rpkSequence = GetSequenceByName(kName);
  return rpkSequence != nullptr;
}

bool NiControllerManager::Lookup(const NiFixedString& kSource, const NiFixedString& kDest,
                                 NiControllerSequence*& rpkSource, NiControllerSequence*& rpkDest) const {
  // Stops at the first failure and then leaves rpkDest unset, so callers must test the result
  // before they read the pointers.
  return Lookup(kSource, rpkSource) && Lookup(kDest, rpkDest);
}

bool NiControllerManager::CrossFade(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration,
                                    int8_t cPriority, bool bStartOver, float fDestWeight,
                                    const NiFixedString& kDestSyncTo) {
  NiControllerSequence *pkSource, *pkDest, *pkSync;
  // The operands of && run left to right, so the pointers are read after the lookups have set
  // them. An unknown sync name cancels the cross-fade.
  return Lookup(kSource, kDest, pkSource, pkDest) && Lookup(kDestSyncTo, pkSync, true) &&
         CrossFade(pkSource, pkDest, fDuration, cPriority, bStartOver, fDestWeight, pkSync);
}

bool NiControllerManager::Morph(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration,
                                int8_t cPriority, float fSourceWeight, float fDestWeight) {
  NiControllerSequence *pkSource, *pkDest;
  return Lookup(kSource, kDest, pkSource, pkDest) &&
         Morph(pkSource, pkDest, fDuration, cPriority, fSourceWeight, fDestWeight);
}

bool NiControllerManager::BlendFromPose(const NiFixedString& kDest, float fDestFrame, float fDuration,
                                        int8_t cPriority, const NiFixedString& kRestrictTo) {
  NiControllerSequence *pkDest, *pkRestrict;
  // An empty kRestrictTo means no restriction; an unknown one returns false before a temporary
  // sequence is taken.
  return Lookup(kDest, pkDest) && Lookup(kRestrictTo, pkRestrict, true) &&
         BlendFromPose(pkDest, fDestFrame, fDuration, cPriority, pkRestrict);
}

bool NiControllerManager::BlendFromPose(const NiFixedString& kDest, const char* pcDestTextKey, float fDuration,
                                        int8_t cPriority, const NiFixedString& kRestrictTo) {
  NiControllerSequence *pkDest, *pkRestrict;
  return Lookup(kDest, pkDest) && Lookup(kRestrictTo, pkRestrict, true) &&
         BlendFromPose(pkDest, pcDestTextKey, fDuration, cPriority, pkRestrict);
}

bool NiControllerManager::BlendFromSequence(const NiFixedString& kSource, const NiFixedString& kDest, float fWeight,
                                            int8_t cPriority, float fEaseInTime) {
  NiControllerSequence *pkSource, *pkDest;
  return Lookup(kSource, kDest, pkSource, pkDest) &&
         BlendFromSequence(pkSource, pkDest, fWeight, cPriority, fEaseInTime);
}

bool NiControllerManager::SetBlendWeight(const NiFixedString& kSource, const NiFixedString& kDest, float fWeight) {
  NiControllerSequence *pkSource, *pkDest;
  // The pointer overload skips nulls, but here one unknown name leaves both weights unchanged.
  return Lookup(kSource, kDest, pkSource, pkDest) && SetBlendWeight(pkSource, pkDest, fWeight);
}

bool NiControllerManager::StartBlend(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration,
                                     float fDestFrame, int8_t cPriority, float fSourceWeight, float fDestWeight,
                                     const NiFixedString& kDestSyncTo) {
  NiControllerSequence *pkSource, *pkDest, *pkSync;
  return Lookup(kSource, kDest, pkSource, pkDest) && Lookup(kDestSyncTo, pkSync, true) &&
         StartBlend(pkSource, pkDest, fDuration, fDestFrame, cPriority, fSourceWeight, fDestWeight, pkSync);
}

bool NiControllerManager::StartBlend(const NiFixedString& kSource, const NiFixedString& kDest, float fDuration,
                                     const char* pcDestTextKey, int8_t cPriority, float fSourceWeight,
                                     float fDestWeight, const NiFixedString& kDestSyncTo) {
  NiControllerSequence *pkSource, *pkDest, *pkSync;
  return Lookup(kSource, kDest, pkSource, pkDest) && Lookup(kDestSyncTo, pkSync, true) &&
         StartBlend(pkSource, pkDest, fDuration, pcDestTextKey, cPriority, fSourceWeight, fDestWeight, pkSync);
}

bool NiControllerManager::StopCrossFade(const NiFixedString& kSource, const NiFixedString& kDest, float fEaseOutTime) {
  NiControllerSequence *pkSource, *pkDest;
  return Lookup(kSource, kDest, pkSource, pkDest) && StopCrossFade(pkSource, pkDest, fEaseOutTime);
}

bool NiControllerManager::StopMorph(const NiFixedString& kSource, const NiFixedString& kDest, float fEaseOutTime) {
  NiControllerSequence *pkSource, *pkDest;
  return Lookup(kSource, kDest, pkSource, pkDest) && StopMorph(pkSource, pkDest, fEaseOutTime);
}

bool NiControllerManager::StopBlendFromSequence(const NiFixedString& kSource, const NiFixedString& kDest,
                                                float fEaseOutTime) {
  NiControllerSequence *pkSource, *pkDest;
  return Lookup(kSource, kDest, pkSource, pkDest) && StopBlendFromSequence(pkSource, pkDest, fEaseOutTime);
}

// Finds the accumulating interpolator through the accumulation root of the sequence in slot 0. The
// result is null if the manager is not cumulative, that slot is empty or the sequence has no root.
NiBlendAccumTransformInterpolator* NiControllerManager::FindAccumInterpolator() const {
  if (!m_bCumulative || m_kSequenceArray.empty() || !m_kSequenceArray[0]) return nullptr;
  NiAVObject* pkRoot = m_kSequenceArray[0]->GetAccumRoot();
  if (!pkRoot) return nullptr;
  for (NiTimeController* pkController = pkRoot->GetControllers(); pkController;
       pkController = pkController->GetNext()) {
    // Compares the exact type name, so a derived controller type does not match. The static_cast
    // below relies on this test.
    if (std::strcmp(pkController->GetTypeRecord()->GetName(), "NiTransformController") != 0) continue;
    auto* pkInterp = static_cast<NiInterpController*>(pkController);
    // The first matching controller decides: if its interpolator is of another type, the result is
    // null and the search ends.
    return NiDynamicCast<NiBlendAccumTransformInterpolator>(pkInterp->GetInterpolator(0));
  }
  return nullptr;
}

bool NiControllerManager::GetAccumulatedTransform(NiQuatTransform& kTransform) const {
  NiBlendAccumTransformInterpolator* pkAccum = FindAccumInterpolator();
  // Without an accumulating interpolator this returns false and leaves kTransform as it was.
  return pkAccum && pkAccum->GetAccumulatedTransform(kTransform);
}

void NiControllerManager::SetAccumulatedTransform(const NiQuatTransform& kTransform) {
  if (NiBlendAccumTransformInterpolator* pkAccum = FindAccumInterpolator())
    pkAccum->SetAccumulatedTransform(kTransform);
}

void NiControllerManager::ResetAccumulation() {
  if (NiBlendAccumTransformInterpolator* pkAccum = FindAccumInterpolator()) pkAccum->ResetAccumulation();
}

NiObject* NiControllerManager::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiControllerManager;
  CopyMembers(pkClone, kContext);
  pkClone->m_bCumulative = m_bCumulative;
  for (const NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) {
    if (!spSequence) continue;
    NiPointer<NiControllerSequence> spCopy = static_cast<NiControllerSequence*>(spSequence->CreateClone(kContext));
    // Holes are not copied, so an index in the clone can differ from the original's. The copies
    // stay unbound until ProcessClone.
    pkClone->AddSequence(spCopy, NiFixedString(), false);
  }
  if (m_spObjectPalette) {
    pkClone->m_spObjectPalette = static_cast<NiDefaultAVObjectPalette*>(m_spObjectPalette->CreateClone(kContext));
  }
  return pkClone;
}

void NiControllerManager::ProcessClone(NiCloneContext& kContext) {
  NiTimeController::ProcessClone(kContext);
  auto* pkCopy = static_cast<NiControllerManager*>(kContext.GetClone(this));
  // The sequences finish their own clone step before the copies are bound to the copied manager's
  // target.
  for (const NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) {
    if (spSequence) spSequence->ProcessClone(kContext);
  }
  if (!pkCopy) return;
  for (const NiPointer<NiControllerSequence>& spSequence : pkCopy->m_kSequenceArray) {
    if (spSequence) spSequence->BindToManager(NiDynamicCast<NiAVObject>(pkCopy->m_pkTarget));
  }
  for (const NiPointer<NiControllerSequence>& spTemp : m_kTempBlendSequences) {
    // CreateClone has copied the temporary sequences that were in the sequence array. Asking the
    // context for those copies lets the clone's list and array refer to the same objects.
    NiObject* pkTempCopy = kContext.GetClone(spTemp);
    pkCopy->m_kTempBlendSequences.push_back(pkTempCopy ? static_cast<NiControllerSequence*>(pkTempCopy)
                                                       : static_cast<NiControllerSequence*>(spTemp));
  }
  if (m_spObjectPalette) m_spObjectPalette->ProcessClone(kContext);
}

void NiControllerManager::LoadFromStream(NiNIFStream& kStream) {
  NiTimeController::LoadFromStream(kStream);
  kStream.ReadBool(m_bCumulative);
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  // A count that fails the check ends loading before a sequence link is read and leaves
  // m_uiLoadedSequences unchanged.
  if (!kStream.CheckArraySize(uiCount, 4)) return;
  // The IDs are resolved later by LinkFromStream, which learns from m_uiLoadedSequences how many
  // to take.
  for (uint32_t i = 0; i < uiCount; ++i) kStream.ReadLinkID();
  m_uiLoadedSequences = uiCount;
  if (kStream.GetFileVersion() >= VERSION_OBJECT_PALETTE) {
    m_spObjectPalette = kStream.ReadLinkIDNowAs<NiDefaultAVObjectPalette>();
  }
}

void NiControllerManager::LinkFromStream(NiNIFStream& kStream) {
  NiTimeController::LinkFromStream(kStream);
  m_kSequenceArray.reserve(m_uiLoadedSequences);
  for (uint32_t i = 0; i < m_uiLoadedSequences; ++i) {
    if (NiControllerSequence* pkSequence = kStream.ResolveLinkIDAs<NiControllerSequence>()) {
      // Clears the owner, because AddSequence refuses a sequence that has one.
      pkSequence->SetOwner(nullptr);
      // Binding waits for PostLink, which first makes a palette if the target has none yet.
      AddSequence(pkSequence, NiFixedString(), false);
    }
  }
  m_uiLoadedSequences = 0;
}

// Files before 10.1.0.104 store no palette, yet binding looks objects up in
// one: such a manager makes its own over its target.
void NiControllerManager::PostLink(NiNIFStream& kStream) {
  NiTimeController::PostLink(kStream);
  if (!m_spObjectPalette && m_pkTarget) MakePalette();
  for (const NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) {
    if (spSequence) spSequence->BindToManager(NiDynamicCast<NiAVObject>(m_pkTarget));
  }
}

bool NiControllerManager::RegisterForSave(NiNIFStream& kStream) {
  if (!NiTimeController::RegisterForSave(kStream)) return false;
  for (const NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) {
    if (spSequence) spSequence->RegisterForSave(kStream);
  }
  if (m_spObjectPalette) m_spObjectPalette->RegisterForSave(kStream);
  return true;
}

void NiControllerManager::SaveToStream(NiNIFStream& kStream) {
  NiTimeController::SaveToStream(kStream);
  kStream.WriteBool(m_bCumulative);
  uint32_t uiCount = 0;
  // Counts filled slots, not the array size, so the number matches the links written below: [A,
  // null, C] stores 2.
  for (const NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) uiCount += spSequence ? 1 : 0;
  kStream.WriteValue(uiCount);
  for (const NiPointer<NiControllerSequence>& spSequence : m_kSequenceArray) {
    if (spSequence) kStream.SaveLinkID(spSequence);
  }
  // Comes last to match LoadFromStream, which reads the palette after the sequence links.
  kStream.SaveLinkID(m_spObjectPalette);
}

bool NiControllerManager::IsEqual(const NiObject* pkOther) const {
  if (!NiTimeController::IsEqual(pkOther)) return false;
  const auto* pkManager = static_cast<const NiControllerManager*>(pkOther);
  if (m_kSequenceArray.size() != pkManager->m_kSequenceArray.size() ||
      m_kSequenceMap.size() != pkManager->m_kSequenceMap.size()) {
    return false;
  }
  // With equal map sizes, finding each name of one map in the other proves that both hold the same
  // names.
  for (const auto& kEntry : m_kSequenceMap) {
    if (!pkManager->m_kSequenceMap.count(kEntry.first)) return false;
  }
  for (size_t i = 0; i < m_kSequenceArray.size(); ++i) {
    // Compared slot by slot, so the same sequences in a different order make the managers unequal.
    if (!NiSameObjects(m_kSequenceArray[i], pkManager->m_kSequenceArray[i])) return false;
  }
  return true;
}
