#pragma once
// Reads and writes the engine's scene files. A load creates every object of
// the file through the loader registry, lets each read its block, resolves
// the link ids between them, runs their post-link steps and the registered
// post-process functions, and keeps the top-level objects. A save numbers
// every object reachable from the top-level objects and writes them in the
// current version. A load can also run on a thread of its own.
//
// Everything read from a file is checked before use: a count or size larger
// than the bytes left, a link id outside the object table, a linked object of
// the wrong class or a read past the end fails the load with LOAD_DAMAGED.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/NiObject.h"
#include "engine/system/NiBinaryStream.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTArray.h"

class NiBlockGroup;
class NiFileSearchPath;
class NiNIFStreamThreadProcedure;
class NiTexture;
class NiTexturePalette;
class NiThread;

namespace win32 {
class Semaphore;
}  // namespace win32

class NiNIFStream {
 public:
  using CreateFunction = NiObject* (*)();
  using PostProcessFunction = void (*)(NiNIFStream& kStream, NiObject* pkObject);

  static constexpr uint32_t CURRENT_VERSION = 0x14020008;  // 20.2.0.8
  static constexpr uint32_t OLDEST_VERSION = 0x04020100;   // 4.2.1.0
  static constexpr uint32_t MIN_USER_VERSION = 0;
  static constexpr uint32_t MAX_USER_VERSION = 0;
  static constexpr uint32_t NULL_LINKID = 0xFFFFFFFF;
  static constexpr uint32_t MAX_PATH_LENGTH = 260;
  static constexpr uint32_t MAX_CLASS_NAME_LENGTH = 255;
  static constexpr uint16_t SKIPPABLE_BIT = 0x8000;

  // Last error codes.
  static constexpr uint32_t FILE_NOT_OPENED = 1;
  static constexpr uint32_t NOT_NIF_FILE = 2;
  static constexpr uint32_t OLDER_VERSION = 3;
  static constexpr uint32_t LATER_VERSION = 4;
  static constexpr uint32_t NO_CREATE_FUNCTION = 5;
  static constexpr uint32_t ENDIAN_MISMATCH = 6;
  // A count, size, index or link of the file does not fit what it holds.
  static constexpr uint32_t LOAD_DAMAGED = 7;

  enum BackgroundLoadStatus : uint32_t { IDLE = 0, LOADING = 1, CANCELLING = 2, PAUSING = 3, PAUSED = 4 };

  struct LoadProgress {
    float m_fPercentRead = 0.0f;
    float m_fPercentLinked = 0.0f;
  };

  NiNIFStream();
  // A derived stream that overrides BackgroundLoadFinished calls
  // BackgroundLoadCleanup in its own destructor.
  virtual ~NiNIFStream();
  NiNIFStream(const NiNIFStream&) = delete;
  NiNIFStream& operator=(const NiNIFStream&) = delete;

  // Loading and saving; true on success. The stream passed in stays the
  // caller's.
  virtual bool Load(NiBinaryStream* pkIstr);
  virtual bool Load(const void* pvBuffer, uint32_t uiSize);
  virtual bool Load(const char* pcFileName);
  virtual bool Save(NiBinaryStream* pkOstr);
  // The caller owns the buffer afterwards (free it with NiMemFree).
  virtual bool Save(char*& pcBuffer, uint32_t& uiSize);
  virtual bool Save(const char* pcFileName);
  // Runs on the load thread after a background load that was not cancelled.
  virtual void BackgroundLoadFinished();

  // Registration for saving (called from the objects' RegisterForSave).
  virtual bool RegisterFixedString(const NiFixedString& kString);
  // False when the object was registered before.
  virtual bool RegisterSaveObject(NiObject* pkObject);
  // Puts another object in place of the one being loaded; the new object
  // takes the link and post-link steps.
  virtual void ChangeObject(NiObject* pkObject);
  // Links to the object being loaded resolve to an existing, complete object
  // instead. The object being loaded still takes the link step (its block
  // queued link ids for it) and is then dropped; the existing object takes
  // neither step again.
  void UseExistingObject(NiObject* pkExisting);
  virtual uint32_t GetLinkIDFromObject(const NiObject* pkObject) const;
  virtual void SaveLinkID(const NiObject* pkObject);

