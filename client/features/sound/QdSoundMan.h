#pragma once
// The client's sound manager: every feature plays its sounds through it, by
// an ID of the sound table ("sound.xml", QdSoundManTable.cpp) or by a file.
// Each file is loaded once into a cached template and every play is a clone
// sharing its data; at most seven instances of one file live at a time.
// Background music is one track of a list at a time, faded in and out
// (QdSoundManBackground.cpp); the map's emitters fade with the player's
// distance and duck the music (QdSoundManEnvironment.cpp).
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "client/app/QdIClientWorker.h"
#include "engine/audio/NiAudioSource.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class TiXmlElement;

class QdSoundMan : public QdIClientWorker {
 public:
  struct Request {
    enum Kind { PLAY_FILE, PLAY_ID, STOP_ID, PLAY_BG, STOP_BG, BG_VOLUME, EFFECT_VOLUME } kind = PLAY_FILE;
    int32_t type = 0;
    std::string name;
    float volume = 0.0f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    int32_t last = 0;
  };
  // Kinds of source.
  static constexpr int32_t KIND_3D = NiAudioSource::TYPE_3D;
  static constexpr int32_t KIND_2D = NiAudioSource::TYPE_AMBIENT;

  static QdSoundMan& Instance();

  // A load job posted with the manager as its worker needs nothing of it.
  bool DoWork(const tagWorkerJob& kJob) override;

  // Starts the output of the engine's audio system; false, logged, when
  // there is none or it does not start.
  bool Initialize();
  // Drops every sound, the music, the emitters and the table, and shuts
  // the output down when Initialize started it.
  void Release();
  bool IsInitialized() const { return m_bInitialized; }

  // The started source, or null. A volume of 0 takes the table's, a
  // distance of 0 both of the table's. An owner's sound follows it and is
  // not made when the listener is farther than three times the maximum
  // distance; a repeat count of 0 plays endlessly.
  NiAudioSource* PlayAudioSourceByID(int32_t iKind, const std::string& kID, float fVolume, float fMinDistance,
                                     float fMaxDistance, NiAVObject* pkOwner, const NiPoint3* pkPosition,
                                     int32_t iRepeat);
  NiAudioSource* PlayAudioSource(int32_t iKind, const std::string& kPath, float fVolume, float fMinDistance,
                                 float fMaxDistance, NiAVObject* pkOwner, const NiPoint3* pkPosition,
                                 int32_t iRepeat);
  // A ready, not started clone of the file's cached template, or null.
  NiPointer<NiAudioSource> CreateAudioSource(int32_t iKind, const std::string& kPath, float fVolume,
                                             float fMinDistance, float fMaxDistance);
  NiPointer<NiAudioSource> CreateAudioSourceByID(int32_t iKind, const std::string& kID, float fVolume,
                                                 float fMinDistance, float fMaxDistance);
  void PreloadAudioSource(int32_t iKind, const std::string& kID, float fVolume, float fMinDistance,
                          float fMaxDistance);
  bool IsAudible(const NiPoint3& kPosition, float fMaxDistance) const;
  void StopAudioSourceByID(const std::string& kID);
  // Forgets the ID's file: its next play loads it again.
  void UnloadAudioSourceByID(const std::string& kID);
  // Every sound source below the object leaves the scene with it: a world
  // object's one-shots end when it is cleaned up.
  static void DetachAllSounds(NiAVObject* pkObject);
  // A one-shot the manager still holds, and it plays; the source is
  // compared, never read, unless the manager holds it.
  bool IsLivePlaying(const NiAudioSource* pkSource) const;

  // Reads a sound table file of the XML folder into the table: IDs and
  // paths upper-cased, the part of LOCAL blocks for the client's locale, the
  // first entry of an ID kept. False only when the document cannot be
  // loaded. The entries are gathered aside and published at once.
  bool ParseXml(const char* pcFile);
  // The items of a chosen locale block, from its first child element on.
  void ParseXmlLocal(const TiXmlElement* pkFirst);
  // Stops and forgets every cached and live sound, empties the table and
  // reads "sound.xml" again; music and emitters go on.
  void ReloadSoundTable();

  // Told of each play, stop and volume the manager was asked for, in order,
  // from the calling thread; the program sets none.
  using RequestObserver = std::function<void(const Request&)>;
  void SetRequestObserver(RequestObserver kObserver) { m_kRequestObserver = std::move(kObserver); }

  // Background music. The fade lengths in seconds come from the scripts'
  // "GetBgSoundFadeInTime" and "GetBgSoundFadeOutTime".
  using ScriptSeconds = std::function<float(const char* pcFunction)>;
  void SetScriptSeconds(ScriptSeconds kSeconds) { m_kScriptSeconds = std::move(kSeconds); }
  // The hooks nobody set, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
  // A ready, not started music source, or null.
  NiPointer<NiAudioSource> CreateBgSoundSource(const std::string& kPath, float fVolume, int32_t iRepeat);
  // Adds the file to the list, at its front or its end; false when it
  // cannot be loaded.
  bool LoadBgSound(const std::string& kPath, float fVolume, int32_t iRepeat, bool bAtFront);
  // Stops the music and fades in the entry; nothing for an index outside
  // the list or while the music is locked.
  void PlayBgSound(int32_t iIndex, bool bImmediate);
  // False when the file does not load or already is the music.
  bool PlayBgSoundByPath(const std::string& kPath, float fVolume, int32_t iRepeat);
  // False without a current music; else it stops or fades out.
  bool StopBgSound(bool bImmediate);
  void UnloadBgSound();
  void SetBgSoundLock(bool bLock) { m_bBgSoundLock = bLock; }

