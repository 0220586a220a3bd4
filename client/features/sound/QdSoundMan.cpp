/*
 * Turns a request to play an ID or a file into a running clone of a cached source. An ID is looked
 * up in the sound table, zero values are filled from its entry and owners out of range are
 * refused; StartOneShot then prunes the file's live list, clones the template and starts it.
 * Initialize has to succeed before anything plays, and Release takes it all down again. The table
 * and the template cache each have their own mutex, while the live lists are used here without
 * one.
 */
#include "client/features/sound/QdSoundMan.h"

#include <algorithm>

#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "client/app/NiApplication.h"
#include "client/app/QdOption.h"
#include "client/app/QdResourceMonitor.h"
#include "engine/audio/NiAudioListener.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "engine/audio/NiMilesSource.h"
#include "engine/scene/NiNode.h"
#include "engine/system/NiLogger.h"

namespace {

constexpr int32_t kSoundResource = 4;
// Tells the audio system the world's scale: a distance of 393.7 units counts as ten metres.
constexpr float kUnitsPerMetre = 39.37f;
// Instances of one file kept live before the oldest is dropped.
constexpr size_t kMaxLiveInstances = 7;

void LogBeforeInit(const std::string& kName) {
  NiLogger(9, "[QdSoundMan] %s audio source can't loaded, before Init.\n", kName.c_str());
}

}  // namespace

void QdSoundMan::CountResource(const std::string& kName) {
  QdResourceMonitor::Instance().IncreaseResourceCounter(kName, kSoundResource);
}

// Built on the first call; C++ makes that construction happen once even when several threads
// arrive together.
QdSoundMan& QdSoundMan::Instance() {
  static QdSoundMan kInstance;
  return kInstance;
}

bool QdSoundMan::DoWork(const tagWorkerJob& /*kJob*/) { return true; }

// Both flags are set only at the very end, so after a failed start the play methods still refuse
// and Release does not shut down an output that never ran.
bool QdSoundMan::Initialize() {
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  if (pkSystem == nullptr) {
    NiLogger(16, "[ASSERT](%s-%d) pkSS\n", "QdSoundMan::Initialize", __LINE__);
    return false;
  }
  auto* pkMiles = NiDynamicCast<NiMilesAudioSystem>(pkSystem);
  const NiApplication* pkApp = NiApplication::ms_pkApplication;
  if (pkMiles != nullptr) {
    // Handed over before Startup, since the output is opened there; without an application or a
    // main window the handle is null.
    pkMiles->SetWindowHandle(pkApp != nullptr && pkApp->GetAppWindow() != nullptr ? pkApp->GetDeviceWindowReference()
                                                                                  : nullptr);
  }
  if (!pkSystem->Startup("../Miles")) {
    // A failed start takes the window handle back, so the audio system does not hold on to a
    // window it is not using.
    if (pkMiles != nullptr) pkMiles->SetWindowHandle(nullptr);
    NiLogger(8, "couldn't initialize audio system(%s)\n", pkSystem->GetLastError());
    return false;
  }
  pkSystem->SetUnitsPerMeter(kUnitsPerMetre);
  // The option is not limited where it is read: a value of 150 gives 1.5 and is clamped to 1 here.
  m_fBgmVolume = std::clamp(GetOptionVolume("BGM_VOLUME"), 0.0f, 1.0f);
  m_fEffectVolume = std::clamp(GetOptionVolume("EFFECT_VOLUME"), 0.0f, 1.0f);
  m_bStartedOutput = true;
  m_bInitialized = true;
  return true;
}