  // Steps of a load and a save.
  virtual bool ReadHeader();
  virtual void WriteHeader();
  virtual bool LoadObjects();
  virtual bool SaveObjects();
  virtual void RegisterObjects();
  virtual bool ReadTopLevelObjects();
  virtual void WriteTopLevelObjects();
  virtual bool LoadOldObject();
  virtual void ReserveBlockSizes();
  virtual void WriteBlockSizes();
  virtual bool ReadBlockSizes();

  // Top-level objects: those of the last load, or those to save.
  uint32_t GetObjectCount() const { return static_cast<uint32_t>(m_kTopObjects.size()); }
  NiObject* GetObjectAt(uint32_t uiIndex) const;
  void InsertObject(NiObject* pkObject);
  void RemoveObject(NiObject* pkObject);
  void RemoveAllObjects();

  // Services for the objects' load steps. Reads fail the load (and give
  // false, with zeros stored) when the data ends early.
  template <class T>
  bool ReadValue(T& value) {
    return ReadInPlace(&value, sizeof(T)) || ReadValues(&value, 1);
  }
  template <class T>
  bool ReadValues(T* pValues, uint32_t uiCount);
  // Booleans are one byte; any non-zero byte is true.
  bool ReadBool(bool& bValue);
  // Enumerations are four bytes.
  template <class E>
  bool ReadEnum(E& eValue);
  // Bytes whose elements follow a repeating list of sizes (for byte order).
  bool ReadPattern(void* pvBuffer, uint32_t uiBytes, const uint32_t* puiSizes, uint32_t uiSizes);
  // False (and the load failed) when uiCount elements of uiElementSize bytes
  // are more than the file has left; call it before allocating from a count.
  bool CheckArraySize(uint32_t uiCount, uint32_t uiElementSize);
  // Fails the load with LOAD_DAMAGED and the text, unless it failed already.
  void SetDamaged(const char* pcText);
  bool LoadFailed() const { return m_bLoadFailed; }

  void ReadLinkID();
  // Reads a count and that many link ids; returns the count.
  uint32_t ReadMultipleLinkIDs();
  void AddLinkIDCount(uint32_t uiCount);
  uint32_t GetNumberOfLinkIDs();
  // The object of the next link id read in the load pass, or null.
  NiObject* ResolveLinkID();
  // The same, requiring an object of class T: another class fails the load.
  template <class T>
  T* ResolveLinkIDAs();
  // Reads a link id and gives its object at once.
  NiObject* ReadLinkIDNow();
  // The same, requiring an object of class T: another class fails the load.
  template <class T>
  T* ReadLinkIDNowAs();
  // The object of a link id, null for NULL_LINKID or an id outside the table.
  NiObject* GetObjectByLinkID(uint32_t uiLinkID) const;
  // A new text from the engine heap (free with NiMemFree), null for length 0.
  char* LoadCString();
  // The table form from 20.1.0.1 on, the inline form before.
  void LoadFixedString(NiFixedString& kString);

  // Services for the objects' save steps.
  template <class T>
  void WriteValue(const T& value) {
    WriteValues(&value, 1);
  }
  template <class T>
  void WriteValues(const T* pValues, uint32_t uiCount);
  void WriteBool(bool bValue);
  void WritePattern(const void* pvBuffer, uint32_t uiBytes, const uint32_t* puiSizes, uint32_t uiSizes);
  template <class E>
  void WriteEnum(E eValue);
  void SaveCString(const char* pcText);
  void SaveFixedString(const NiFixedString& kString);

  // Groups of the file: entry 0 is none.
  NiBlockGroup* GetGroupAt(uint32_t uiIndex);
  uint32_t GetGroupIndex(const NiBlockGroup* pkGroup) const;

  // Old files keep flag bits of derived classes in a base class's flag word;
  // the base's loader leaves the whole word here for them.
  void SetLegacyFlags(uint16_t usFlags) { m_usLegacyFlags = usFlags; }
  uint16_t GetLegacyFlags() const { return m_usLegacyFlags; }
  // The class name of the block being loaded (empty for a file without a
  // class table).
  const char* GetLoadingClassName() const { return m_pcLoadingClassName; }