  // Environment sounds of the map: looping or randomly replayed emitters,
  // heard by the player's distance.
  bool AddEnvSound(const char* pcPath, float fVolume, float fMinDistance, float fMaxDistance,
                   const NiPoint3& kPosition, bool bRandomPlay, float fRandomProbability, bool bMixWithMusic);
  void ClearEnvSound();
  // The listening point is the local player's position; without one
  // nothing is updated.
  using ListeningPoint = std::function<bool(NiPoint3& kPoint)>;
  void SetListeningPoint(ListeningPoint kPoint) { m_kListeningPoint = std::move(kPoint); }
  void UpdateEnvSound(float fFrameTime);

  // Volumes from 0 to 1 (clamped): the music's, and every effect
  // source's; nothing before Initialize.
  void SetBgmVolume(float fVolume);
  void SetEffectVolume(float fVolume);

  // The volume factor of a sound option ("BGM_VOLUME", "EFFECT_VOLUME"):
  // its value in group "SOUND" times 0.01, 0 when it is absent.
  static float GetOptionVolume(const char* pcKey);
  // IDs and paths match whatever their case: ASCII letters become capitals,
  // other bytes stay.
  static std::string UpperKey(const std::string& kText);

 private:
  struct TableEntry {
    TableEntry() = default;
    TableEntry(float fVolume, float fMinDistance, float fMaxDistance, std::string kPath = std::string())
        : volume(fVolume), minDistance(fMinDistance), maxDistance(fMaxDistance), path(std::move(kPath)) {}

    float volume = 1.0f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    // Upper-cased, as the table file names it.
    std::string path;
  };
  using Table = std::map<std::string, TableEntry>;
  struct BgSound {
    NiPointer<NiAudioSource> spSource;
    float volume = 0.0f;
  };
  struct EnvSound {
    std::string path;
    NiPointer<NiAudioSource> spSource;
    float volume = 0.0f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    NiPoint3 position;
    bool randomPlay = false;
    float randomProbability = 0.0f;
    bool mixWithMusic = false;
  };
  struct ParseCount {
    int stored = 0;
    int read = 0;
  };
  // Reads the element and its following siblings into the table.
  static void ReadElements(const TiXmlElement* pkFirst, const char* pcCaller, Table& kTable, ParseCount& kCount);
  static void ReadItem(const TiXmlElement& kItem, const char* pcCaller, Table& kTable, ParseCount& kCount);
  void Publish(const Table& kTable);
  bool FindEntry(const std::string& kID, TableEntry& kEntry);
  // Counted with the resource monitor as a sound.
  static void CountResource(const std::string& kName);
  void Record(const Request& kRequest);

  // The cached template of the file, loading it when it is missing.
  NiPointer<NiAudioSource> CachedTemplate(int32_t iKind, const std::string& kUpperPath, float fVolume,
                                          float fMinDistance, float fMaxDistance);
  void ApplyRange(NiAudioSource& kSource, int32_t iKind, float fVolume, float fMinDistance, float fMaxDistance) const;
  NiAudioSource* StartOneShot(int32_t iKind, const std::string& kPath, float fVolume, float fMinDistance,
                              float fMaxDistance, NiAVObject* pkOwner, const NiPoint3* pkPosition, int32_t iRepeat);
  // Drops the finished instances of the file, and the oldest of more than six.
  void PruneLive(const std::string& kUpperPath);
  static void StopInstance(NiAudioSource& kSource);
  float ScriptSecondsOf(const char* pcFunction) const;
  float Now() const;
  void StartBgSound(const BgSound& kEntry);
  static bool LoadBgSoundData(NiAudioSource& kSource, const std::string& kUpperPath);

  mutable std::mutex m_kLock;
  std::mutex m_kCacheLock;
  bool m_bInitialized = false;
  bool m_bStartedOutput = false;
  std::map<std::string, TableEntry> m_kTable;
  std::map<std::string, NiPointer<NiAudioSource>> m_kSourceCache;
  std::map<std::string, std::list<NiPointer<NiAudioSource>>> m_kLiveSounds;
  std::vector<BgSound> m_kBgSounds;
  BgSound m_kCurrentBg;
  bool m_bBgSoundLock = false;
  std::vector<EnvSound> m_kEnvSounds;
  ScriptSeconds m_kScriptSeconds;
  ListeningPoint m_kListeningPoint;
  RequestObserver m_kRequestObserver;
  float m_fBgmVolume = 1.0f;
  float m_fEffectVolume = 1.0f;
};
