/*
 * Plays the animations of one model. A KFM description gives the sequences and the transitions
 * between them, and a controller manager on the model runs them. After Create has loaded both,
 * callers set a target id, and Update, called with the running time, brings the model there by
 * blend, morph, cross-fade or chain. Registered callbacks are turned into a queue of predicted
 * event times, which Update delivers when due and rebuilds after changes. Sequences activated
 * directly play as layers beside the current one and are tracked in a list of their own.
 */
#include "engine/animation/NiActorManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/animation/NiAnimationEventSet.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiPath.h"

namespace {

// The first controller of the class, depth first: the object's own
// controllers, then its children in order.
template <class T>
T* FindFirstController(NiAVObject* pkObject) {
  // Null is a normal argument here: the recursion passes empty child slots on as they are.
  if (!pkObject) return nullptr;
  for (NiTimeController* pkController = pkObject->GetControllers(); pkController;
       pkController = pkController->GetNext()) {
    if (auto* pkFound = NiDynamicCast<T>(pkController)) return pkFound;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
      if (T* pkFound = FindFirstController<T>(pkNode->GetAt(i))) return pkFound;
    }
  }
  return nullptr;
}

// Turns a stretch of a sequence's key time into running time: 3 at frequency 2 lasts 1.5. A
// frequency of 0 gives the value back undivided.
float DivideByFrequency(float fValue, const NiControllerSequence* pkSequence) {
  const float fFrequency = pkSequence->GetFrequency();
  return fFrequency != 0.0f ? fValue / fFrequency : fValue;
}

// Registrations start with room for this many and grow by as many.
constexpr size_t CALLBACK_GROWTH = 3;

// The length of one pass in key time, before the frequency is applied. It can be 0, so code that
// divides by it checks first.
float KeySpan(const NiControllerSequence* pkSequence) {
  return pkSequence->GetEndKeyTime() - pkSequence->GetBeginKeyTime();
}

}  // namespace

NiBoneLODController* NiActorManager::FindBoneLOD(NiAVObject* pkObject) {
  return FindFirstController<NiBoneLODController>(pkObject);
}

NiActorManager::NiActorManager(NiKFMTool* pkTool, bool bCumulative)
    : m_spKFMTool(pkTool), m_bCumulativeAnimations(bCumulative) {
  m_kCallbacks.reserve(CALLBACK_GROWTH);
  // Sets the ids, times and transition state to their idle values. There is no controller manager
  // yet, so nothing is deactivated.
  Reset();
}

NiActorManager::~NiActorManager() = default;

NiPointer<NiActorManager> NiActorManager::Create(const char* pcKFMPath, bool bCumulative, bool bLoadFiles,
                                                 NiNIFStream* pkStream) {
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  if (spTool->LoadFile(pcKFMPath) != NiKFMTool::KFM_SUCCESS) return nullptr;
  return Create(spTool, pcKFMPath, bCumulative, bLoadFiles, pkStream);
}

NiPointer<NiActorManager> NiActorManager::Create(NiKFMTool* pkTool, const char* pcKFMPath, bool bCumulative,
                                                 bool bLoadFiles, NiNIFStream* pkStream) {
  if (!pkTool || !pcKFMPath) return nullptr;
  std::string kPath = pcKFMPath;
  if (!kPath.empty()) NiPath::UnifySeparators(&kPath[0]);
  // Looks for backslashes only, which is why the separators were unified first. The slash stays in
  // the base path: models\mill.kfm gives models\, and a bare file name gives an empty base. It is
  // set before loading, since the full file names are asked of the tool afterwards.
  const size_t stSlash = kPath.rfind('\\');
  pkTool->SetBaseKFMPath(stSlash == std::string::npos ? NiFixedString()
                                                      : NiFixedString(kPath.substr(0, stSlash + 1).c_str()));
  NiPointer<NiActorManager> spManager = new NiActorManager(pkTool, bCumulative);
  spManager->m_kKFMFilename = NiFixedString(pcKFMPath);
  if (!bLoadFiles) return spManager;
  NiNIFStream kOwnStream;
  // A model that cannot be loaded drops the new manager and gives null. A sequence that cannot be
  // loaded does not: the manager is returned without it.
  return spManager->LoadModelAndSequences(pkStream ? *pkStream : kOwnStream) ? spManager : nullptr;
}

NiPointer<NiActorManager> NiActorManager::Clone(NiCloneContext* pkContext) const {
  if (!m_spNIFRoot) return nullptr;
  // Copies keep their sources' names: the sequences find their objects by
  // them, in the given process as in one of its own.
  NiCloneContext kOwn;
  NiCloneContext& kContext = pkContext ? *pkContext : kOwn;
  kContext.SetCopyMode(NiCloneContext::COPY_EXACT);
  // The copy shares the description and starts idle; what the source is playing, its target and
  // its queue are not carried over.
  NiPointer<NiActorManager> spClone = new NiActorManager(m_spKFMTool, m_bCumulativeAnimations);
  spClone->m_spNIFRoot = static_cast<NiAVObject*>(m_spNIFRoot->Clone(kContext));
  // The controllers were copied with the tree, so they are searched for in the copy. Taking over
  // the source's pointers would make the clone drive the source's model.
  spClone->m_spControllerManager = FindFirstController<NiControllerManager>(spClone->m_spNIFRoot);
  spClone->m_spBoneLOD = FindBoneLOD(spClone->m_spNIFRoot);
  spClone->m_kKFMFilename = m_kKFMFilename;
  spClone->m_pkCallbackObject = m_pkCallbackObject;
  for (const NiPointer<CallbackRecord>& spRecord : m_kCallbacks) {
    if (spRecord) spClone->AddCallbackRecord(spRecord);
  }
  // An id whose sequence the clone lacks stays, mapped to nothing.
  for (const auto& kEntry : m_kSequenceMap) {
    // The copied controller manager has sequences of its own, found through the name of the
    // source's sequence. This is where the exact copying of names is needed.
    NiControllerSequence* pkCopy = spClone->m_spControllerManager && kEntry.second
                                       ? spClone->m_spControllerManager->GetSequenceByName(kEntry.second->GetName())
                                       : nullptr;
    spClone->m_kSequenceMap[kEntry.first] = pkCopy;
  }
  return spClone;
}

bool NiActorManager::LoadModelAndSequences(NiNIFStream& kStream) {
  if (!LoadNIFFile(&kStream, true)) return false;
  LoadAllSequences(kStream);
  return true;
}

bool NiActorManager::LoadNIFFile(NiNIFStream* pkStream, bool bLoadFile) {
  // Without loading, the stream must already hold the model, and a null stream would be replaced
  // by an empty one; that pair is refused at once.
  if (!pkStream && !bLoadFile) return false;
  if (!m_spKFMTool || !m_spKFMTool->GetModelPath().Exists()) return false;
  NiNIFStream kOwnStream;
  NiNIFStream& kStream = pkStream ? *pkStream : kOwnStream;
  if (bLoadFile && !kStream.Load(static_cast<const char*>(m_spKFMTool->GetFullModelPath()))) return false;
  // The model has to be the first object in the stream. An empty stream or another kind of object
  // gives null, which ChangeNIFRoot turns down.
  auto* pkRoot = kStream.GetObjectCount() ? NiDynamicCast<NiAVObject>(kStream.GetObjectAt(0)) : nullptr;
  return ChangeNIFRoot(pkRoot);
}