  uint32_t GetFileVersion() const { return m_uiNifFileVersion; }
  uint32_t GetUserDefinedVersion() const { return m_uiNifFileUserDefinedVersion; }
  // For tests and tools that drive object steps of an old layout directly.
  void SetFileVersion(uint32_t uiVersion) { m_uiNifFileVersion = uiVersion; }
  uint32_t GetLastError() const { return m_uiLastError; }
  const char* GetLastErrorMessage() const { return m_acLastErrorMessage; }
  NiBinaryStream* GetInputStream() const { return m_pkIstr; }
  NiBinaryStream* GetOutputStream() const { return m_pkOstr; }
  // For object steps driven without a whole file.
  void SetInputStream(NiBinaryStream* pkIstr);
  void SetOutputStream(NiBinaryStream* pkOstr) { m_pkOstr = pkOstr; }
  const char* GetFileName() const { return m_acFileName; }
  bool HasFileName() const { return m_acFileName[0] != 0; }
  bool GetSaveAsLittleEndian() const { return m_bSaveLittleEndian; }
  void SetSaveAsLittleEndian(bool bLittle) { m_bSaveLittleEndian = bLittle; }
  bool GetSourceIsLittleEndian() const { return m_bSourceIsLittleEndian; }
  NiFileSearchPath* GetSearchPath() const { return m_pkSearchPath; }
  // Takes ownership; null is ignored.
  void SetSearchPath(NiFileSearchPath* pkSearchPath);
  // Textures loaded already, by file name; a stream starts with a palette
  // of its own that also searches every loaded source texture.
  NiTexturePalette* GetTexturePalette() const;
  // Under the clean-up lock.
  void SetTexturePalette(NiTexturePalette* pkPalette);
  // The process-wide lock taken around every release of a stream's tables
  // and the replacement of its palette; source textures also make their
  // renderer data under it at the end of a load, which may run on a load
  // thread.
  static void LockCleanup();
  static void UnlockCleanup();
  // Through the palette; null and nothing without one.
  NiPointer<NiTexture> GetTexture(const char* pcName, const NiTexture* pkLoading) const;
  void SetTexture(const char* pcName, NiTexture* pkTexture);

  // Background loading.
  bool BackgroundLoadBegin(NiBinaryStream* pkIstr);
  bool BackgroundLoadBegin(const char* pcFileName);
  BackgroundLoadStatus BackgroundLoadPoll(LoadProgress* pkProgress = nullptr);
  void BackgroundLoadGetProgress(LoadProgress& kProgress) const;
  bool BackgroundLoadFinish();
  void BackgroundLoadPause();
  void BackgroundLoadResume();
  void BackgroundLoadCancel();
  // The load thread stops at its next check point (a running thread cannot
  // be frozen from outside on this platform).
  void BackgroundLoadSuspendNow();
  // Forgets the load once its thread has ended: a running load is waited
  // for; a paused one, or one about to pause, would never end and is
  // cancelled.
  void BackgroundLoadCleanup();
  BackgroundLoadStatus GetBackgroundLoadStatus() const { return m_eBackgroundStatus.load(); }
  void SetThreadPriority(uint32_t uiPriority) { m_uiThreadPriority = uiPriority; }
  void SetAffinity(uint32_t uiFirst, uint32_t uiSecond);

  // Loader registry and post-process functions (process-wide, filled at
  // start-up before loads run).
  static void InitLoaderRegistry();
  static void ShutdownLoaderRegistry();
  // The name text is kept, not copied: it must live for the process.
  static void RegisterLoader(const char* pcClassName, CreateFunction pfnFunc);
  static void UnregisterLoader(const char* pcClassName);
  static NiObject* CreateObjectByName(const char* pcClassName);
  // The slot index, 0xFFFFFFFF for null.
  static uint32_t RegisterPostProcessFunction(PostProcessFunction pfnFunc);
  static void UnregisterPostProcessFunction(PostProcessFunction pfnFunc);

  // "a.b.c.d" packed into a u32, the first number in the top byte.
  static uint32_t ParseVersionString(const char* pcVersion);
  // The same packing of four numbers, so packed versions compare in order.
  static constexpr uint32_t PackVersion(uint8_t ucMajor, uint8_t ucMinor, uint8_t ucPatch, uint8_t ucBuild) {
    return static_cast<uint32_t>(ucMajor) << 24 | static_cast<uint32_t>(ucMinor) << 16 |
           static_cast<uint32_t>(ucPatch) << 8 | ucBuild;
  }
  // Debugger output, then the engine's message callback.
  static void ReportWarning(const char* pcText);

