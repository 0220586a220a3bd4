/*
 * Builds animation managers from KFM files and clones them from a kept copy of the model.
 * LoadModelAndSequences stores that copy beside the working root, and CloneEx copies it for each
 * new manager and hands the same source on. A clone starts with an empty sequence map, which
 * GetSequence and SetTargetAnimation fill through LoadOnDemand and AddLoadedSequence. One
 * process-wide switch chooses between this and the base class's loading, cloning and root change.
 */
#include "client/actor/QdActorManager.h"

#include <atomic>
#include <string>
#include <vector>

#include "client/actor/IControllerSequenceSource.h"
#include "client/world/objects/ClientServices.h"
#include "engine/animation/NiBoneLODController.h"
#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiSystemClock.h"

namespace {

// Read afresh at each call, not stored per manager: turning it off later also stops on-demand
// loading in clones already made, whose maps began empty.
std::atomic<bool> g_bUseNewClone{true};

// Clones of the source are named as the source.
constexpr uint32_t kSourceCopyMode = NiCloneContext::COPY_EXACT;

}  // namespace

QdActorManager::QdActorManager(NiKFMTool* pkTool, bool bCumulative) : NiActorManager(pkTool, bCumulative) {}

QdActorManager::~QdActorManager() { m_spSourceNIF = nullptr; }

void QdActorManager::SetUseNewClone(bool bUse) { g_bUseNewClone.store(bUse); }

bool QdActorManager::GetUseNewClone() { return g_bUseNewClone.load(); }

bool QdActorManager::LoadsOnDemand() const { return GetUseNewClone() && m_bOnDemandSequences; }

NiPointer<QdActorManager> QdActorManager::Create(const char* pcKFMPath, bool bCumulative, bool bLoadAll,
                                                 NiNIFStream* pkStream) {
  NiPointer<NiKFMTool> spTool = new NiKFMTool;
  if (pcKFMPath == nullptr || spTool->LoadFile(pcKFMPath) != NiKFMTool::KFM_SUCCESS) return nullptr;
  return Create(spTool, pcKFMPath, bCumulative, bLoadAll, pkStream);
}

NiPointer<QdActorManager> QdActorManager::Create(NiKFMTool* pkTool, const char* pcKFMPath, bool bCumulative,
                                                 bool bLoadAll, NiNIFStream* pkStream) {
  if (pkTool == nullptr || pcKFMPath == nullptr) return nullptr;
  // The base path is the drive and folder of the KFM path.
  std::string kPath = pcKFMPath;
  if (!kPath.empty()) NiPath::UnifySeparators(&kPath[0]);
  // The closing separator is kept: data\wolf\a.kfm gives data\wolf\, while a bare a.kfm gives an
  // empty base path.
  const size_t stSlash = kPath.rfind('\\');
  pkTool->SetBaseKFMPath(stSlash == std::string::npos ? NiFixedString()
                                                      : NiFixedString(kPath.substr(0, stSlash + 1).c_str()));
  NiPointer<QdActorManager> spManager = new QdActorManager(pkTool, bCumulative);
  spManager->m_kKFMFilename = NiFixedString(pcKFMPath);
  // Such a manager has no source NIF yet, so CloneEx returns null until the model is loaded or
  // SetSourceNIF supplies one.
  if (!bLoadAll) return spManager;
  NiNIFStream kOwnStream;
  return spManager->LoadModelAndSequences(pkStream != nullptr ? *pkStream : kOwnStream) ? spManager : nullptr;
}

NiPointer<NiActorManager> QdActorManager::Clone(NiCloneContext* pkContext) const {
  if (!GetUseNewClone()) return NiActorManager::Clone(pkContext);
  const float fStart = NiSystemSeconds();
  NiPointer<QdActorManager> spClone = CloneEx(pkContext);
  const char* pcName = static_cast<const char*>(m_kKFMFilename);
  client::OutputDebug("CloneTime[%s] : %f\n", pcName != nullptr ? pcName : "",
                      static_cast<double>(NiSystemSeconds() - fStart));
  return NiPointer<NiActorManager>(spClone);
}

NiPointer<QdActorManager> QdActorManager::CloneEx(NiCloneContext* pkContext) const {
  if (!m_spSourceNIF) {
    client::AssertLine("QdActorManager::CloneEx", __LINE__, "pkSourceNIF");
    return nullptr;
  }
  NiCloneContext kOwn(kSourceCopyMode, NiObject::GetCloneNameSuffix());
  NiCloneContext& kContext = pkContext != nullptr ? *pkContext : kOwn;
  // A caller's context is switched to exact copying too, and stays so afterwards. The model root
  // is looked up by name in the copy, which fails if cloning alters the names.
  kContext.SetCopyMode(kSourceCopyMode);
  NiPointer<NiAVObject> spRoot = static_cast<NiAVObject*>(m_spSourceNIF->Clone(kContext));
  if (!m_spKFMTool || !m_spKFMTool->GetModelRoot().Exists() || !spRoot) return nullptr;
  NiAVObject* pkModelRoot = spRoot->FindByName(m_spKFMTool->GetModelRoot());
  if (pkModelRoot == nullptr) return nullptr;
  NiPointer<QdActorManager> spClone = new QdActorManager(m_spKFMTool, m_bCumulativeAnimations);
  spClone->m_spNIFRoot = spRoot;
  spClone->m_spControllerManager = new NiControllerManager(pkModelRoot, m_bCumulativeAnimations);
  spClone->m_kKFMFilename = m_kKFMFilename;
  spClone->m_spSourceNIF = m_spSourceNIF;
  // Without this flag the empty sequence map would never be filled, since LoadsOnDemand() needs it
  // as well as the switch.
  spClone->m_bOnDemandSequences = true;
  return spClone;
}