bool NiActorManager::LoadSequence(uint32_t uiSequenceID, bool bLoadFile, NiNIFStream* pkStream) {
  if (!pkStream && !bLoadFile) return false;
  NiNIFStream kOwnStream;
  return AddSequence(uiSequenceID, pkStream ? *pkStream : kOwnStream, bLoadFile);
}

// Consecutive sequences of one KF file load it once.
void NiActorManager::LoadAllSequences(NiNIFStream& kStream) {
  if (!m_spKFMTool) return;
  NiFixedString kLoaded;
  for (uint32_t uiID : m_spKFMTool->GetSequenceIDs()) {
    const NiFixedString kFile = m_spKFMTool->GetFullKFFilename(uiID);
    // The file is compared with that of the id just before. If ids 1 and 2 share a file and 3 has
    // another, loads happen for 1 and 3, and 2 is read from what the stream still holds.
    AddSequence(uiID, kStream, kFile != kLoaded);
    kLoaded = kFile;
  }
}

bool NiActorManager::AddSequence(uint32_t uiSequenceID, NiNIFStream& kStream, bool bLoadFile) {
  const NiKFMTool::Sequence* pkDescription = m_spKFMTool ? m_spKFMTool->GetSequence(uiSequenceID) : nullptr;
  // The controller manager is made with the model root, so a sequence can be added only after the
  // model has been set.
  if (!m_spControllerManager || !pkDescription) return false;
  if (bLoadFile) {
    const NiFixedString kFile = m_spKFMTool->GetFullKFFilename(uiSequenceID);
    if (!kFile.Exists() || !kStream.Load(static_cast<const char*>(kFile))) return false;
  }
  // A negative index has to stop here, because the cast below would turn it into a very large
  // position.
  if (pkDescription->m_iAnimIndex < 0) return false;
  NiPointer<NiControllerSequence> spSequence =
      NiControllerSequence::LoadFromKF(kStream, static_cast<uint32_t>(pkDescription->m_iAnimIndex));
  return spSequence && ChangeSequence(uiSequenceID, spSequence);
}

bool NiActorManager::ChangeNIFRoot(NiAVObject* pkRoot) {
  if (!pkRoot || !m_spKFMTool || !m_spKFMTool->GetModelRoot().Exists()) return false;
  NiAVObject* pkModelRoot = pkRoot->FindByName(m_spKFMTool->GetModelRoot());
  if (!pkModelRoot) return false;
  // Every check lies above this line, so a refused root leaves the old model and its playback as
  // they were. After it playback is idle, and the target has to be set again.
  Reset();
  NiPointer<NiControllerManager> spManager = new NiControllerManager(pkModelRoot, m_bCumulativeAnimations);
  if (m_spControllerManager) {
    // The sequences are gathered first because removing them changes the list being walked. The
    // counted pointers keep a sequence alive between leaving the old manager and joining the new
    // one. The id map needs no change, as the sequence objects stay the same.
    std::vector<NiPointer<NiControllerSequence>> kSequences;
    for (uint32_t i = 0; i < m_spControllerManager->GetSequenceCount(); ++i) {
      if (NiControllerSequence* pkSequence = m_spControllerManager->GetSequenceAt(i)) kSequences.push_back(pkSequence);
    }
    for (const NiPointer<NiControllerSequence>& spSequence : kSequences) {
      m_spControllerManager->RemoveSequence(spSequence);
      spManager->AddSequence(spSequence, NiFixedString(), true);
    }
  }
  m_spNIFRoot = pkRoot;
  m_spControllerManager = spManager;
  m_spBoneLOD = FindBoneLOD(pkRoot);
  return true;
}

bool NiActorManager::UnloadSequence(uint32_t uiSequenceID) {
  auto kFound = m_kSequenceMap.find(uiSequenceID);
  if (kFound == m_kSequenceMap.end()) return false;
  // Clears the current and next pointers before their sequence is taken away. It stops all
  // playback of the model, not just this sequence. The id map is left alone by Reset, so the
  // iterator stays good; callback records for the id also stay.
  if (IsSequenceInUse(uiSequenceID)) Reset();
  if (m_spControllerManager) m_spControllerManager->RemoveSequence(kFound->second);
  m_kSequenceMap.erase(kFound);
  return true;
}

bool NiActorManager::IsSequenceInUse(uint32_t uiSequenceID) const {
  return uiSequenceID == m_eCurID || uiSequenceID == m_eNextID || uiSequenceID == m_eTargetID ||
         IsExtraSequence(uiSequenceID);
}

// The events the description gives the sequence are registered and their
// keys join the sequence's text keys.
bool NiActorManager::ChangeSequence(uint32_t uiSequenceID, NiControllerSequence* pkSequence) {
  if (!pkSequence || !m_spControllerManager) return false;
  // The result does not matter: for a new id there is nothing to unload. For a known id the old
  // sequence has to go before the new one takes its place.
  UnloadSequence(uiSequenceID);
  if (!m_spControllerManager->AddSequence(pkSequence, NiFixedString(), true)) return false;
  m_kSequenceMap[uiSequenceID] = pkSequence;
  RegisterEventSets(uiSequenceID, pkSequence);
  return true;
}

void NiActorManager::ClearCallbacks() {
  m_kCallbacks.clear();
  m_kEventQueue.clear();
  // MAX_TIME means no event is waiting. Update then rebuilds because of the flag and not because a
  // time has passed.
  m_fNextEventTime = MAX_TIME;
  m_bRebuildEvents = true;
}

void NiActorManager::RegisterAnimationEvents(uint32_t uiSequenceID) { RegisterEventSets(uiSequenceID, nullptr); }

void NiActorManager::RegisterEventSets(uint32_t uiSequenceID, NiControllerSequence* pkAttachKeysTo) {
  for (uint32_t uiType = 0; m_spKFMTool && uiType < NiAnimationEvent::NUM_EVENT_TYPES; ++uiType) {
    const NiAnimationEventSet* pkSet = m_spKFMTool->FindAnimationEventSet(uiType, uiSequenceID);
    if (!pkSet) continue;
    // With a sequence, the events are registered and their keys attached to it, as when a sequence
    // is first added. Without one they are just registered, for sequences that already have the
    // keys.
    if (pkAttachKeysTo) {
      pkSet->AttachEventsToSequence(*this, pkAttachKeysTo, uiSequenceID);
    } else {
      pkSet->RegisterEvents(*this, uiSequenceID);
    }
  }
}