 protected:
  // Error 3 below the range, 4 above it, with the given texts.
  bool CheckVersion(uint32_t uiVersion, uint32_t uiOldest, uint32_t uiNewest, const char* pcTooOld,
                    const char* pcTooNew);
  bool ReadClassTable();
  bool ReadStringTable();
  bool ReadGroups();
  bool ReadObjectBlocks(bool& bCancelled);
  bool LoadObject(uint32_t uiIndex);
  bool SkipObject(uint32_t uiIndex);
  void LinkObjects();
  void PostLinkObjects();
  // Runs the step of every object from the counter on, counting the done.
  void RunObjectPass(std::atomic<uint32_t>& kDone, void (NiObject::*pfnStep)(NiNIFStream&), bool bLinking);
  // Starts reading the object at the index into the cache, if there is one.
  void PrefetchObject(uint32_t uiIndex) const;
  static constexpr uint32_t PREFETCH_DISTANCE = 8;
  // The object at the index that takes the link step or the post-link step.
  NiObject* PassObject(uint32_t uiIndex, bool bLinking) const;
  void RunPostProcessFunctions();
  void ResetLoadState();
  // Fills the string positions from a loaded table, if not done yet.
  void IndexLoadedStrings();
  void ReleaseLoadTables();
  // Deletes the groups no array was taken from (and, with bKeepReferenced,
  // that no loaded object names) and empties the group table.
  void ReleaseUnusedGroups(bool bKeepReferenced);
  // False when the sized text does not fit the buffer or the file.
  bool ReadSizedText(char* pcBuffer, uint32_t uiBufferSize);
  // Bytes of the input after the current position.
  uint32_t RemainingInput() const;
  void SetError(uint32_t uiCode, const char* pcText);
  void ReportMissingLoader(const char* pcClassName);
  NiObject* LinkedObject(uint32_t uiLinkID);
  // The linked object as a T; another class fails the load.
  template <class T>
  T* LinkedAs(NiObject* pkObject);

  // False when the registered objects exceed what the format can count.
  bool PrepareSaveTables();
  void WriteClassTable();
  void WriteStringTable();
  void WriteGroups();
  void SaveObjectBlocks();
  void ReleaseSaveTables();

  // Background-load check points: true when the load is to stop.
  bool CheckForCancel() const { return m_eBackgroundStatus.load() == CANCELLING; }
  void CheckForPause();
  bool StartBackgroundThread();
  friend class NiNIFStreamThreadProcedure;
  uint32_t BackgroundLoadRun();
  // Waits for the load thread and forgets it; a paused load (or one about
  // to pause) is cancelled first, and a running one too when asked.
  void StopBackgroundThread(bool bCancelRunning);
  // Waits for the finished load thread and returns to idle.
  void CollectBackgroundLoad();
  void SetBackgroundStatus(BackgroundLoadStatus eStatus);

  NiTPrimitiveArray<NiBlockGroup*> m_kGroups;
  uint32_t m_uiNifFileVersion;
  uint32_t m_uiNifFileUserDefinedVersion;
  char m_acFileName[MAX_PATH_LENGTH];
  bool m_bSaveLittleEndian = true;
  bool m_bSourceIsLittleEndian = true;
  NiFileSearchPath* m_pkSearchPath;

  std::vector<NiPointer<NiObject>> m_kObjects;
  // Objects whose block was read but whose links resolve to an existing
  // object, by index.
  std::unordered_map<uint32_t, NiPointer<NiObject>> m_kReplacedObjects;
  // Objects another took the place of, kept until the load ends.
  std::vector<NiPointer<NiObject>> m_kDisplacedObjects;
  std::vector<uint32_t> m_kBlockSizes;
  std::vector<NiPointer<NiObject>> m_kTopObjects;
  std::vector<NiFixedString> m_kFixedStrings;
  // Where each string of the table stands, and the lowest slot that may be
  // empty: a save of many names registers them without scanning the table.
  std::unordered_map<const char*, uint32_t> m_kFixedStringIDs;
  // A loaded table's strings are indexed only once a save asks for them:
  // most loads are never followed by a save.
  bool m_bLoadedStringsUnindexed = false;
  size_t m_uiFirstFreeString = 0;
  NiBinaryStream* m_pkIstr = nullptr;
  // The input while it is a memory block of this stream's own: values are
  // copied straight out of it.
  NiMemoryStream* m_pkInPlaceInput = nullptr;
  // The next bytes of such a block, the position moved past them. Null,
  // nothing read, when the input is no such block or holds fewer bytes: the
  // checked reads then read and report.
  const char* TakeInPlace(uint64_t ullBytes) {
    if (!m_pkInPlaceInput || m_pkInPlaceInput != m_pkIstr || m_bLoadFailed || ullBytes > UINT32_MAX) return nullptr;
    return m_pkInPlaceInput->ReadInPlace(static_cast<uint32_t>(ullBytes));
  }
  bool ReadInPlace(void* pvValues, size_t stBytes) {
    const char* pcBytes = TakeInPlace(stBytes);
    return pcBytes != nullptr && NiMemcpy(pvValues, stBytes, pcBytes, stBytes) == 0;
  }
  NiBinaryStream* m_pkOstr = nullptr;
  // Absolute input position past which the file holds nothing.
  uint32_t m_uiInputEnd = UINT32_MAX;