// Music, emitters and live clones go first, while the audio system still runs, because stopping
// them calls into it. Templates and table follow, and the output is shut down last. UnloadBgSound
// only begins a fade, so StopAllSources is what silences the music.
void QdSoundMan::Release() {
  UnloadBgSound();
  ClearEnvSound();
  m_kLiveSounds.clear();
  {
    // Each mutex is taken in a block of its own, so the two are not held together and no lock
    // order arises between them.
    std::lock_guard<std::mutex> kGuard(m_kCacheLock);
    m_kSourceCache.clear();
  }
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_kTable.clear();
  }
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  // The flag keeps an output that this manager did not start running, and makes a second Release
  // skip the shutdown.
  if (m_bStartedOutput && pkSystem != nullptr) {
    pkSystem->StopAllSources();
    pkSystem->Shutdown();
    if (auto* pkMiles = NiDynamicCast<NiMilesAudioSystem>(pkSystem)) pkMiles->SetWindowHandle(nullptr);
  }
  m_bStartedOutput = false;
  m_bInitialized = false;
  m_bBgSoundLock = false;
  m_fBgmVolume = 1.0f;
  m_fEffectVolume = 1.0f;
}

void QdSoundMan::Record(const Request& kRequest) {
  if (m_kRequestObserver) m_kRequestObserver(kRequest);
}

// Copies the entry out under the lock, so the caller can go on using it after the table has been
// replaced. An unknown ID leaves kEntry as it was.
bool QdSoundMan::FindEntry(const std::string& kID, TableEntry& kEntry) {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  const auto kFound = m_kTable.find(UpperKey(kID));
  if (kFound == m_kTable.end()) return false;
  kEntry = kFound->second;
  return true;
}

NiAudioSource* QdSoundMan::PlayAudioSourceByID(int32_t iKind, const std::string& kID, float fVolume,
                                               float fMinDistance, float fMaxDistance, NiAVObject* pkOwner,
                                               const NiPoint3* pkPosition, int32_t iRepeat) {
  if (!m_bInitialized) {
    LogBeforeInit(kID);
    return nullptr;
  }
  // Counted before the lookup, so IDs missing from the table are counted too.
  CountResource(UpperKey(kID));
  TableEntry kEntry;
  if (!FindEntry(kID, kEntry)) return nullptr;
  // Only an exact 0 asks for the table's volume. A low table value is logged and the play goes on.
  if (fVolume == 0.0f) {
    fVolume = kEntry.volume;
    if (fVolume < 0.1f) NiLogger(9, "sound[ID: %s] volume[%f] Less then 0.1\n", kID.c_str(), fVolume);
  }
  // One zero replaces both distances: a request of 0 and 500 against a table entry of 50 and 300
  // plays with 50 and 300.
  if (fMinDistance == 0.0f || fMaxDistance == 0.0f) {
    fMinDistance = kEntry.minDistance;
    fMaxDistance = kEntry.maxDistance;
    if (fMinDistance < 0.1f) NiLogger(9, "sound[ID: %s] distmin[%f] Less then 0.1\n", kID.c_str(), fMinDistance);
  }
  // Swapped distances are put in order before the range test, which needs the larger one: 300 and
  // 50 become 50 and 300.
  if (fMinDistance > fMaxDistance) std::swap(fMinDistance, fMaxDistance);
  // Has to come after the defaults, as a maximum still at 0 would refuse nearly every owner. A
  // sound without an owner is not tested, even when it has a position. Refused plays do not reach
  // the observer.
  if (pkOwner != nullptr && !IsAudible(pkOwner->GetWorldTranslate(), fMaxDistance)) return nullptr;
  Record({Request::PLAY_ID, iKind, kID, fVolume, fMinDistance, fMaxDistance, iRepeat});
  return StartOneShot(iKind, kEntry.path, fVolume, fMinDistance, fMaxDistance, pkOwner, pkPosition, iRepeat);
}