void NiActorManager::RegisterEvent(uint32_t uiType, uint32_t uiSequenceID, NiAnimationEvent* pkEvent) {
  if (!pkEvent || !pkEvent->GetKey() || !pkEvent->GetKey()->GetText().Exists()) return;
  const NiFixedString& kKey = pkEvent->GetKey()->GetText();
  NiPointer<NiTextKeyMatch> spMatch;
  // Registering the same event again should replace its record. RegisterCallback tells records
  // apart by matcher pointer, so a new matcher for the same key would count as another
  // registration. The matcher of the existing record is therefore looked up by type, id, event and
  // key text and passed on again.
  for (const CallbackRecord* pkRecord : m_kCallbacks) {
    if (pkRecord && pkRecord->m_eEventType == uiType && pkRecord->m_eSequenceID == uiSequenceID &&
        pkRecord->m_pvValue == pkEvent && pkRecord->m_spMatch && pkRecord->m_spMatch->GetMatchKey() == kKey) {
      spMatch = pkRecord->m_spMatch;
    }
  }
  if (!spMatch) spMatch = new NiTextKeyMatch(kKey);
  RegisterCallback(static_cast<EventType>(uiType), uiSequenceID, spMatch, pkEvent);
}

NiKFMTool::KFM_RC NiActorManager::ChangeSequenceID(uint32_t uiOldID, uint32_t uiNewID) {
  const NiKFMTool::KFM_RC eRC =
      m_spKFMTool ? m_spKFMTool->ChangeSequenceID(uiOldID, uiNewID) : NiKFMTool::KFM_ERR_SEQUENCE;
  // The description decides first. If it refuses, no id held here has been touched.
  if (eRC != NiKFMTool::KFM_SUCCESS) return eRC;
  auto fnRekey = [uiOldID, uiNewID](uint32_t& uiID) {
    if (uiID == uiOldID) uiID = uiNewID;
  };
  fnRekey(m_eTargetID);
  fnRekey(m_eCurID);
  fnRekey(m_eNextID);
  // The new id goes wherever the old one is held: target, current and next, the chain, the layers,
  // the records and the waiting events. Playback continues without a reset and the queue keeps its
  // times.
  for (uint32_t& uiID : m_kChainIDs) fnRekey(uiID);
  for (uint32_t& uiID : m_kExtraSequences) fnRekey(uiID);
  for (CallbackRecord* pkRecord : m_kCallbacks) {
    if (pkRecord) fnRekey(pkRecord->m_eSequenceID);
  }
  for (PendingEvent& kEvent : m_kEventQueue) fnRekey(kEvent.m_uiSequenceID);
  auto kFound = m_kSequenceMap.find(uiOldID);
  if (kFound != m_kSequenceMap.end()) {
    // The counted pointer holds the sequence while its map entry is erased and made again under
    // the new id.
    NiPointer<NiControllerSequence> spSequence = kFound->second;
    m_kSequenceMap.erase(kFound);
    m_kSequenceMap[uiNewID] = spSequence;
  }
  return eRC;
}

NiControllerSequence* NiActorManager::GetSequence(uint32_t uiSequenceID) { return FindSequence(uiSequenceID); }

NiControllerSequence* NiActorManager::FindSequence(uint32_t uiSequenceID) const {
  auto kFound = m_kSequenceMap.find(uiSequenceID);
  return kFound == m_kSequenceMap.end() ? nullptr : static_cast<NiControllerSequence*>(kFound->second);
}

uint32_t NiActorManager::FindSequenceID(const char* pcName) const {
  for (const auto& kEntry : m_kSequenceMap) {
    // Ids mapped to nothing, as Clone can leave them, have no name to compare. The comparison is
    // exact, including case, and the first match in map order is returned.
    if (!kEntry.second) continue;
    const char* pcSequence = kEntry.second->GetName();
    if (pcName && pcSequence && std::strcmp(pcName, pcSequence) == 0) return kEntry.first;
  }
  return INVALID_SEQUENCE_ID;
}

// Only notes the wish; Update acts on it once no transition is running. INVALID_SEQUENCE_ID is
// allowed and asks for the current sequence to stop. An id without a sequence is refused and the
// former target stays.
bool NiActorManager::SetTargetAnimation(uint32_t uiSequenceID) {
  if (uiSequenceID == m_eTargetID) return true;
  if (uiSequenceID != INVALID_SEQUENCE_ID && !FindSequence(uiSequenceID)) return false;
  m_eTargetID = uiSequenceID;
  m_bRebuildEvents = true;
  return true;
}

void NiActorManager::Reset() {
  // Stops the layered sequences along with the current one, which is why their list is emptied
  // below. The sequence map and the callback records are kept.
  if (m_spControllerManager) m_spControllerManager->DeactivateAll(0.0f);
  m_eTargetID = m_eCurID = m_eNextID = INVALID_SEQUENCE_ID;
  m_pkCurSequence = m_pkNextSequence = nullptr;
  m_fTime = m_fTransEndTime = m_fTransStartFrame = m_fNextChainTime = INVALID_TIME;
  // Unlike the other times this one is set far ahead, so a test whether the start has been reached
  // fails without a separate check for no transition.
  m_fTransStartTime = MAX_TIME;
  m_eTransitionState = NO_TRANSITION;
  m_bDeferredBlend = false;
  m_bChainActive = false;
  m_kTargetKey = NiFixedString();
  m_kChainIDs.clear();
  m_kChainDurations.clear();
  m_kExtraSequences.clear();
  m_kEventQueue.clear();
  m_fNextEventTime = MAX_TIME;
  m_bRebuildEvents = false;
}

bool NiActorManager::RegisterCallback(EventType eType, uint32_t uiSequenceID, const NiFixedString& kKey,
                                      void* pvValue) {
  // Text keys and the types from SOUND_EVENT on are found by a key and are refused without one.
  // The rest get a null matcher. Each keyed call here makes a new matcher, so two registrations of
  // one key stand side by side, while a second unkeyed one replaces the first.
  const bool bKeyed = eType == TEXT_KEY_EVENT || eType >= SOUND_EVENT;
  if (eType > FADE_OUT_EFFECT_EVENT || (bKeyed && !kKey.Exists())) return false;
  NiPointer<NiTextKeyMatch> spMatch = bKeyed ? new NiTextKeyMatch(kKey) : nullptr;
  return RegisterCallback(eType, uiSequenceID, spMatch, pvValue);
}

bool NiActorManager::RegisterCallback(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch,
                                      void* pvValue) {
  if (eType > FADE_OUT_EFFECT_EVENT) return false;
  for (size_t i = 0; i < m_kCallbacks.size(); ++i) {
    const CallbackRecord* pkOld = m_kCallbacks[i];
    if (pkOld && pkOld->m_eEventType == eType && pkOld->m_eSequenceID == uiSequenceID && pkOld->m_spMatch == pkMatch) {
      // The old record goes before the new one is added, so a registration with the same type, id
      // and matcher leaves one record, with the latest value.
      RemoveCallbackRecord(i);
      break;
    }
  }
  AddCallbackRecord(new CallbackRecord(eType, uiSequenceID, pkMatch, pvValue));
  m_bRebuildEvents = true;
  return true;
}

void NiActorManager::AddCallbackRecord(CallbackRecord* pkRecord) {
  // The first empty slot is used again, so after a removal the order of the slots is no longer the
  // order of registration.
  auto kFree = std::find(m_kCallbacks.begin(), m_kCallbacks.end(), nullptr);
  if (kFree != m_kCallbacks.end()) {
    *kFree = pkRecord;
    return;
  }
  // Room grows in steps of three: 3, 6, 9 and so on, instead of by the vector's own rule.
  if (m_kCallbacks.size() == m_kCallbacks.capacity()) m_kCallbacks.reserve(m_kCallbacks.size() + CALLBACK_GROWTH);
  m_kCallbacks.push_back(pkRecord);
}