  std::vector<uint32_t> m_kLinkIDs;
  uint32_t m_uiLinkIndex = 0;
  std::vector<uint32_t> m_kLinkIDCounts;
  uint32_t m_uiLinkCountIndex = 0;
  std::unordered_map<const NiObject*, uint32_t> m_kRegisterMap;
  NiPointer<NiTexturePalette> m_spTexturePalette;

  uint32_t m_uiLoadIndex = 0;
  const char* m_pcLoadingClassName = "";
  // Class names of the file and each object's index into them.
  std::vector<std::string> m_kClassNames;
  std::vector<uint16_t> m_kObjectClasses;
  uint16_t m_usLegacyFlags = 0;
  bool m_bLoadFailed = false;
  uint32_t m_uiSaveStart = 0;

  // Background load.
  // State changes are made under the lock; a paused load thread waits on
  // the condition.
  std::atomic<BackgroundLoadStatus> m_eBackgroundStatus{IDLE};
  std::mutex m_kStatusLock;
  std::condition_variable m_kStatusChanged;
  bool m_bBackgroundLoadResult = false;
  std::atomic<uint32_t> m_uiObjectCount{0};
  std::atomic<uint32_t> m_uiObjectsRead{0};
  std::atomic<uint32_t> m_uiObjectsLinked{0};
  std::atomic<uint32_t> m_uiObjectsPostLinked{0};
  std::atomic<uint32_t> m_uiCompletions{0};
  std::unique_ptr<win32::Semaphore> m_pkCompletion;
  std::unique_ptr<NiNIFStreamThreadProcedure> m_pkThreadProc;
  std::unique_ptr<NiThread> m_pkThread;
  uint32_t m_uiThreadPriority = 2;
  uint32_t m_auiAffinity[2] = {0xFFFFFFFF, 0xFFFFFFFF};

  uint32_t m_uiLastError = 0;
  char m_acLastErrorMessage[MAX_PATH_LENGTH];
};

template <class T>
bool NiNIFStream::ReadValues(T* pValues, uint32_t uiCount) {
  static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "elements of 1, 2 or 4 bytes");
  static_assert(!std::is_same<T, bool>::value, "booleans go through ReadBool");
  if (uiCount == 0) return true;
  size_t stWanted = static_cast<size_t>(uiCount) * sizeof(T);
  if (ReadInPlace(pValues, stWanted)) return true;
  size_t stRead = 0;
  if (m_pkIstr && !m_bLoadFailed && CheckArraySize(uiCount, sizeof(T))) stRead = m_pkIstr->ReadArray(pValues, uiCount);
  if (stRead == stWanted) return true;
  std::memset(reinterpret_cast<char*>(pValues) + stRead, 0, stWanted - stRead);
  SetDamaged("Unexpected end of NIF data.");
  return false;
}

template <class E>
bool NiNIFStream::ReadEnum(E& eValue) {
  uint32_t uiValue = 0;
  bool bRead = ReadValue(uiValue);
  eValue = static_cast<E>(uiValue);
  return bRead;
}

template <class T>
T* NiNIFStream::ResolveLinkIDAs() {
  return LinkedAs<T>(ResolveLinkID());
}

template <class T>
T* NiNIFStream::ReadLinkIDNowAs() {
  return LinkedAs<T>(ReadLinkIDNow());
}

template <class T>
T* NiNIFStream::LinkedAs(NiObject* pkObject) {
  T* pkTyped = NiDynamicCast<T>(pkObject);
  if (pkObject && !pkTyped) SetDamaged("Linked object of the wrong class.");
  return pkTyped;
}

template <class T>
void NiNIFStream::WriteValues(const T* pValues, uint32_t uiCount) {
  if (m_pkOstr && uiCount) m_pkOstr->WriteArray(pValues, uiCount);
}

template <class E>
void NiNIFStream::WriteEnum(E eValue) {
  WriteValue(static_cast<uint32_t>(eValue));
}
