/*
 * Makes, lists and fades the background music. CreateBgSoundSource clones a template from the
 * cache that the effects use too; the clone either waits in the list for PlayBgSound or is started
 * at once by PlayBgSoundByPath. Both ways end in StartBgSound, which sets m_kCurrentBg, the one
 * track that stopping and the emitters' ducking act on.
 */
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "client/app/NiApplication.h"
#include "client/app/QdNiFile.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/audio/NiMilesSource.h"
#include "engine/system/NiLogger.h"

// Without the script hook every fade has a length of 0 seconds.
float QdSoundMan::ScriptSecondsOf(const char* pcFunction) const {
  return m_kScriptSeconds ? m_kScriptSeconds(pcFunction) : 0.0f;
}

float QdSoundMan::Now() const {
  return NiApplication::ms_pkApplication != nullptr ? NiApplication::ms_pkApplication->GetAccumTime() : 0.0f;
}

// A file of a folder a mounted pack serves is read whole from the pack; the
// source keeps its own copy. Any other file streams.
bool QdSoundMan::LoadBgSoundData(NiAudioSource& kSource, const std::string& kUpperPath) {
  kSource.SetFilename(kUpperPath.c_str());
  std::wstring kPack, kInPack;
  if (!QdNiFile::IsPackInUse() || !QdNiFile::FindPackFile(kUpperPath.c_str(), kPack, kInPack)) {
    // Set before Load, because it decides how Load reads the file.
    kSource.SetStreamed(true);
    return kSource.Load();
  }
  std::vector<uint8_t> kImage;
  if (!Kt::QdDataPackManager::LoadFile(kPack, kInPack, kImage, true)) {
    NiLogger(8, "[QdSoundMan] LoadFromPack failed, %s failed\n", kUpperPath.c_str());
    return false;
  }
  auto* pkMiles = NiDynamicCast<NiMilesSource>(&kSource);
  // Only a Miles source can take its data from memory; with any other kind the load fails although
  // the pack was read.
  return pkMiles != nullptr && pkMiles->LoadFromMemory(kImage.data(), static_cast<uint32_t>(kImage.size()));
}

// Held under the cache lock throughout, so a music file is read once.
NiPointer<NiAudioSource> QdSoundMan::CreateBgSoundSource(const std::string& kPath, float fVolume, int32_t iRepeat) {
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  if (!m_bInitialized || kPath.empty() || pkSystem == nullptr) return nullptr;
  const std::string kKey = UpperKey(kPath);
  CountResource(kKey);
  NiPointer<NiAudioSource> spClone;
  {
    std::lock_guard<std::mutex> kGuard(m_kCacheLock);
    // The key is the upper-cased path, as for effects, so a file that an effect has already loaded
    // is reused as it is.
    auto kFound = m_kSourceCache.find(kKey);
    if (kFound == m_kSourceCache.end()) {
      NiPointer<NiAudioSource> spTemplate = pkSystem->CreateSource(KIND_2D);
      // Leaving here releases the lock and caches nothing, so a later call tries again.
      if (!spTemplate || !LoadBgSoundData(*spTemplate, kKey)) return nullptr;
      kFound = m_kSourceCache.emplace(kKey, spTemplate).first;
    }
    spClone = NiDynamicCast<NiAudioSource>(kFound->second->Clone());
  }
  if (!spClone) return nullptr;
  if (fVolume == 0.0f) fVolume = spClone->GetGain();
  spClone->SetGain(fVolume * m_fBgmVolume);
  spClone->SetLoopCount(iRepeat);
  if (spClone->GetStatus() == NiAudioSource::PLAYING) spClone->Stop();
  spClone->Update(0.0f);
  return spClone;
}

bool QdSoundMan::LoadBgSound(const std::string& kPath, float fVolume, int32_t iRepeat, bool bAtFront) {
  NiPointer<NiAudioSource> spSource = CreateBgSoundSource(kPath, fVolume, iRepeat);
  if (!spSource) return false;
  const BgSound kEntry{spSource, fVolume};
  if (bAtFront) {
    // Shifts every index already given out: the track at 0 is now at 1. The current music is a
    // copy and is not affected.
    m_kBgSounds.insert(m_kBgSounds.begin(), kEntry);
  } else {
    m_kBgSounds.push_back(kEntry);
  }
  return true;
}

void QdSoundMan::StartBgSound(const BgSound& kEntry) {
  if (!kEntry.spSource) return;
  Record({Request::PLAY_BG, KIND_2D, kEntry.spSource->GetFilename(), kEntry.volume, 0, 0, 0});
  const float fTarget = kEntry.volume * m_fBgmVolume;
  // Silenced before Play so that no moment at full gain is heard ahead of the fade. An entry
  // volume of 0.8 with a music volume of 0.5 fades up to 0.4.
  kEntry.spSource->SetGain(0.0f);
  kEntry.spSource->Play();
  kEntry.spSource->FadeToGain(fTarget, Now(), ScriptSecondsOf("GetBgSoundFadeInTime"));
  m_kCurrentBg = kEntry;
}

void QdSoundMan::PlayBgSound(int32_t iIndex, bool bImmediate) {
  // Checked before anything is stopped, so a bad index or the lock leaves the running music alone.
  if (iIndex < 0 || static_cast<size_t>(iIndex) >= m_kBgSounds.size() || m_bBgSoundLock) return;
  // bImmediate concerns only the old track; the new one is faded in either way, so without it the
  // two overlap.
  StopBgSound(bImmediate);
  StartBgSound(m_kBgSounds[static_cast<size_t>(iIndex)]);
}

bool QdSoundMan::PlayBgSoundByPath(const std::string& kPath, float fVolume, int32_t iRepeat) {
  NiPointer<NiAudioSource> spSource = CreateBgSoundSource(kPath, fVolume, iRepeat);
  if (!spSource) return false;
  // Both names stem from upper-cased keys, so a path that differs only in case counts as the same
  // music. The clone just made is then dropped and the track plays on.
  if (m_kCurrentBg.spSource && m_kCurrentBg.spSource->GetFilename() == spSource->GetFilename()) return false;
  StopBgSound(true);
  StartBgSound({spSource, fVolume});
  return true;
}

bool QdSoundMan::StopBgSound(bool bImmediate) {
  if (!m_kCurrentBg.spSource) return false;
  Record({Request::STOP_BG, KIND_2D, std::string(), 0, 0, 0, 0});
  if (bImmediate) {
    m_kCurrentBg.spSource->Stop();
  } else {
    m_kCurrentBg.spSource->FadeToGain(0.0f, Now(), ScriptSecondsOf("GetBgSoundFadeOutTime"));
  }
  // Cleared while the fade may still be running, so that UpdateEnvSound no longer sets the old
  // track's gain and works against the fade.
  m_kCurrentBg = BgSound();
  return true;
}

void QdSoundMan::UnloadBgSound() {
  // Gives up the current music's reference first, so an entry is normally held by the list alone.
  // A higher count is logged, and the list is emptied regardless.
  StopBgSound(false);
  for (const BgSound& kEntry : m_kBgSounds) {
    if (kEntry.spSource->GetRefCount() != 1) {
      NiLogger(16, "[ASSERT](%s-%d) (*bgsound_itr).m_spBgmSound->GetRefCount() == 1\n", "QdSoundMan::UnloadBgSound",
               __LINE__);
    }
  }
  m_kBgSounds.clear();
}