// The slot stays, empty, for a later registration.
void NiActorManager::RemoveCallbackRecord(size_t stSlot) {
  const CallbackRecord* pkGone = m_kCallbacks[stSlot];
  // Waiting events of the record are taken out first, so a callback is not delivered after its
  // removal. The next event time is then read from what is left; if the removed event was the
  // earliest, the old time would be wrong.
  m_kEventQueue.erase(std::remove_if(m_kEventQueue.begin(), m_kEventQueue.end(),
                                     [pkGone](const PendingEvent& kEvent) { return kEvent.m_spRecord == pkGone; }),
                      m_kEventQueue.end());
  m_fNextEventTime = m_kEventQueue.empty() ? MAX_TIME : m_kEventQueue.front().m_fTime;
  m_kCallbacks[stSlot] = nullptr;
}

bool NiActorManager::RegisterEventCallback(EventType eType, const NiFixedString& kKey, uint32_t uiSequenceID,
                                           void* pvValue) {
  if (eType < SOUND_EVENT || eType > FADE_OUT_EFFECT_EVENT || !m_spKFMTool) return false;
  return RegisterCallback(eType, uiSequenceID, kKey, pvValue);
}

void NiActorManager::UnregisterCallback(EventType eType, uint32_t uiSequenceID, const NiFixedString& kKey) {
  // A record without a matcher fits whatever key is given. The search ends at the first fit, so
  // one call removes at most one record.
  for (size_t i = 0; i < m_kCallbacks.size(); ++i) {
    const CallbackRecord* pkRecord = m_kCallbacks[i];
    if (pkRecord && pkRecord->m_eEventType == eType && pkRecord->m_eSequenceID == uiSequenceID &&
        (!pkRecord->m_spMatch || pkRecord->m_spMatch->IsKeyMatch(kKey))) {
      RemoveCallbackRecord(i);
      return;
    }
  }
}

void NiActorManager::UnregisterCallback(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch) {
  for (size_t i = 0; i < m_kCallbacks.size(); ++i) {
    const CallbackRecord* pkRecord = m_kCallbacks[i];
    if (pkRecord && pkRecord->m_eEventType == eType && pkRecord->m_eSequenceID == uiSequenceID &&
        pkRecord->m_spMatch == pkMatch) {
      RemoveCallbackRecord(i);
      return;
    }
  }
}

float NiActorManager::GetNextEventTime(EventType eType, uint32_t uiSequenceID, NiTextKeyMatch* pkMatch) const {
  if (eType > FADE_OUT_EFFECT_EVENT) return INVALID_TIME;
  // Worked out from the present state and not read from the queue, so it answers for events
  // without a registration too.
  return PredictEvent(eType, pkMatch, uiSequenceID);
}

float NiActorManager::GetNextKeyEventTime(uint32_t uiSequenceID, const NiFixedString& kKey) const {
  NiPointer<NiTextKeyMatch> spMatch = new NiTextKeyMatch(kKey);
  return GetNextEventTime(TEXT_KEY_EVENT, uiSequenceID, spMatch);
}

void NiActorManager::Deliver(EventType eType, uint32_t uiSequenceID, const NiFixedString& kKey,
                             NiTextKeyMatch* pkMatch, float fEventTime, void* pvValue) {
  // The two receivers get different events. This one gets everything but text keys; the callback
  // object below gets the four kinds it has methods for, and other types end in the default case.
  // Both the present time and the time the event was due are passed, as delivery can come late.
  if (m_pkCallbackAVObject && eType != TEXT_KEY_EVENT) {
    m_pkCallbackAVObject->AnimationEvent(this, eType, uiSequenceID, m_fTime, fEventTime, pvValue);
  }
  if (!m_pkCallbackObject) return;
  switch (eType) {
    case ANIM_ACTIVATED:
      m_pkCallbackObject->AnimActivated(this, uiSequenceID, m_fTime, fEventTime);
      break;
    case ANIM_DEACTIVATED:
      m_pkCallbackObject->AnimDeactivated(this, uiSequenceID, m_fTime, fEventTime);
      break;
    case TEXT_KEY_EVENT:
      m_pkCallbackObject->TextKeyEvent(this, uiSequenceID, kKey, pkMatch, m_fTime, fEventTime);
      break;
    case END_OF_SEQUENCE:
      m_pkCallbackObject->EndOfSequence(this, uiSequenceID, m_fTime, fEventTime);
      break;
    default:
      break;
  }
}

void NiActorManager::FireCallbacks(EventType eType, uint32_t uiSequenceID) {
  // A callback may register or unregister: walk a copy of the records.
  const std::vector<NiPointer<CallbackRecord>> kRecords = m_kCallbacks;
  for (const CallbackRecord* pkRecord : kRecords) {
    if (!pkRecord || pkRecord->m_eEventType != eType ||
        (pkRecord->m_eSequenceID != uiSequenceID && pkRecord->m_eSequenceID != ANY_SEQUENCE_ID)) {
      continue;
    }
    // These events happen now and bypass the queue, so the present time serves as the event time
    // as well.
    Deliver(eType, uiSequenceID, NiFixedString(), pkRecord->m_spMatch, m_fTime, pkRecord->m_pvValue);
  }
}

void NiActorManager::DeliverDueEvents() {
  bool bDelivered = false;
  // Without a receiver the entries stay in the queue. The front is read anew in each round because
  // a handler may register, unregister or clear while events are being delivered.
  while ((m_pkCallbackObject || m_pkCallbackAVObject) && !m_kEventQueue.empty() &&
         m_kEventQueue.front().m_fTime <= m_fTime) {
    // Copied and taken out before the delivery: a handler that changes the queue cannot pull the
    // entry away, and the copy keeps the record alive even if it is unregistered meanwhile.
    const PendingEvent kEvent = m_kEventQueue.front();
    m_kEventQueue.erase(m_kEventQueue.begin());
    const CallbackRecord& kRecord = *kEvent.m_spRecord;
    Deliver(kRecord.m_eEventType, kEvent.m_uiSequenceID, kEvent.m_kKeyText, kRecord.m_spMatch, kEvent.m_fTime,
            kRecord.m_pvValue);
    bDelivered = true;
  }
  // A delivered entry is used up. The next occurrence, such as the same key in the following loop,
  // comes in with the rebuild.
  if (bDelivered) m_bRebuildEvents = true;
}

// The sequence playing now, and layered sequences while they play.
float NiActorManager::PredictEvent(EventType eType, NiTextKeyMatch* pkMatch, uint32_t uiSequenceID) const {
  NiControllerSequence* pkSequence = FindSequence(uiSequenceID);
  if (!pkSequence) return INVALID_TIME;
  // The end of a sequence is found as the end text key, so the caller's matcher is replaced by one
  // for that key. spEnd holds it until the prediction is done.
  NiPointer<NiTextKeyMatch> spEnd = eType == END_OF_SEQUENCE ? new NiTextKeyMatch(NiAnimationEndKeyName()) : nullptr;
  if (spEnd) pkMatch = spEnd;
  if (uiSequenceID == m_eCurID) return PredictCurrentEvent(eType, pkMatch);
  if (IsExtraSequence(uiSequenceID)) return PredictExtraEvent(eType, pkMatch, pkSequence);
  return PredictMemberEvent(eType, pkMatch, uiSequenceID);
}

