#pragma once
// The client's sound manager as the UI uses it: play a file or an ID of
// the sound table, stop the sounds of an ID. Requests are kept in order for
// whoever plays them (and for tests); they are refused before Init and for
// IDs the table does not have, each refusal logged. The table is read from
// "sound.xml" (QdSoundManTable.cpp). Background music is a list of loaded
// files played one at a time.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class TiXmlElement;

class QdSoundMan {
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

  static QdSoundMan& Instance();

  // The table's IDs are kept upper-cased; the first of IDs that differ only
  // in case wins.
  void Init(const std::map<std::string, TableEntry>& kTable);
  void Shutdown();
  bool IsInitialized() const { return m_bInitialized; }
  // Without an output device the manager runs silent: it plays nothing and
  // refuses every sound without a log line.
  void SetSilent(bool bSilent);
  bool IsSilent() const { return m_bSilent; }

  bool PlayAudioSource(int32_t iType, const std::string& kPath, float fVolume, float fMinDistance,
                       float fMaxDistance, int32_t iLast);
  // Volume and distances of 0 take the table's.
  bool PlayAudioSourceByID(int32_t iType, const std::string& kID, float fVolume, float fMinDistance,
                           float fMaxDistance, int32_t iLast);
  void StopAudioSourceByID(const std::string& kID);

  // Reads a sound table file of the XML folder into the table: IDs and
  // paths upper-cased, the part of LOCAL blocks for the client's locale, the
  // first entry of an ID kept. False only when the document cannot be
  // loaded. The entries are gathered aside and published at once.
  bool ParseXml(const char* pcFile);
  // The items of a chosen locale block, from its first child element on.
  void ParseXmlLocal(const TiXmlElement* pkFirst);
  // Empties the table and reads "sound.xml" again.
  void ReloadSoundTable();
  std::map<std::string, TableEntry> GetSoundTable();

  std::vector<Request> TakeRequests();

  // Appends the file to the background-music list; false before Init or
  // for an empty path.
  bool LoadBgSound(const std::string& kPath, float fVolume);
  // Stops the music and plays the entry; nothing for an index outside the
  // list or while sound is off.
  void PlayBgSound(int32_t iIndex);
  void StopBgSound();
  // Stops the music and plays the file; false when it cannot be loaded.
  bool PlayBgSoundByPath(const std::string& kPath, float fVolume);
  size_t GetBgSoundCount();

  // Volumes from 0 to 1 (clamped), for the playing background music and
  // the playing effect sources; nothing before Init.
  void SetBgmVolume(float fVolume);
  void SetEffectVolume(float fVolume);
  float GetBgmVolume();
  float GetEffectVolume();

  // The volume factor of a sound option ("BGM_VOLUME", "EFFECT_VOLUME"):
  // its value in group "SOUND" times 0.01, 0 when it is absent.
  static float GetOptionVolume(const char* pcKey);

 private:
  using Table = std::map<std::string, TableEntry>;
  // IDs and paths match whatever their case: ASCII letters become capitals.
  static std::string UpperKey(const std::string& kText);
  struct ParseCount {
    int stored = 0;
    int read = 0;
  };
  // Reads the element and its following siblings into the table.
  static void ReadElements(const TiXmlElement* pkFirst, const char* pcCaller, Table& kTable, ParseCount& kCount);
  static void ReadItem(const TiXmlElement& kItem, const char* pcCaller, Table& kTable, ParseCount& kCount);
  void Publish(const Table& kTable);

  std::mutex m_kLock;
  bool m_bInitialized = false;
  bool m_bSilent = false;
  std::map<std::string, TableEntry> m_kTable;
  std::vector<Request> m_kRequests;
  struct BgSound {
    std::string path;
    float volume = 0.0f;
  };
  std::vector<BgSound> m_kBgSounds;
  float m_fBgmVolume = 1.0f;
  float m_fEffectVolume = 1.0f;
};