bool QdActorManager::ChangeNIFRoot(NiAVObject* pkRoot) {
  if (!GetUseNewClone()) return NiActorManager::ChangeNIFRoot(pkRoot);
  // These checks, and the search for the model root, come before Reset(), so a refused root leaves
  // the manager's current model and sequences untouched.
  if (pkRoot == nullptr || !m_spKFMTool || !m_spKFMTool->GetModelRoot().Exists()) return false;
  NiAVObject* pkModelRoot = pkRoot->FindByName(m_spKFMTool->GetModelRoot());
  if (pkModelRoot == nullptr) return false;
  // The sequences stay behind: the new root loads its own.
  Reset();
  m_spControllerManager = nullptr;
  m_kSequenceMap.clear();
  m_spControllerManager = new NiControllerManager(pkModelRoot, m_bCumulativeAnimations);
  m_spNIFRoot = pkRoot;
  m_spBoneLOD = FindBoneLOD(pkRoot);
  return true;
}

// Both callers come here only after finding the id absent from the map, so there is no earlier
// sequence to unload and AddLoadedSequence is told not to try.
bool QdActorManager::LoadOnDemand(uint32_t uiSequenceID) {
  IControllerSequenceSource* pkSource = IControllerSequenceSource::GetCurrent();
  if (pkSource == nullptr || !m_spKFMTool) return false;
  NiPointer<NiControllerSequence> spSequence = pkSource->GetSequence(*m_spKFMTool, uiSequenceID);
  return spSequence && AddLoadedSequence(uiSequenceID, spSequence, false);
}

NiControllerSequence* QdActorManager::GetSequence(uint32_t uiSequenceID) {
  auto kFound = m_kSequenceMap.find(uiSequenceID);
  if (kFound != m_kSequenceMap.end()) return kFound->second;
  if (!LoadsOnDemand() || !LoadOnDemand(uiSequenceID)) return nullptr;
  kFound = m_kSequenceMap.find(uiSequenceID);
  return kFound != m_kSequenceMap.end() ? static_cast<NiControllerSequence*>(kFound->second) : nullptr;
}

// Asking for the current target succeeds without rebuilding events. INVALID_SEQUENCE_ID is
// accepted without loading, which clears the target; a sequence that cannot be loaded leaves the
// old target in place.
bool QdActorManager::SetTargetAnimation(uint32_t uiSequenceID) {
  if (uiSequenceID == m_eTargetID) return true;
  if (uiSequenceID != INVALID_SEQUENCE_ID && m_kSequenceMap.count(uiSequenceID) == 0) {
    if (!LoadsOnDemand() || !LoadOnDemand(uiSequenceID)) return false;
  }
  m_eTargetID = uiSequenceID;
  m_bRebuildEvents = true;
  return true;
}

bool QdActorManager::LoadModelAndSequences(NiNIFStream& kStream) {
  if (!GetUseNewClone()) return NiActorManager::LoadModelAndSequences(kStream);
  if (!LoadNIFFile(&kStream, true)) return false;
  NiCloneContext kContext(kSourceCopyMode, NiObject::GetCloneNameSuffix());
  // The source is a separate copy taken straight after loading, so later changes to the working
  // root do not reach the clones made from it.
  m_spSourceNIF = static_cast<NiAVObject*>(m_spNIFRoot->Clone(kContext));
  m_bOnDemandSequences = true;
  return true;
}

void QdActorManager::ReleaseCachedSequences() {
  if (!LoadsOnDemand()) return;
  // The ids are copied out first so that the loop does not walk m_kSequenceMap while
  // UnloadSequence is changing it.
  std::vector<uint32_t> kIds;
  kIds.reserve(m_kSequenceMap.size());
  for (const auto& kEntry : m_kSequenceMap) kIds.push_back(kEntry.first);
  for (uint32_t uiId : kIds) UnloadSequence(uiId);
}

bool QdActorManager::AddLoadedSequence(uint32_t uiSequenceID, NiControllerSequence* pkSequence, bool bUnloadFirst) {
  if (pkSequence == nullptr || !m_spControllerManager) return false;
  if (bUnloadFirst) {
    UnloadSequence(uiSequenceID);
  } else {
    // An id in use is reset before its map entry goes, because erasing may drop a reference to a
    // sequence that is still playing.
    if (IsSequenceInUse(uiSequenceID)) Reset();
    m_kSequenceMap.erase(uiSequenceID);
  }
  // By now the id's former entry is gone, so a refusal here leaves the id without a sequence. The
  // map and the event sets are updated only once the controller manager has accepted the new one.
  if (!m_spControllerManager->AddSequence(pkSequence, NiFixedString(), true)) return false;
  m_kSequenceMap[uiSequenceID] = pkSequence;
  RegisterEventSets(uiSequenceID, pkSequence);
  return true;
}