// Foretells events of a sequence that is not playing yet. It walks from the next sequence through
// the remaining steps of an active chain, adding up when each is fully in and when it is left,
// until it comes to the id asked for. INVALID_TIME is given when the way there cannot be timed.
float NiActorManager::PredictMemberEvent(EventType eType, NiTextKeyMatch* pkMatch, uint32_t uiSequenceID) const {
  const NiKFMTool::Transition* pkIn = m_spKFMTool ? m_spKFMTool->GetTransition(m_eCurID, m_eNextID) : nullptr;
  if (!pkIn || !m_pkCurSequence || !m_pkNextSequence) return INVALID_TIME;
  std::vector<uint32_t> kMembers{m_eNextID};
  std::vector<float> kDurations{-1.0f};
  // The chain is used if its front is the sequence now being entered; otherwise the next sequence
  // is the single step looked at.
  if (m_bChainActive && !m_kChainIDs.empty() && m_kChainIDs.front() == m_eNextID) {
    kMembers.assign(m_kChainIDs.begin(), m_kChainIDs.end());
    kDurations.assign(m_kChainDurations.begin(), m_kChainDurations.end());
  }
  const float fReference = m_fTransStartFrame == INVALID_TIME ? 0.0f : m_fTransStartFrame;
  TransitionTiming kInTiming;
  if (!GetTransitionTiming(m_pkCurSequence, m_pkNextSequence, *pkIn, fReference, fReference, kInTiming)) {
    return INVALID_TIME;
  }
  float fActivation = m_fTransEndTime;
  float fLeaveBase = m_fTransStartTime;
  for (size_t i = 0; i < kMembers.size(); ++i) {
    NiControllerSequence* pkMember = FindSequence(kMembers[i]);
    if (!pkMember) return INVALID_TIME;
    const bool bLast = i + 1 == kMembers.size();
    const float fStart = kInTiming.m_fDestFrame;
    const float fSpan = pkMember->GetEndKeyTime() - pkMember->GetBeginKeyTime();
    float fLeave = 0.0f;
    if (!m_kChainIDs.empty()) {
      // The key time at which a step is left. A duration of -1 means a full pass; otherwise a
      // start at 0.5, a duration of 2 and a frequency of 1.5 give 0.5 + 2 * 1.5 = 3.5.
      fLeave = kDurations[i] == -1.0f ? fSpan : fStart + kDurations[i] * pkMember->GetFrequency();
    }
    const NiKFMTool::Transition* pkOut = bLast ? nullptr : m_spKFMTool->GetTransition(kMembers[i], kMembers[i + 1]);
    TransitionTiming kOutTiming;
    const bool bTimedOut =
        pkOut && GetTransitionTiming(pkMember, FindSequence(kMembers[i + 1]), *pkOut, fStart, fLeave, kOutTiming);
    // With the previous step left at 10, a transition into this one of 0.3, a start frame of 0 and
    // a source end of 2, this step is left at 10 + 0.3 + 2 = 12.3.
    const float fDeactivation = fLeaveBase + pkIn->m_fDuration + (kOutTiming.m_fSourceEndTime - fStart);
    if (kMembers[i] == uiSequenceID) {
      if (eType == ANIM_ACTIVATED) return fActivation;
      if (eType == ANIM_DEACTIVATED) return bTimedOut ? fDeactivation : INVALID_TIME;
      const float fKey = pkMember->GetKeyTimeAt(pkMatch);
      // A step that is not the last is left at fLeave, so a key behind that point will not be
      // reached.
      if (fKey == INVALID_TIME || (!bLast && fKey > fLeave)) return INVALID_TIME;
      // A key before the start frame comes up in the next pass. With a span of 4, a start at 3 and
      // a key at 1, it lies 1 - 3 + 4 = 2 ahead.
      const float fAhead = fKey < fStart ? fKey - fStart + fSpan : fKey - fStart;
      return fActivation + DivideByFrequency(fAhead, pkMember);
    }
    if (!bTimedOut) return INVALID_TIME;
    // Moves on to the following step: the transition out of this one becomes the transition into
    // the next.
    fActivation += kOutTiming.m_fDuration;
    fLeaveBase = fDeactivation;
    pkIn = pkOut;
    kInTiming = kOutTiming;
  }
  return INVALID_TIME;
}

// Works out, without starting anything, at which key time the source is left, how long it takes
// from the reference to the end of the transition, and at which frame the destination then stands.
// It returns false for a missing sequence or an unknown transition type.
bool NiActorManager::GetTransitionTiming(NiControllerSequence* pkSource, NiControllerSequence* pkDest,
                                         const NiKFMTool::Transition& kTransition, float fReference,
                                         float fSourceTime, TransitionTiming& kTiming) {
  kTiming = TransitionTiming();
  if (!pkSource || !pkDest) return false;
  kTiming.m_fSourceEndTime = fSourceTime;
  // Key time is divided by the frequency, the transition's own duration is not: from 1 to 3 at
  // frequency 2, followed by a transition of 0.5, makes 2 / 2 + 0.5 = 1.5.
  kTiming.m_fDuration = DivideByFrequency(fSourceTime - fReference, pkSource) + kTransition.m_fDuration;
  const float fDestSpan = KeySpan(pkDest);
  switch (kTransition.m_eType) {
    case NiKFMTool::TYPE_BLEND: {
      const auto& kPairs = kTransition.m_kTextKeyPairs;
      if (!kPairs.empty() && kPairs.front().m_kStartKey.Exists()) {
        TimeBlendWithPairs(pkSource, pkDest, kTransition, fReference, fSourceTime, kTiming);
        return true;
      }
      // A first pair without a start key starts at once at its target key.
      const bool bTargetKey = !kPairs.empty() && kPairs.front().m_kTargetKey.Exists();
      kTiming.m_fDestFrame =
          pkDest->GetKeyTimeAt(bTargetKey ? kPairs.front().m_kTargetKey : NiAnimationStartKeyName());
      return true;
    }
    case NiKFMTool::TYPE_MORPH: {
      const float fFrame = pkDest->FindMorphFrame(pkSource, DivideByFrequency(fSourceTime, pkSource));
      const float fAdvance = kTransition.m_fDuration == -1.0f ? fDestSpan - fReference
                                                              : kTransition.m_fDuration * pkDest->GetFrequency();
      float fDest = fFrame + fAdvance;
      if (fDest > pkDest->GetEndKeyTime() && fDestSpan > 0.0f) {
        // Takes off as many whole passes as bring the frame back to the end or below it. With keys
        // from 0 to 4 and a frame of 9, (9 - 4) / 4 rounds up to 2 passes, leaving 1.
        fDest -= std::ceil((fDest - pkDest->GetEndKeyTime()) / fDestSpan) * fDestSpan;
      }
      kTiming.m_fDestFrame = fDest;
      return true;
    }
    case NiKFMTool::TYPE_CROSSFADE: {
      const float fAdvance = kTransition.m_fDuration * pkDest->GetFrequency();
      // Within one pass the advance is the frame itself. Past it a clamping sequence rests at its
      // span, and others wrap: with a span of 4, an advance of 9 gives 9 - 2 * 4 = 1. An exact
      // multiple such as 8 gives 4 and not 0, because one pass is subtracted less.
      if (fAdvance <= fDestSpan || fDestSpan <= 0.0f) {
        kTiming.m_fDestFrame = fAdvance;
      } else if (pkDest->GetCycleType() == NiControllerSequence::CLAMP) {
        kTiming.m_fDestFrame = fDestSpan;
      } else {
        kTiming.m_fDestFrame = fAdvance - (std::ceil(fAdvance / fDestSpan) - 1.0f) * fDestSpan;
      }
      return true;
    }
    case NiKFMTool::TYPE_CHAIN:
      // A chain has no timing of its own, since its steps are timed one by one. The values set
      // above are dropped, but the result is still true.
      kTiming = TransitionTiming();
      return true;
    default:
      return false;
  }
}