// No table entry stands behind a path, so the distances are tested and passed on just as the
// caller gave them.
NiAudioSource* QdSoundMan::PlayAudioSource(int32_t iKind, const std::string& kPath, float fVolume,
                                           float fMinDistance, float fMaxDistance, NiAVObject* pkOwner,
                                           const NiPoint3* pkPosition, int32_t iRepeat) {
  if (pkOwner != nullptr && !IsAudible(pkOwner->GetWorldTranslate(), fMaxDistance)) return nullptr;
  if (!m_bInitialized) {
    LogBeforeInit(kPath);
    return nullptr;
  }
  Record({Request::PLAY_FILE, iKind, kPath, fVolume, fMinDistance, fMaxDistance, iRepeat});
  if (kPath.empty()) return nullptr;
  return StartOneShot(iKind, kPath, fVolume, fMinDistance, fMaxDistance, pkOwner, pkPosition, iRepeat);
}

// Returns a plain pointer whose object is kept alive by the live list, and by the owner node if
// there is one. A later play of the same file may prune it, so a caller that keeps the pointer
// should ask IsLivePlaying before using it.
NiAudioSource* QdSoundMan::StartOneShot(int32_t iKind, const std::string& kPath, float fVolume, float fMinDistance,
                                        float fMaxDistance, NiAVObject* pkOwner, const NiPoint3* pkPosition,
                                        int32_t iRepeat) {
  const std::string kKey = UpperKey(kPath);
  // Pruned before the new clone is added, which is what holds the limit: with seven still playing
  // the oldest is stopped, and the new one makes seven again.
  PruneLive(kKey);
  NiPointer<NiAudioSource> spSource = CreateAudioSource(iKind, kPath, fVolume, fMinDistance, fMaxDistance);
  if (!spSource) return nullptr;
  m_kLiveSounds[kKey].push_back(spSource);
  // Only a node can carry the sound. Any other owner serves for the range test alone, and the
  // sound does not follow it.
  if (auto* pkNode = NiDynamicCast<NiNode>(pkOwner)) pkNode->AttachChild(spSource, true);
  // For an attached sound this is an offset from the owner node; otherwise it is a place in the
  // world.
  if (pkPosition != nullptr) spSource->SetTranslate(*pkPosition);
  spSource->SetLoopCount(iRepeat);
  spSource->SetGain(m_fEffectVolume);
  // Brings the world position up to date before Play, so the sound does not start from where the
  // clone was made.
  spSource->Update(0.0f);
  spSource->Play();
  return spSource;
}

// Finished instances go first, and a playing one is given up only if that was not enough: of seven
// with two finished, five remain and none is cut off. Dropping a single one suffices, because each
// play adds just one.
void QdSoundMan::PruneLive(const std::string& kUpperPath) {
  const auto kFound = m_kLiveSounds.find(kUpperPath);
  if (kFound == m_kLiveSounds.end()) return;
  std::list<NiPointer<NiAudioSource>>& kList = kFound->second;
  for (auto it = kList.begin(); it != kList.end();) {
    if ((*it)->GetStatus() == NiAudioSource::DONE) {
      StopInstance(**it);
      it = kList.erase(it);
    } else {
      ++it;
    }
  }
  if (kList.size() >= kMaxLiveInstances) {
    // New instances are added at the back, so the front is the oldest.
    StopInstance(*kList.front());
    kList.pop_front();
  }
  if (kList.empty()) m_kLiveSounds.erase(kFound);
}

void QdSoundMan::StopInstance(NiAudioSource& kSource) {
  // Detaching gives up the parent's reference; this one keeps the source alive until Stop has run.
  NiPointer<NiAudioSource> spKeep = &kSource;
  if (NiNode* pkParent = kSource.GetParent()) pkParent->DetachChild(&kSource);
  kSource.Stop();
}