// The pair whose start key the source reaches first wins (the earlier pair
// on ties); a clamping source past its end reaches none.
void NiActorManager::TimeBlendWithPairs(NiControllerSequence* pkSource, NiControllerSequence* pkDest,
                                        const NiKFMTool::Transition& kTransition, float fReference,
                                        float fSourceTime, TransitionTiming& kTiming) {
  const float fSpan = KeySpan(pkSource);
  float fWrapped = fSourceTime;
  bool bReachable = true;
  if (fSourceTime > pkSource->GetEndKeyTime()) {
    bReachable = pkSource->GetCycleType() != NiControllerSequence::CLAMP;
    // Brings a looping source back into its first pass: a time of 9 with a span of 4 becomes 1.
    // The key distances below are measured from there.
    if (fSpan > 0.0f) fWrapped = fSourceTime - std::floor(fSourceTime / fSpan) * fSpan;
  }
  const NiKFMTool::TextKeyPair* pkChosen = nullptr;
  float fBest = 0.0f;
  for (const NiKFMTool::TextKeyPair& kPair : kTransition.m_kTextKeyPairs) {
    const float fKey = pkSource->GetKeyTimeAt(kPair.m_kStartKey);
    if (!bReachable || fKey == INVALID_TIME) continue;
    float fDistance = fKey - fWrapped;
    // A key already passed comes round again one span later: key 0.5 seen from 1 with a span of 4
    // is 3.5 away.
    if (fDistance < 0.0f) fDistance += fSpan;
    if (!pkChosen || fDistance < fBest) {
      pkChosen = &kPair;
      fBest = fDistance;
    }
  }
  float fStart = fSourceTime;
  if (pkChosen) {
    // Adds the wait to the unwrapped time, so the duration below covers the passes already played
    // as well as the wait for the key.
    fStart += fBest;
    kTiming.m_fSourceEndTime = pkSource->GetKeyTimeAt(pkChosen->m_kStartKey);
    kTiming.m_fDestFrame = pkDest->GetKeyTimeAt(pkChosen->m_kTargetKey.Exists() ? pkChosen->m_kTargetKey
                                                                                : NiAnimationStartKeyName());
  } else {
    // No start key can be reached: the source counts as left at its end and the destination begins
    // at its first key, with no wait added to the duration.
    kTiming.m_fSourceEndTime = pkSource->GetEndKeyTime();
    kTiming.m_fDestFrame = pkDest->GetBeginKeyTime();
  }
  kTiming.m_fDuration = DivideByFrequency(fStart - fReference, pkSource) + kTransition.m_fDuration;
}

// Its keys until a waiting transition starts, and its end of play at that
// start.
float NiActorManager::PredictCurrentEvent(EventType eType, NiTextKeyMatch* pkMatch) const {
  const bool bLeaving = m_eNextID != INVALID_SEQUENCE_ID;
  if (eType == ANIM_DEACTIVATED) return bLeaving && m_fTransStartTime >= m_fTime ? m_fTransStartTime : INVALID_TIME;
  if (eType == ANIM_ACTIVATED) return INVALID_TIME;
  // The search can return a time that has gone by, or one after the waiting transition has begun;
  // neither will be played as the current sequence's key.
  const float fTime = m_pkCurSequence->GetNextKeyTime(pkMatch, m_fTime);
  if (fTime == INVALID_TIME || fTime < m_fTime || (bLeaving && fTime > m_fTransStartTime)) return INVALID_TIME;
  if (fTime == m_fTime) {
    // Asking for the key time must not change the key the matcher reports.
    const NiFixedString kMatched = pkMatch->GetLastMatch();
    // A key due at this very moment still counts, except at the end of the sequence, where it is
    // taken as over.
    const bool bAtEnd = m_pkCurSequence->GetKeyTimeAt(kMatched) == m_pkCurSequence->GetEndKeyTime();
    if (bAtEnd) return INVALID_TIME;
  }
  return fTime;
}

// Activation at the end of its ease-in, deactivation at the end of its
// ease-out, and no keys after that.
float NiActorManager::PredictExtraEvent(EventType eType, NiTextKeyMatch* pkMatch,
                                        NiControllerSequence* pkSequence) const {
  const NiControllerSequence::AnimState eState = pkSequence->GetState();
  // A layer that has stopped has no events ahead; it is taken off the list at the next rebuild.
  if (eState == NiControllerSequence::INACTIVE) return INVALID_TIME;
  const float fEaseEnd = pkSequence->GetEaseEndTime();
  const bool bEasingOut = eState == NiControllerSequence::EASEOUT;
  if (eType == ANIM_ACTIVATED) {
    return eState == NiControllerSequence::EASEIN && fEaseEnd > m_fTime ? fEaseEnd : INVALID_TIME;
  }
  // Only ahead: the sequence's state changes with the controller manager's
  // update, after this one delivered the event.
  if (eType == ANIM_DEACTIVATED) return bEasingOut && fEaseEnd > m_fTime ? fEaseEnd : INVALID_TIME;
  const float fTime = pkSequence->GetNextKeyTime(pkMatch, m_fTime);
  if (fTime == INVALID_TIME || fTime < m_fTime || (bEasingOut && fTime > fEaseEnd)) return INVALID_TIME;
  return fTime;
}

bool NiActorManager::IsExtraSequence(uint32_t uiSequenceID) const {
  return std::find(m_kExtraSequences.begin(), m_kExtraSequences.end(), uiSequenceID) != m_kExtraSequences.end();
}

void NiActorManager::RebuildEvents() {
  m_bRebuildEvents = false;
  for (size_t i = 0; i < m_kExtraSequences.size();) {
    NiControllerSequence* pkExtra = FindSequence(m_kExtraSequences[i]);
    if (pkExtra && pkExtra->GetState() != NiControllerSequence::INACTIVE) {
      ++i;
      continue;
    }
    // The last id fills the gap, so the index must not move on: the id now in this slot has yet to
    // be looked at. The order of the layers is not kept.
    m_kExtraSequences[i] = m_kExtraSequences.back();
    m_kExtraSequences.pop_back();
  }
  m_kEventQueue.clear();
  for (CallbackRecord* pkRecord : m_kCallbacks) {
    if (!pkRecord) continue;
    std::vector<uint32_t> kIDs;
    // A registration for any sequence is predicted once per id in the map, so a single record can
    // have several entries in the queue.
    if (pkRecord->m_eSequenceID == ANY_SEQUENCE_ID) {
      for (const auto& kEntry : m_kSequenceMap) kIDs.push_back(kEntry.first);
    } else {
      kIDs.push_back(pkRecord->m_eSequenceID);
    }
    NiTextKeyMatch* pkMatch = pkRecord->m_spMatch;
    for (uint32_t uiID : kIDs) {
      const float fTime = PredictEvent(pkRecord->m_eEventType, pkMatch, uiID);
      if (fTime == INVALID_TIME) continue;
      // Inserting before the first later entry keeps the queue sorted, as delivery expects of its
      // front. Events due at the same time stay in the order they were predicted.
      auto kPos = std::find_if(m_kEventQueue.begin(), m_kEventQueue.end(),
                               [fTime](const PendingEvent& kEvent) { return kEvent.m_fTime > fTime; });
      // The matcher remembers just its last match, so the key text is stored now, before the same
      // matcher is used for the next id.
      m_kEventQueue.insert(kPos, {fTime, uiID, pkRecord, pkMatch ? pkMatch->GetLastMatch() : NiFixedString()});
    }
  }
  m_fNextEventTime = m_kEventQueue.empty() ? MAX_TIME : m_kEventQueue.front().m_fTime;
}

bool NiActorManager::ActivateSequence(uint32_t uiSequenceID, int8_t cPriority, bool bStartOver, float fWeight,
                                      float fEaseInTime, uint32_t uiSyncID) {
  NiControllerSequence* pkSequence = GetSequence(uiSequenceID);
  NiControllerSequence* pkSync = uiSyncID == INVALID_SEQUENCE_ID ? nullptr : GetSequence(uiSyncID);
  // A sync id that is given but unknown is a failure; the sequence is not started unsynchronised
  // instead.
  if (!pkSequence || (uiSyncID != INVALID_SEQUENCE_ID && !pkSync)) return false;
  // Brings the sequence to the present before its state changes, so the ease-in counts from now.
  // Before the first Update there is no time to bring it to.
  if (m_fTime != INVALID_TIME) pkSequence->Update(m_fTime, false);
  if (!pkSequence->Activate(cPriority, bStartOver, fWeight, fEaseInTime, pkSync, false)) return false;
  m_bRebuildEvents = true;
  if (m_fTime != INVALID_TIME) pkSequence->Update(m_fTime, false);
  if (!IsExtraSequence(uiSequenceID)) m_kExtraSequences.push_back(uiSequenceID);
  // Without an ease-in there is no end of easing ahead for PredictExtraEvent to find, so the
  // callback is fired here. With one it comes through the queue.
  if (fEaseInTime == 0.0f) FireCallbacks(ANIM_ACTIVATED, uiSequenceID);
  return true;
}

bool NiActorManager::DeactivateSequence(uint32_t uiSequenceID, float fEaseOutTime) {
  NiControllerSequence* pkSequence = GetSequence(uiSequenceID);
  // A sequence in the middle of easing in or out is left to finish; the call returns false and
  // changes nothing.
  if (!pkSequence || pkSequence->GetState() == NiControllerSequence::EASEIN ||
      pkSequence->GetState() == NiControllerSequence::EASEOUT) {
    return false;
  }
  if (m_fTime != INVALID_TIME) pkSequence->Update(m_fTime, false);
  if (!pkSequence->Deactivate(fEaseOutTime, false)) return false;
  m_bRebuildEvents = true;
  if (m_fTime != INVALID_TIME) pkSequence->Update(m_fTime, false);
  // An immediate stop leaves no easing end to predict, so the id leaves the layers and the
  // callback is fired here. With an ease-out the id stays listed until a rebuild finds the
  // sequence inactive.
  if (fEaseOutTime == 0.0f) {
    auto kFound = std::find(m_kExtraSequences.begin(), m_kExtraSequences.end(), uiSequenceID);
    if (kFound != m_kExtraSequences.end()) {
      *kFound = m_kExtraSequences.back();
      m_kExtraSequences.pop_back();
    }
    FireCallbacks(ANIM_DEACTIVATED, uiSequenceID);
  }
  return true;
}

// Gives the id to play now, or false while a chain is waiting in one of its steps. For a chain B
// for 2 seconds, then C: once B is current it is taken off and the wait set; after 2 seconds C is
// wanted; once C is current it is taken off too, the list is empty and the chain ends.
bool NiActorManager::ChooseWantedID(float fTime, uint32_t& uiWantedID) {
  uiWantedID = m_eTargetID;
  if (!m_bChainActive) return true;
  if (m_fNextChainTime == INVALID_TIME) {
    const uint32_t uiTaken = m_kChainIDs.front();
    const float fDuration = m_kChainDurations.front();
    m_kChainIDs.pop_front();
    m_kChainDurations.pop_front();
    // The step just reached was the last one, so there is nothing to wait for and the chain is
    // over.
    if (m_kChainIDs.empty()) {
      m_bChainActive = false;
      uiWantedID = uiTaken;
      return true;
    }
    if (fDuration == -1.0f) {
      NiControllerSequence* pkTaken = FindSequence(uiTaken);
      // A duration of -1 plays to the end key. The wait is cut short by CHAIN_END_LEAD, so the
      // next transition starts before the sequence runs out, and it is never below zero.
      const float fEnd = pkTaken ? pkTaken->GetNextKeyTime(NiAnimationEndKeyName(), fTime) : fTime;
      m_fNextChainTime = fTime + std::max(0.0f, fEnd - fTime - CHAIN_END_LEAD);
    } else {
      m_fNextChainTime = fTime + fDuration;
    }
    return false;
  }
  if (fTime <= m_fNextChainTime) return false;
  // The front is read but stays in the list; it is taken off by the branch above once its
  // transition has finished. The invalid time makes that branch run.
  uiWantedID = m_kChainIDs.front();
  m_fNextChainTime = INVALID_TIME;
  return true;
}