// Expects an upper-cased path and an existing audio system, which both callers check first. The
// lock is not held while the file loads, so two threads may load the same file; the first to
// insert wins, and the other drops its own source and returns the cached one.
NiPointer<NiAudioSource> QdSoundMan::CachedTemplate(int32_t iKind, const std::string& kUpperPath, float fVolume,
                                                    float fMinDistance, float fMaxDistance) {
  {
    std::lock_guard<std::mutex> kGuard(m_kCacheLock);
    const auto kFound = m_kSourceCache.find(kUpperPath);
    if (kFound != m_kSourceCache.end()) return kFound->second;
  }
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  NiPointer<NiAudioSource> spTemplate = pkSystem->CreateSource(iKind);
  if (!spTemplate) return nullptr;
  // Decoded once, whatever the kind: only folder music streams.
  spTemplate->SetFilename(kUpperPath.c_str());
  // A failed load is not cached, so the next request tries the file again.
  if (!spTemplate->Load()) return nullptr;
  ApplyRange(*spTemplate, iKind, fVolume, fMinDistance, fMaxDistance);
  std::lock_guard<std::mutex> kGuard(m_kCacheLock);
  const auto kInserted = m_kSourceCache.emplace(kUpperPath, spTemplate);
  if (!kInserted.second) NiLogger(9, "[QdSoundMan] %s sound inserted already\n", kUpperPath.c_str());
  return kInserted.first->second;
}

// Only 3D sources get a distance range and the effect volume; other kinds follow the music volume
// and loop endlessly. A 3D volume of 0.8 at an effect volume of 0.5 gives a gain of 0.4.
void QdSoundMan::ApplyRange(NiAudioSource& kSource, int32_t iKind, float fVolume, float fMinDistance,
                            float fMaxDistance) const {
  if (iKind == KIND_3D) {
    kSource.SetGain(fVolume * m_fEffectVolume);
    kSource.SetDistanceRange(fMinDistance, fMaxDistance);
  } else {
    kSource.SetGain(fVolume * m_fBgmVolume);
    kSource.SetLoopCount(0);
  }
}

NiPointer<NiAudioSource> QdSoundMan::CreateAudioSource(int32_t iKind, const std::string& kPath, float fVolume,
                                                       float fMinDistance, float fMaxDistance) {
  if (kPath.empty()) return nullptr;
  if (!m_bInitialized) {
    LogBeforeInit(kPath);
    return nullptr;
  }
  if (NiAudioSystem::GetAudioSystem() == nullptr) return nullptr;
  const std::string kKey = UpperKey(kPath);
  CountResource(kKey);
  NiPointer<NiAudioSource> spTemplate = CachedTemplate(iKind, kKey, fVolume, fMinDistance, fMaxDistance);
  if (!spTemplate) return nullptr;
  NiPointer<NiAudioSource> spClone = NiDynamicCast<NiAudioSource>(spTemplate->Clone());
  if (!spClone) return nullptr;
  if (fVolume == 0.0f) fVolume = spTemplate->GetGain();
  // A zero distance takes both values from the template, which carries the range given when the
  // file was first loaded.
  if (fMinDistance == 0.0f || fMaxDistance == 0.0f) spTemplate->GetDistanceRange(fMinDistance, fMaxDistance);
  ApplyRange(*spClone, iKind, fVolume, fMinDistance, fMaxDistance);
  // Callers start the clone themselves, once it is placed and attached, so one that comes out
  // playing is stopped.
  if (spClone->GetStatus() == NiAudioSource::PLAYING) spClone->Stop();
  spClone->Update(0.0f);
  return spClone;
}

// Takes only the path from the table entry; volume and distances go on as given.
NiPointer<NiAudioSource> QdSoundMan::CreateAudioSourceByID(int32_t iKind, const std::string& kID, float fVolume,
                                                           float fMinDistance, float fMaxDistance) {
  CountResource(UpperKey(kID));
  TableEntry kEntry;
  if (!FindEntry(kID, kEntry)) return nullptr;
  return CreateAudioSource(iKind, kEntry.path, fVolume, fMinDistance, fMaxDistance);
}

// Fills the cache so that a later play need not load the file. For a file already cached nothing
// changes, not even its range.
void QdSoundMan::PreloadAudioSource(int32_t iKind, const std::string& kID, float fVolume, float fMinDistance,
                                    float fMaxDistance) {
  CountResource(UpperKey(kID));
  TableEntry kEntry;
  if (!m_bInitialized || NiAudioSystem::GetAudioSystem() == nullptr || !FindEntry(kID, kEntry)) return;
  CountResource(kEntry.path);
  CachedTemplate(iKind, UpperKey(kEntry.path), fVolume, fMinDistance, fMaxDistance);
}

bool QdSoundMan::IsAudible(const NiPoint3& kPosition, float fMaxDistance) const {
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  NiAudioListener* pkListener = pkSystem != nullptr ? pkSystem->GetListener() : nullptr;
  if (pkListener == nullptr) return true;
  // With a maximum of 100 a sound is made up to 300 units away, that distance included. Without a
  // listener everything counts as audible.
  return (pkListener->GetWorldTranslate() - kPosition).Length() <= 3.0f * fMaxDistance;
}

// Works by file, so instances started through another ID or by path stop as well when they share
// it. The template stays cached.
void QdSoundMan::StopAudioSourceByID(const std::string& kID) {
  TableEntry kEntry;
  if (!FindEntry(kID, kEntry)) return;
  Record({Request::STOP_ID, 0, kID, 0, 0, 0, 0});
  const auto kFound = m_kLiveSounds.find(UpperKey(kEntry.path));
  if (kFound == m_kLiveSounds.end()) return;
  for (const NiPointer<NiAudioSource>& spSource : kFound->second) StopInstance(*spSource);
  kFound->second.clear();
}

void QdSoundMan::UnloadAudioSourceByID(const std::string& kID) {
  if (kID.empty()) return;
  CountResource(kID);
  TableEntry kEntry;
  if (!FindEntry(kID, kEntry)) return;
  const std::string kKey = UpperKey(kEntry.path);
  {
    std::lock_guard<std::mutex> kGuard(m_kCacheLock);
    m_kSourceCache.erase(kKey);
  }
  // Dropping the template does not end its clones, which the live list still holds, so they are
  // stopped here.
  const auto kFound = m_kLiveSounds.find(kKey);
  if (kFound == m_kLiveSounds.end()) return;
  for (const NiPointer<NiAudioSource>& spSource : kFound->second) StopInstance(*spSource);
  m_kLiveSounds.erase(kFound);
}

bool QdSoundMan::IsLivePlaying(const NiAudioSource* pkSource) const {
  for (const auto& kLive : m_kLiveSounds) {
    for (const NiPointer<NiAudioSource>& spSource : kLive.second) {
      if (spSource == pkSource) return spSource->GetStatus() == NiAudioSource::PLAYING;
    }
  }
  return false;
}

// An option value of 75 gives 0.75.
float QdSoundMan::GetOptionVolume(const char* pcKey) {
  return static_cast<float>(QdOption::Instance().GetValue("SOUND", pcKey ? pcKey : "")) * 0.01f;
}

// Detaching leaves the child's place empty, so the walk by index goes on.
void QdSoundMan::DetachAllSounds(NiAVObject* pkObject) {
  auto* pkNode = NiDynamicCast<NiNode>(pkObject);
  if (pkNode == nullptr) return;
  // The count covers empty slots too, hence the null test. Children that are not sounds are
  // searched in turn, to any depth.
  for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) {
    NiAVObject* pkChild = pkNode->GetAt(i);
    if (pkChild == nullptr) continue;
    if (NiDynamicCast<NiMilesSource>(pkChild) != nullptr) {
      pkNode->DetachAt(i);
    } else {
      DetachAllSounds(pkChild);
    }
  }
}

std::vector<std::string> QdSoundMan::NeutralEntries() const {
  return neutral::Defaulted({{"SetScriptSeconds", !m_kScriptSeconds}, {"SetListeningPoint", !m_kListeningPoint}});
}

NEUTRAL_TABLE(QdSoundMan, "QdSoundMan", [] { return QdSoundMan::Instance().NeutralEntries(); });