void NiActorManager::Update(float fTime) {
  m_fTime = fTime;
  // Comes before any change of state, so events queued for the old state are still delivered by
  // it.
  DeliverDueEvents();
  if (m_eTransitionState != NO_TRANSITION) {
    // A blend waiting for its start key begins at the first update that reaches the planned time.
    if (m_bDeferredBlend && fTime >= m_fTransStartTime) {
      if (m_eTransitionState == BLENDING) {
        const float fDuration = m_fTransEndTime - m_fTransStartTime;
        m_pkCurSequence->StartBlend(m_pkNextSequence, fDuration, m_kTargetKey.Exists() ? m_kTargetKey : "", 0, 1.0f,
                                    1.0f, nullptr);
        // Moves the transition to the actual start but keeps its length: planned for 10 to 10.5
        // and reached at 10.1, it now runs to 10.6.
        m_fTransStartTime = fTime;
        m_fTransEndTime = fTime + fDuration;
      }
      m_bDeferredBlend = false;
    }
    if (fTime > m_fTransEndTime) {
      m_eCurID = m_eNextID;
      m_pkCurSequence = m_pkNextSequence;
      m_eNextID = INVALID_SEQUENCE_ID;
      m_pkNextSequence = nullptr;
      m_eTransitionState = NO_TRANSITION;
      m_bRebuildEvents = true;
    }
    // Nothing else is started while a transition runs. A target set meanwhile is looked at in the
    // update after the one that finishes it.
    return;
  }
  // Delivery takes entries out without moving this time on, so a time in the past means the queue
  // has to be predicted anew.
  if (m_fNextEventTime < fTime) RebuildEvents();
  uint32_t uiWantedID = INVALID_SEQUENCE_ID;
  if (!ChooseWantedID(fTime, uiWantedID)) return;
  if (uiWantedID == m_eCurID) {
    if (m_bRebuildEvents) RebuildEvents();
    return;
  }
  if (uiWantedID == INVALID_SEQUENCE_ID) {
    // Fired before the id is cleared and the sequence stopped, so a handler still finds the
    // manager in its old state.
    FireCallbacks(ANIM_DEACTIVATED, m_eCurID);
    m_eCurID = INVALID_SEQUENCE_ID;
    if (m_pkCurSequence) m_pkCurSequence->Deactivate(0.0f, false);
    m_pkCurSequence = nullptr;
    return;
  }
  if (m_eCurID == INVALID_SEQUENCE_ID) {
    NiControllerSequence* pkWanted = GetSequence(uiWantedID);
    if (!pkWanted) return;
    // With nothing playing there is no transition to look up: the sequence starts at once, at full
    // weight and without easing.
    pkWanted->Activate(0, true, 1.0f, 0.0f, nullptr, false);
    m_eCurID = uiWantedID;
    m_pkCurSequence = pkWanted;
    FireCallbacks(ANIM_ACTIVATED, uiWantedID);
    // The controller manager is updated before the rebuild, so the new sequence has its time when
    // its keys are asked for. Events due at the very start are then delivered in this same update.
    if (m_spControllerManager) m_spControllerManager->Update(fTime);
    RebuildEvents();
    DeliverDueEvents();
    return;
  }
  // The queue follows new registrations also while no transition leads on.
  if (!StartTransition(uiWantedID, fTime) && m_bRebuildEvents) RebuildEvents();
}

// A transition of the description from the current sequence to the wanted
// one; without one the model stays and tries again next update (false).
bool NiActorManager::StartTransition(uint32_t uiWantedID, float fTime) {
  const NiKFMTool::Transition* pkTransition = m_spKFMTool ? m_spKFMTool->GetTransition(m_eCurID, uiWantedID) : nullptr;
  if (!pkTransition) return false;
  NiControllerSequence* pkDest = GetSequence(uiWantedID);
  if (pkTransition->m_eType == NiKFMTool::TYPE_CHAIN) {
    m_kChainIDs.clear();
    m_kChainDurations.clear();
    for (const NiKFMTool::IntermediateAnim& kStep : pkTransition->m_kIntermediateAnims) {
      m_kChainIDs.push_back(kStep.m_uiSequenceID);
      m_kChainDurations.push_back(kStep.m_fDuration);
    }
    // The wanted sequence itself closes the list, so it has at least one entry and its front can
    // be read even when the description names no steps between. From here on the transition
    // carried out is the one to the first step.
    m_kChainIDs.push_back(uiWantedID);
    m_kChainDurations.push_back(-1.0f);
    uiWantedID = m_kChainIDs.front();
    pkDest = GetSequence(uiWantedID);
    pkTransition = m_spKFMTool->GetTransition(m_eCurID, uiWantedID);
    m_fNextChainTime = INVALID_TIME;
    m_bChainActive = true;
    // A first step the description does not hold: the chain cannot start.
    if (!pkTransition || !pkDest) {
      m_bChainActive = false;
      m_kChainIDs.clear();
      m_kChainDurations.clear();
      return false;
    }
  }
  if (!pkDest) return false;
  m_fTransStartTime = fTime;
  m_kTargetKey = NiFixedString();
  if (pkTransition->m_eType == NiKFMTool::TYPE_BLEND && !pkTransition->m_kTextKeyPairs.empty()) {
    // The current sequence is brought to the present first, because the next key times below are
    // asked of it.
    m_pkCurSequence->Update(fTime, false);
    m_fTransStartTime = MAX_TIME;
    for (const NiKFMTool::TextKeyPair& kPair : pkTransition->m_kTextKeyPairs) {
      if (!kPair.m_kStartKey.Exists()) {
        m_fTransStartTime = fTime;
        m_kTargetKey = kPair.m_kTargetKey;
        break;
      }
      const float fKeyTime = m_pkCurSequence->GetNextKeyTime(kPair.m_kStartKey, fTime);
      // The earliest key ahead wins, and the earlier pair on equal times. At time 10, with keys at
      // 10.8 and 10.3, the blend starts at 10.3 and uses the second pair's target key. A pair
      // without a start key ends the search and starts now.
      if (fKeyTime != INVALID_TIME && fKeyTime >= fTime && fKeyTime < m_fTransStartTime) {
        m_fTransStartTime = fKeyTime;
        m_kTargetKey = kPair.m_kTargetKey;
      }
    }
  }
  m_fTransEndTime = m_fTransStartTime + pkTransition->m_fDuration;
  pkDest->Update(fTime, false);
  m_fTransStartFrame = m_pkCurSequence->GetLastScaledTime();
  switch (pkTransition->m_eType) {
    case NiKFMTool::TYPE_BLEND:
      if (m_fTransStartTime == fTime) {
        m_pkCurSequence->StartBlend(pkDest, pkTransition->m_fDuration, m_kTargetKey.Exists() ? m_kTargetKey : "", 0,
                                    1.0f, 1.0f, nullptr);
      } else {
        // The blend begins later, so the frame is moved ahead by the scaled time until then.
        // PredictMemberEvent takes it as the point at which the source is left.
        m_fTransStartFrame += m_pkCurSequence->ComputeScaledTime(m_fTransStartTime - fTime, false);
        m_bDeferredBlend = true;
      }
      m_eTransitionState = BLENDING;
      break;
    case NiKFMTool::TYPE_MORPH:
      m_spControllerManager->Morph(m_pkCurSequence, pkDest, pkTransition->m_fDuration, 0, 1.0f, 1.0f);
      m_eTransitionState = MORPHING;
      break;
    case NiKFMTool::TYPE_CROSSFADE:
      m_spControllerManager->CrossFade(m_pkCurSequence, pkDest, pkTransition->m_fDuration, 0, true, 1.0f, nullptr);
      m_eTransitionState = CROSSFADING;
      break;
    default:
      break;
  }
  m_eNextID = uiWantedID;
  m_pkNextSequence = pkDest;
  // Done last, because the predictions for the incoming sequence and for the end of the current
  // one read the next id, the next sequence and the transition times set above.
  RebuildEvents();
  return true;
}
