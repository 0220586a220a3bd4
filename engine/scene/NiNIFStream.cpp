/*
 * Loads a file of linked objects and saves such a graph again, on the calling thread or a
 * background one. A load reads the header and tables, lets each object read its own block, then
 * walks the objects twice more, to turn queued link ids into pointers and to finish them. A save
 * lets the top objects register what is to be written, builds the tables and writes all parts in
 * the order the load expects. Object and link tables last for one load or save; top objects and
 * fixed strings stay with the stream.
 */
#include "engine/scene/NiNIFStream.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string_view>
#include <unordered_set>

#include "engine/scene/NiBlockGroup.h"
#include "engine/scene/NiNIFStreamThreadProcedure.h"
#include "engine/scene/NiStreamTexturePalette.h"
#include "engine/scene/NiTexture.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiFileSearchPath.h"
#include "engine/system/NiMemcpy.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiStreamEnd.h"
#include "engine/system/NiThread.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"
#include "platform/win32/Semaphore.h"

namespace {

constexpr uint32_t VERSION_CLASS_TABLE = 0x05000001;  // 5.0.0.1
constexpr uint32_t VERSION_GROUPS = 0x05000006;       // 5.0.0.6
constexpr uint32_t VERSION_USER = 0x0A000108;         // 10.0.1.8
constexpr uint32_t VERSION_ENDIAN = 0x14000003;       // 20.0.0.3
constexpr uint32_t VERSION_STRING_TABLE = 0x14010001; // 20.1.0.1
constexpr uint32_t VERSION_BLOCK_SIZES = 0x14020005;  // 20.2.0.5
constexpr uint32_t FILE_BUFFER_SIZE = 32768;
constexpr uint32_t INLINE_STRING_BUFFER = 1024;
constexpr uint32_t MAX_STRINGS = 0xFFFF;
// Slot 0 of the group table stands for no group, which leaves one slot fewer than the array can
// hold.
constexpr uint32_t MAX_GROUPS = NiTPrimitiveArray<NiBlockGroup*>::MAX_CAPACITY - 1;
// Class indices are stored in 16 bits together with SKIPPABLE_BIT; this limit keeps them within
// the lower fifteen.
constexpr uint32_t MAX_CLASSES = 0x7FFF;
// A load looks only for the words "File Format" in this line. The version that counts is the
// binary number after it.
constexpr char HEADER_TEXT[] = "Deduduru File Format, Version 20.2.0.8\n";

using LoaderMap = std::unordered_map<std::string_view, NiNIFStream::CreateFunction>;
// The keys are views and the map copies no names, so the text given to RegisterLoader has to
// outlive its entry. Both registries are null before InitLoaderRegistry and again after
// ShutdownLoaderRegistry, which is why their users test the pointers.
LoaderMap* g_pkLoaders = nullptr;
NiTPrimitiveArray<NiNIFStream::PostProcessFunction>* g_pkPostProcess = nullptr;

// Taken around every release of a stream's tables, so that objects shared by
// several streams are released one stream at a time.
win32::CriticalSection& CleanupLock() {
  static win32::CriticalSection s_kLock;
  return s_kLock;
}

void CopyPath(char* pcTo, const char* pcFrom) {
  pcTo[0] = 0;
  // strncat adds at most MAX_PATH_LENGTH - 1 characters and then a terminator, so the target needs
  // MAX_PATH_LENGTH bytes. A longer path is cut off without an error, and a null one gives an
  // empty name.
  if (pcFrom) std::strncat(pcTo, pcFrom, NiNIFStream::MAX_PATH_LENGTH - 1);
  NiPath::UnifySeparators(pcTo);
}

}  // namespace

// The completion semaphore starts at 0 and holds at most 1, which fits one background load at a
// time.
NiNIFStream::NiNIFStream()
    : m_kGroups(0, 1),
      m_uiNifFileVersion(CURRENT_VERSION),
      m_uiNifFileUserDefinedVersion(MAX_USER_VERSION),
      m_pkSearchPath(new NiFileSearchPath),
      m_spTexturePalette(new NiStreamTexturePalette),
      m_pkCompletion(new win32::Semaphore(0, 1)) {
  m_acFileName[0] = 0;
  m_acLastErrorMessage[0] = 0;
}

NiNIFStream::~NiNIFStream() {
  // The load would go on reading into a stream that is going away.
  StopBackgroundThread(true);
  ReleaseUnusedGroups(false);
  {
    win32::CriticalSectionLock kLock(CleanupLock());
    m_kObjects.clear();
    m_kReplacedObjects.clear();
    m_kDisplacedObjects.clear();
    m_kTopObjects.clear();
    NiFixedString::ReleaseAll(m_kFixedStrings.data(), static_cast<uint32_t>(m_kFixedStrings.size()));
    m_kFixedStrings.clear();
    m_kFixedStringIDs.clear();
    m_spTexturePalette = nullptr;
  }
  delete m_pkSearchPath;
}

// ---------------------------------------------------------------------------
// Loading

bool NiNIFStream::Load(NiBinaryStream* pkIstr) {
  if (pkIstr == nullptr || !pkIstr->IsGood()) return false;
  SetInputStream(pkIstr);
  bool bResult = LoadObjects();
  // The stream belongs to the caller and may go away after this call. With the pointer cleared,
  // RemainingInput gives 0 and later reads fail instead of touching it.
  m_pkIstr = nullptr;
  return bResult;
}

bool NiNIFStream::Load(const void* pvBuffer, uint32_t uiSize) {
  NiMemoryStream kStream(pvBuffer, uiSize);
  // Set only while this load runs, because the buffer belongs to the caller.
  m_pkInPlaceInput = &kStream;
  bool bResult = Load(&kStream);
  m_pkInPlaceInput = nullptr;
  return bResult;
}

bool NiNIFStream::Load(const char* pcFileName) {
  char acName[MAX_PATH_LENGTH];
  // The name goes through a local buffer because a caller could hand in m_acFileName itself, and
  // CopyPath empties its target before it reads the source.
  CopyPath(acName, pcFileName);
  if (NiMemcpy(m_acFileName, sizeof(m_acFileName), acName, sizeof(acName)) != 0) return false;
  m_pkSearchPath->SetReferencePath(m_acFileName);
  NiFile* pkFile = NiFile::GetFile(m_acFileName, NiFile::READ_ONLY, FILE_BUFFER_SIZE);
  if (pkFile == nullptr || !pkFile->IsGood()) {
    delete pkFile;
    SetError(FILE_NOT_OPENED, "Cannot open file.");
    return false;
  }
  // Read whole, the file is parsed from memory; without room for it, from
  // the file.
  const uint32_t uiSize = pkFile->GetFileSize();
  std::unique_ptr<char[]> spBytes(new (std::nothrow) char[uiSize ? uiSize : 1]);
  if (!spBytes) {
    bool bResult = Load(pkFile);
    delete pkFile;
    return bResult;
  }
  const uint32_t uiRead = pkFile->ReadArray(spBytes.get(), uiSize);
  delete pkFile;
  // The bytes really read bound the parse, not the size the file reported: if 100 were announced
  // and 80 arrived, a read beyond 80 counts as damaged data.
  return Load(spBytes.get(), uiRead);
}

void NiNIFStream::SetInputStream(NiBinaryStream* pkIstr) {
  m_pkIstr = pkIstr;
  // UINT32_MAX stands for an end that is not known. The size checks then let nearly everything
  // pass, and a file that is too short shows up when a read returns too few bytes.
  m_uiInputEnd = pkIstr ? NiStreamInputEnd(*pkIstr) : UINT32_MAX;
}

bool NiNIFStream::LoadObjects() {
  m_bLoadFailed = false;
  m_usLegacyFlags = 0;
  m_pcLoadingClassName = "";
  // A header that fails leaves the top objects of an earlier load in place, since ResetLoadState
  // clears them only after this point. Any later failure leaves the stream without top objects.
  if (!ReadHeader()) {
    ReleaseLoadTables();
    return false;
  }
  ResetLoadState();

  // Nothing in the file marks where a part begins, so the order of these calls is the format
  // itself and has to match the writing order in SaveObjects.
  bool bOk = (m_uiNifFileVersion < VERSION_CLASS_TABLE || ReadClassTable()) &&
             (m_uiNifFileVersion < VERSION_BLOCK_SIZES || ReadBlockSizes()) &&
             (m_uiNifFileVersion < VERSION_STRING_TABLE || ReadStringTable()) &&
             (m_uiNifFileVersion < VERSION_GROUPS || ReadGroups());
  bool bCancelled = false;
  bOk = bOk && ReadObjectBlocks(bCancelled) && ReadTopLevelObjects();
  // Linking waits until every block is read, because a link may point to an object further on in
  // the file. Post-linking in turn waits until all objects are linked, so a step there can follow
  // the pointers of others.
  if (bOk) LinkObjects();
  if (bOk && !m_bLoadFailed) PostLinkObjects();
  bOk = bOk && !m_bLoadFailed;
  bCancelled = bCancelled || (bOk && CheckForCancel());
  if (bOk && !bCancelled) {
    CheckForPause();
    RunPostProcessFunctions();
    CheckForPause();
  }
  // A load that failed or was cancelled hands out no half-built objects, not even those already
  // listed as top objects.
  if (!bOk || bCancelled) {
    win32::CriticalSectionLock kLock(CleanupLock());
    m_kTopObjects.clear();
  }
  // Finds the groups in use through m_kObjects, so it has to run before ReleaseLoadTables empties
  // that table.
  ReleaseUnusedGroups(bOk);
  ReleaseLoadTables();
  return bOk && !bCancelled;
}

bool NiNIFStream::ReadHeader() {
  char acLine[128];
  m_pkIstr->GetLine(acLine, sizeof(acLine));
  if (std::strstr(acLine, "File Format") == nullptr) {
    SetError(NOT_NIF_FILE, "Not a NIF file");
    return false;
  }

  // Version, endian byte, user version and object count are stored unswapped, whatever the byte
  // order of the rest. Swapping is therefore switched on only at the end of the header;
  // WriteHeader does the same.
  m_pkIstr->SetEndianSwap(false);
  uint32_t uiVersion = 0;
  if (!ReadValue(uiVersion) ||
      !CheckVersion(uiVersion, OLDEST_VERSION, CURRENT_VERSION, "NIF version is too old.", "Unknown NIF version.")) {
    return false;
  }
  m_uiNifFileVersion = uiVersion;

  m_bSourceIsLittleEndian = true;
  if (uiVersion >= VERSION_ENDIAN) {
    uint8_t ucEndian = 1;
    if (!ReadValue(ucEndian)) return false;
    m_bSourceIsLittleEndian = ucEndian == 1;
  }
  if (!m_bSourceIsLittleEndian) {
    if (NiFile::GetEndianSwapRefused()) {
      SetError(ENDIAN_MISMATCH, "Endian mismatch.");
      return false;
    }
    char acWarning[MAX_PATH_LENGTH + 64];
    std::snprintf(acWarning, sizeof(acWarning), "Warning: %s has to be endian swapped.\n",
                  HasFileName() ? m_acFileName : "Stream");
    ReportWarning(acWarning);
  }

  if (uiVersion >= VERSION_USER && !ReadValue(m_uiNifFileUserDefinedVersion)) return false;
  if (!CheckVersion(m_uiNifFileUserDefinedVersion, MIN_USER_VERSION, MAX_USER_VERSION,
                    "NIF user defined version is too old.", "Unknown NIF user defined version.")) {
    return false;
  }

  uint32_t uiObjects = 0;
  if (!ReadValue(uiObjects)) return false;
  // Each object takes at least its class index, or its class name's length.
  if (!CheckArraySize(uiObjects, uiVersion >= VERSION_CLASS_TABLE ? 2 : 4)) return false;
  m_kObjects.assign(uiObjects, nullptr);
  m_uiObjectCount = uiObjects;
  m_pkIstr->SetEndianSwap(!m_bSourceIsLittleEndian);
  return true;
}

// Both bounds are inclusive.
bool NiNIFStream::CheckVersion(uint32_t uiVersion, uint32_t uiOldest, uint32_t uiNewest, const char* pcTooOld,
                               const char* pcTooNew) {
  if (uiVersion < uiOldest) {
    SetError(OLDER_VERSION, pcTooOld);
    return false;
  }
  if (uiVersion > uiNewest) {
    SetError(LATER_VERSION, pcTooNew);
    return false;
  }
  return true;
}

void NiNIFStream::ResetLoadState() {
  m_uiObjectsRead = 0;
  m_uiObjectsLinked = 0;
  m_uiObjectsPostLinked = 0;
  win32::CriticalSectionLock kLock(CleanupLock());
  m_kTopObjects.clear();
  // The vector keeps its slots here. A string table in the file replaces them; otherwise
  // RegisterFixedString fills them again from index 0.
  NiFixedString::ReleaseAll(m_kFixedStrings.data(), static_cast<uint32_t>(m_kFixedStrings.size()));
  m_kFixedStringIDs.clear();
  m_bLoadedStringsUnindexed = false;
  m_uiFirstFreeString = 0;
  // An empty size table is how LoadObject and SkipObject know that the file has none.
  m_kBlockSizes.clear();
}

bool NiNIFStream::ReadClassTable() {
  uint16_t usClasses = 0;
  if (!ReadValue(usClasses) || !CheckArraySize(usClasses, 4)) return false;
  m_kClassNames.assign(usClasses, std::string());
  std::vector<CreateFunction> kCreators(usClasses, nullptr);
  char acName[MAX_CLASS_NAME_LENGTH + 1];
  // Loaders are looked up once per class and objects are then created by index: 3 classes with
  // 5000 objects cost 3 lookups. A class without a loader ends the load only if an object of it
  // turns out not to be skippable.
  for (uint32_t i = 0; i < usClasses; ++i) {
    if (!ReadSizedText(acName, sizeof(acName))) return false;
    m_kClassNames[i] = acName;
    if (g_pkLoaders) {
      auto kFound = g_pkLoaders->find(acName);
      if (kFound != g_pkLoaders->end()) kCreators[i] = kFound->second;
    }
    if (kCreators[i] == nullptr) ReportMissingLoader(acName);
  }

  uint32_t uiObjects = static_cast<uint32_t>(m_kObjects.size());
  m_kObjectClasses.assign(uiObjects, 0);
  if (!ReadValues(m_kObjectClasses.data(), uiObjects)) return false;
  for (uint32_t i = 0; i < uiObjects; ++i) {
    uint16_t& usClass = m_kObjectClasses[i];
    // The flag counts only in files with block sizes, since only a known size lets SkipObject step
    // over a block. It is taken off before the range test, where a flagged index would otherwise
    // look too large.
    bool bSkippable = m_uiNifFileVersion >= VERSION_BLOCK_SIZES && (usClass & SKIPPABLE_BIT);
    if (m_uiNifFileVersion >= VERSION_BLOCK_SIZES) usClass &= ~SKIPPABLE_BIT;
    if (usClass >= usClasses) {
      SetDamaged("Class index out of range.");
      return false;
    }
    // All objects exist before the first block is read, so a link id can already lead to an object
    // whose block comes later. A skippable class without a loader leaves null in its slot, which
    // keeps the ids of the other objects right.
    if (kCreators[usClass]) {
      m_kObjects[i] = kCreators[usClass]();
    } else if (!bSkippable) {
      m_kObjects.clear();
      return false;
    }
  }
  return true;
}

bool NiNIFStream::ReadBlockSizes() {
  uint32_t uiObjects = static_cast<uint32_t>(m_kObjects.size());
  if (!CheckArraySize(uiObjects, 4)) return false;
  m_kBlockSizes.assign(uiObjects, 0);
  return ReadValues(m_kBlockSizes.data(), uiObjects);
}

bool NiNIFStream::ReadStringTable() {
  uint32_t uiStrings = 0;
  uint32_t uiLongest = 0;
  if (!ReadValue(uiStrings) || !ReadValue(uiLongest)) return false;
  if (uiStrings > MAX_STRINGS) {
    SetDamaged("Too many strings.");
    return false;
  }
  if (!CheckArraySize(uiStrings, 4) || !CheckArraySize(uiLongest, 1)) return false;
  m_kFixedStrings.assign(uiStrings, NiFixedString());
  m_kFixedStringIDs.clear();
  m_bLoadedStringsUnindexed = true;
  m_uiFirstFreeString = 0;
  // The texts are read first and interned together.
  std::vector<char> kBuffer(static_cast<size_t>(uiLongest) + 1);
  std::vector<char> kTexts;
  // Offsets are noted instead of pointers because kTexts moves its memory as it grows; pointers
  // are taken once it is complete. The texts "ab" and "c" take 3 and 2 characters with their
  // terminators and start at 0 and 3.
  std::vector<size_t> kStarts(uiStrings);
  for (uint32_t i = 0; i < uiStrings; ++i) {
    if (!ReadSizedText(kBuffer.data(), uiLongest + 1)) return false;
    kStarts[i] = kTexts.size();
    kTexts.insert(kTexts.end(), kBuffer.data(), kBuffer.data() + std::strlen(kBuffer.data()) + 1);
  }
  std::vector<const char*> kTextStarts(uiStrings);
  for (uint32_t i = 0; i < uiStrings; ++i) kTextStarts[i] = kTexts.data() + kStarts[i];
  NiFixedString::AssignAll(m_kFixedStrings.data(), kTextStarts.data(), uiStrings);
  return true;
}

void NiNIFStream::IndexLoadedStrings() {
  // Only saving looks strings up by their text, so a load just sets the flag and the map is built
  // when it is first needed. emplace keeps the first index of a duplicate: with "a", "b", "a" in
  // the table, "a" maps to 0.
  if (!m_bLoadedStringsUnindexed) return;
  m_bLoadedStringsUnindexed = false;
  m_kFixedStringIDs.reserve(m_kFixedStrings.size());
  for (uint32_t i = 0; i < m_kFixedStrings.size(); ++i) {
    if (m_kFixedStrings[i].Exists()) m_kFixedStringIDs.emplace(m_kFixedStrings[i], i);
  }
}

bool NiNIFStream::ReadGroups() {
  uint32_t uiGroups = 0;
  if (!ReadValue(uiGroups)) return false;
  if (uiGroups > MAX_GROUPS) {
    SetDamaged("Too many groups.");
    return false;
  }
  if (!CheckArraySize(uiGroups, 4)) return false;
  m_kGroups.RemoveAll();
  // Group numbers in the file start at 1 and 0 means no group, hence the extra slot: 3 groups fill
  // slots 1 to 3.
  m_kGroups.SetAllocatedSize(uiGroups + 1);
  for (uint32_t i = 1; i <= uiGroups; ++i) {
    uint32_t uiSize = 0;
    // A group's arrays are filled from the blocks that follow.
    if (!ReadValue(uiSize) || !CheckArraySize(uiSize, 1)) return false;
    auto* pkGroup = new NiBlockGroup(uiSize);
    if (!pkGroup->HasBlock()) {
      // Just this group is deleted here. Those already in m_kGroups are left to
      // ReleaseUnusedGroups, which LoadObjects calls on failure too.
      delete pkGroup;
      SetDamaged("Cannot allocate a group.");
      return false;
    }
    m_kGroups.SetAt(i, pkGroup);
  }
  return true;
}

bool NiNIFStream::ReadObjectBlocks(bool& bCancelled) {
  uint32_t uiObjects = static_cast<uint32_t>(m_kObjects.size());
  // Each link id takes four of the bytes left: where their number is known,
  // room for all of them at once spares the copies of a growing array. Pages
  // never written cost nothing.
  if (m_uiInputEnd != UINT32_MAX) m_kLinkIDs.reserve(RemainingInput() / sizeof(uint32_t));
  // The store that advances the loop also publishes the count for BackgroundLoadGetProgress on
  // another thread. It comes after the object's step, so an object counts as read only once its
  // step is done.
  for (uint32_t i = m_uiObjectsRead; i < uiObjects; m_uiObjectsRead.store(++i, std::memory_order_release)) {
    // A cancel is reported through bCancelled alone and sets no error here. One that arrives
    // during the pause below is noticed before the next object, so the current one is still read.
    if (CheckForCancel()) {
      bCancelled = true;
      return false;
    }
    CheckForPause();
    // Tells ChangeObject and UseExistingObject which slot the running step belongs to.
    m_uiLoadIndex = i;
    PrefetchObject(i + PREFETCH_DISTANCE);
    bool bLoaded = m_uiNifFileVersion >= VERSION_CLASS_TABLE ? LoadObject(i) : LoadOldObject();
    if (!bLoaded || m_bLoadFailed) return false;
  }
  return true;
}

bool NiNIFStream::LoadObject(uint32_t uiIndex) {
  m_pcLoadingClassName = m_kClassNames[m_kObjectClasses[uiIndex]].c_str();
  // The table keeps the object alive, also when its step puts another in
  // its place: no reference of our own per object.
  NiObject* pkObject = m_kObjects[uiIndex];
  if (pkObject == nullptr) return SkipObject(uiIndex);
  uint32_t uiStart = m_pkIstr->GetPosition();
  pkObject->LoadFromStream(*this);
  if (m_bLoadFailed) return false;
  // An object that reads 60 bytes of a 64-byte block would leave all later objects starting 4
  // bytes too early. Comparing after each step stops the load at the class that caused it.
  if (!m_kBlockSizes.empty() && m_pkIstr->GetPosition() - uiStart != m_kBlockSizes[uiIndex]) {
    SetDamaged("Object block size mismatch.");
    return false;
  }
  return true;
}

bool NiNIFStream::SkipObject(uint32_t uiIndex) {
  if (m_kBlockSizes.empty()) {
    SetDamaged("Object block cannot be skipped.");
    return false;
  }
  uint32_t uiSize = m_kBlockSizes[uiIndex];
  if (!CheckArraySize(uiSize, 1)) return false;
  uint32_t uiTarget = m_pkIstr->GetPosition() + uiSize;
  // Seek moves by a signed int, so a larger size would turn into a move backwards.
  if (uiSize > INT32_MAX) {
    SetDamaged("Object block too large.");
    return false;
  }
  m_pkIstr->Seek(static_cast<int>(uiSize));
  if (m_pkIstr->GetPosition() != uiTarget) {
    SetDamaged("Unexpected end of NIF data.");
    return false;
  }
  return true;
}

bool NiNIFStream::LoadOldObject() {
  char acName[MAX_CLASS_NAME_LENGTH + 1];
  if (!ReadSizedText(acName, sizeof(acName))) return false;
  // The name is kept in m_kClassNames because acName ends with this call, while
  // m_pcLoadingClassName goes on pointing to it until the next object.
  m_kClassNames.assign(1, acName);
  m_pcLoadingClassName = m_kClassNames[0].c_str();
  CreateFunction pfnCreate = nullptr;
  if (g_pkLoaders) {
    auto kFound = g_pkLoaders->find(acName);
    if (kFound != g_pkLoaders->end()) pfnCreate = kFound->second;
  }
  NiPointer<NiObject> spObject = pfnCreate ? pfnCreate() : nullptr;
  if (spObject == nullptr) {
    ReportMissingLoader(acName);
    return false;
  }
  // The slot is filled before the step runs, since ChangeObject and UseExistingObject work on it.
  // In these files objects come into being one by one, so the slots after this one are still null.
  m_kObjects[m_uiLoadIndex] = spObject;
  spObject->LoadFromStream(*this);
  return !m_bLoadFailed;
}

bool NiNIFStream::ReadTopLevelObjects() {
  uint32_t uiCount = 0;
  if (!ReadValue(uiCount) || !CheckArraySize(uiCount, 4)) return false;
  std::vector<uint32_t> kLinkIDs(uiCount);
  if (!ReadValues(kLinkIDs.data(), uiCount)) return false;
  for (uint32_t uiLinkID : kLinkIDs) {
    NiObject* pkObject = LinkedObject(uiLinkID);
    // A null id is a valid entry and keeps its place as a null top object. Only m_bLoadFailed
    // tells it from an id out of range.
    if (m_bLoadFailed) return false;
    m_kTopObjects.emplace_back(pkObject);
  }
  return true;
}

void NiNIFStream::LinkObjects() { RunObjectPass(m_uiObjectsLinked, &NiObject::LinkFromStream, true); }

void NiNIFStream::PostLinkObjects() { RunObjectPass(m_uiObjectsPostLinked, &NiObject::PostLink, false); }

void NiNIFStream::RunObjectPass(std::atomic<uint32_t>& kDone, void (NiObject::*pfnStep)(NiNIFStream&),
                                bool bLinking) {
  uint32_t uiObjects = static_cast<uint32_t>(m_kObjects.size());
  // Only this thread moves the count; others read it for the progress, so a
  // plain store does where an atomic increment would lock the bus per object.
  for (uint32_t i = kDone; i < uiObjects && !m_bLoadFailed; kDone.store(++i, std::memory_order_release)) {
    CheckForPause();
    m_uiLoadIndex = i;
    PrefetchObject(i + PREFETCH_DISTANCE);
    // Null stands for a skipped block too. Such a block queued no link ids, so passing over it
    // keeps the queue in step with the objects.
    if (NiObject* pkObject = PassObject(i, bLinking)) (pkObject->*pfnStep)(*this);
  }
}

// Each pass touches every object once, in table order, and objects are
// larger than a cache line: asking for the next ones early overlaps their
// memory reads with the current object's step.
void NiNIFStream::PrefetchObject(uint32_t uiIndex) const {
  // The last argument asks for the memory in readiness for writing. Indices past the end are
  // dropped here, so the loops can ask ahead up to their last object without a test of their own.
  if (uiIndex < m_kObjects.size()) __builtin_prefetch(static_cast<NiObject*>(m_kObjects[uiIndex]), 1);
}

// A replaced object consumes its own link ids; neither it (dropped) nor the
// existing object (finished before) is post-linked here.
NiObject* NiNIFStream::PassObject(uint32_t uiIndex, bool bLinking) const {
  // With nothing replaced, this test spares a map lookup for each object.
  if (m_kReplacedObjects.empty()) return m_kObjects[uiIndex];
  auto kReplaced = m_kReplacedObjects.find(uiIndex);
  if (kReplaced == m_kReplacedObjects.end()) return m_kObjects[uiIndex];
  return bLinking ? static_cast<NiObject*>(kReplaced->second) : nullptr;
}

void NiNIFStream::RunPostProcessFunctions() {
  if (g_pkPostProcess == nullptr) return;
  for (const NiPointer<NiObject>& spObject : m_kTopObjects) {
    if (spObject == nullptr) continue;
    for (uint32_t i = 0; i < g_pkPostProcess->GetSize(); ++i) {
      if (PostProcessFunction pfnFunc = g_pkPostProcess->GetAt(i)) pfnFunc(*this, spObject);
    }
  }
}

void NiNIFStream::ReleaseUnusedGroups(bool bKeepReferenced) {
  if (m_kGroups.GetSize() == 0) return;  // most files have none: no walk over the objects
  std::unordered_set<const NiBlockGroup*> kReferenced;
  if (bKeepReferenced) {
    for (const NiPointer<NiObject>& spObject : m_kObjects) {
      if (spObject) kReferenced.insert(spObject->GetGroup());
    }
  }
  for (uint32_t i = 0; i < m_kGroups.GetSize(); ++i) {
    NiBlockGroup* pkGroup = m_kGroups.GetAt(i);
    // A group goes when its use count is 0 and no object kept by the load refers to it. The second
    // test protects groups that objects name without having raised the count.
    if (pkGroup && pkGroup->GetUseCount() == 0 && kReferenced.count(pkGroup) == 0) delete pkGroup;
  }
  m_kGroups.RemoveAll();
}

void NiNIFStream::ReleaseLoadTables() {
  {
    win32::CriticalSectionLock kLock(CleanupLock());
    // Releasing slot by slot, instead of through clear(), lets an object's memory be fetched
    // before its release touches it. The lock is held throughout because releasing one object can
    // release others in turn.
    for (uint32_t i = 0; i < m_kObjects.size(); ++i) {
      PrefetchObject(i + PREFETCH_DISTANCE);
      m_kObjects[i] = nullptr;
    }
    m_kObjects.clear();
    m_kReplacedObjects.clear();
    m_kDisplacedObjects.clear();
  }
  m_kLinkIDs.clear();
  // The read position goes back together with the queue; left behind, it would make the next load
  // resolve its first link from the middle.
  m_uiLinkIndex = 0;
  m_kLinkIDCounts.clear();
  m_uiLinkCountIndex = 0;
  m_kObjectClasses.clear();
  m_kClassNames.clear();
  m_pcLoadingClassName = "";
}

// ---------------------------------------------------------------------------
// Services for the objects' load steps

uint32_t NiNIFStream::RemainingInput() const {
  if (m_pkIstr == nullptr) return 0;
  uint32_t uiPosition = m_pkIstr->GetPosition();
  return uiPosition < m_uiInputEnd ? m_uiInputEnd - uiPosition : 0;
}

// Once m_bLoadFailed is set, nothing more is read and every request gives zeros. A request for 0
// bytes succeeds even then.
bool NiNIFStream::ReadPattern(void* pvBuffer, uint32_t uiBytes, const uint32_t* puiSizes, uint32_t uiSizes) {
  if (uiBytes == 0) return true;
  uint32_t uiRead = 0;
  if (m_pkIstr && !m_bLoadFailed && CheckArraySize(uiBytes, 1)) {
    uiRead = m_pkIstr->ReadPattern(pvBuffer, uiBytes, puiSizes, uiSizes);
  }
  if (uiRead == uiBytes) return true;
  // The part not read becomes zeros, so a step that runs on until the next failure test works with
  // defined values. With 10 bytes left and 16 wanted, a known end refuses the read and all 16
  // become zero; with an unknown end 10 are read and the last 6 become zero.
  std::memset(static_cast<char*>(pvBuffer) + uiRead, 0, uiBytes - uiRead);
  SetDamaged("Unexpected end of NIF data.");
  return false;
}

void NiNIFStream::WritePattern(const void* pvBuffer, uint32_t uiBytes, const uint32_t* puiSizes, uint32_t uiSizes) {
  if (m_pkOstr && uiBytes) m_pkOstr->WritePattern(pvBuffer, uiBytes, puiSizes, uiSizes);
}

bool NiNIFStream::CheckArraySize(uint32_t uiCount, uint32_t uiElementSize) {
  // Callers ask before they allocate, so a damaged count cannot demand huge arrays: 1000000
  // elements of 4 bytes with 1000 bytes left are refused. The product is taken in 64 bits because
  // 0x40000000 times 4 would wrap to 0 in 32.
  if (static_cast<uint64_t>(uiCount) * uiElementSize <= RemainingInput()) return true;
  SetDamaged("Count or size larger than the NIF data.");
  return false;
}

void NiNIFStream::SetDamaged(const char* pcText) {
  // The first damage keeps its message. Later ones, such as link ids running out, tend to follow
  // from it and would hide the cause.
  if (m_bLoadFailed) return;
  m_bLoadFailed = true;
  SetError(LOAD_DAMAGED, pcText);
}

void NiNIFStream::SetError(uint32_t uiCode, const char* pcText) {
  m_uiLastError = uiCode;
  std::snprintf(m_acLastErrorMessage, sizeof(m_acLastErrorMessage), "%s", pcText);
}

void NiNIFStream::ReportMissingLoader(const char* pcClassName) {
  ReportWarning(pcClassName);
  ReportWarning(
      ": unable to find loader for class.\n"
      "* Make sure you are linking in the library that contains this class.\n"
      "* Make sure one of your source files includes the top level header file for that library\n\n");
  char acText[MAX_PATH_LENGTH];
  std::snprintf(acText, sizeof(acText), "%s: cannot find create function.", pcClassName);
  SetError(NO_CREATE_FUNCTION, acText);
}

bool NiNIFStream::ReadSizedText(char* pcBuffer, uint32_t uiBufferSize) {
  uint32_t uiLength = 0;
  pcBuffer[0] = 0;
  if (!ReadValue(uiLength)) return false;
  // The equal case is refused as well because the terminator needs a place: a buffer of 8 takes at
  // most 7 characters.
  if (uiLength >= uiBufferSize) {
    SetDamaged("Text longer than its buffer.");
    return false;
  }
  if (!ReadValues(pcBuffer, uiLength)) return false;
  pcBuffer[uiLength] = 0;
  return true;
}

bool NiNIFStream::ReadBool(bool& bValue) {
  uint8_t ucValue = 0;
  bool bRead = ReadValue(ucValue);
  bValue = ucValue != 0;
  return bRead;
}

void NiNIFStream::ReadLinkID() {
  uint32_t uiLinkID = NULL_LINKID;
  ReadValue(uiLinkID);
  // The queue has no markers between objects. Each link step has to take its ids with
  // ResolveLinkID in the order they were read, because one too many or too few shifts the links of
  // all later objects. An entry is therefore added even when the read failed.
  m_kLinkIDs.push_back(uiLinkID);
}

uint32_t NiNIFStream::ReadMultipleLinkIDs() {
  uint32_t uiCount = 0;
  if (!ReadValue(uiCount)) uiCount = 0;
  // Ids found in place in a memory buffer need only a copy; otherwise their size is checked and
  // they are read from the stream. The product is taken in 64 bits so that a large count cannot
  // wrap to a small size.
  const char* pcInPlace = TakeInPlace(static_cast<uint64_t>(uiCount) * sizeof(uint32_t));
  if (!pcInPlace && !CheckArraySize(uiCount, 4)) uiCount = 0;
  // An empty list is recorded too, since GetNumberOfLinkIDs takes one count per list: lists of 3,
  // 0 and 2 ids have to leave three counts, or the third list would be linked with the wrong one.
  AddLinkIDCount(uiCount);
  if (uiCount == 0) return 0;
  // Every new slot is written below: read, or zeros when the data end.
  size_t stFirst = m_kLinkIDs.size();
  m_kLinkIDs.resize(stFirst + uiCount);
  if (!pcInPlace) ReadValues(m_kLinkIDs.data() + stFirst, uiCount);
  else if (NiMemcpy(m_kLinkIDs.data() + stFirst, (m_kLinkIDs.size() - stFirst) * sizeof(uint32_t), pcInPlace,
                    uiCount * sizeof(uint32_t)) != 0)
    m_bLoadFailed = true;
  return uiCount;
}

void NiNIFStream::AddLinkIDCount(uint32_t uiCount) { m_kLinkIDCounts.push_back(uiCount); }

uint32_t NiNIFStream::GetNumberOfLinkIDs() {
  if (m_uiLinkCountIndex >= m_kLinkIDCounts.size()) {
    SetDamaged("Link counts exhausted.");
    return 0;
  }
  return m_kLinkIDCounts[m_uiLinkCountIndex++];
}

NiObject* NiNIFStream::ResolveLinkID() {
  if (m_uiLinkIndex >= m_kLinkIDs.size()) {
    SetDamaged("Link ids exhausted.");
    return nullptr;
  }
  return LinkedObject(m_kLinkIDs[m_uiLinkIndex++]);
}

// Goes past the queue, so the link step must not call ResolveLinkID for this id. In files older
// than VERSION_CLASS_TABLE an object further on does not exist yet and gives null.
NiObject* NiNIFStream::ReadLinkIDNow() {
  uint32_t uiLinkID = NULL_LINKID;
  if (!ReadValue(uiLinkID)) return nullptr;
  return LinkedObject(uiLinkID);
}

NiObject* NiNIFStream::LinkedObject(uint32_t uiLinkID) {
  if (uiLinkID == NULL_LINKID) return nullptr;
  if (uiLinkID >= m_kObjects.size()) {
    SetDamaged("Link id out of range.");
    return nullptr;
  }
  return m_kObjects[uiLinkID];
}

// An id out of range gives null here without marking the load as damaged, unlike in LinkedObject.
NiObject* NiNIFStream::GetObjectByLinkID(uint32_t uiLinkID) const {
  return uiLinkID < m_kObjects.size() ? static_cast<NiObject*>(m_kObjects[uiLinkID]) : nullptr;
}

// The text comes from NiMemAlloc and passes to the caller. Null is returned for an empty text as
// well as for a failed read.
char* NiNIFStream::LoadCString() {
  uint32_t uiLength = 0;
  if (!ReadValue(uiLength) || static_cast<int32_t>(uiLength) < 1 || !CheckArraySize(uiLength, 1)) return nullptr;
  auto* pcText = static_cast<char*>(NiMemAlloc(static_cast<size_t>(uiLength) + 1));
  if (pcText == nullptr) {
    SetDamaged("Cannot allocate a text.");
    return nullptr;
  }
  ReadValues(pcText, uiLength);
  pcText[uiLength] = 0;
  return pcText;
}

void NiNIFStream::LoadFixedString(NiFixedString& kString) {
  if (m_uiNifFileVersion >= VERSION_STRING_TABLE) {
    uint32_t uiIndex = NULL_LINKID;
    // NULL_LINKID as index means that there is no string, which is not damage; any other index
    // beyond the table is.
    if (!ReadValue(uiIndex) || uiIndex == NULL_LINKID) {
      kString = nullptr;
      return;
    }
    if (uiIndex >= m_kFixedStrings.size()) {
      kString = nullptr;
      SetDamaged("String index out of range.");
      return;
    }
    kString = m_kFixedStrings[uiIndex];
    return;
  }
  kString = nullptr;
  uint32_t uiLength = 0;
  if (!ReadValue(uiLength) || uiLength == 0 || !CheckArraySize(uiLength, 1)) return;
  // Shorter texts go through the stack and spare an allocation. The longest of them has 1023
  // characters, which leaves one place for the terminator.
  if (uiLength < INLINE_STRING_BUFFER) {
    char acText[INLINE_STRING_BUFFER];
    if (ReadValues(acText, uiLength)) {
      acText[uiLength] = 0;
      kString = acText;
    }
    return;
  }
  std::vector<char> kText(static_cast<size_t>(uiLength) + 1, 0);
  if (ReadValues(kText.data(), uiLength)) kString = kText.data();
}

// The new object takes over the slot and with it the id, so links from other blocks lead to it.
// The link pass then runs on it as well, and it has to take up the ids that the displaced object
// queued.
void NiNIFStream::ChangeObject(NiObject* pkObject) {
  if (m_uiLoadIndex >= m_kObjects.size()) return;
  // The object put aside may be the one whose step is running.
  m_kDisplacedObjects.emplace_back(m_kObjects[m_uiLoadIndex]);
  m_kObjects[m_uiLoadIndex] = pkObject;
}

void NiNIFStream::UseExistingObject(NiObject* pkExisting) {
  if (m_uiLoadIndex >= m_kObjects.size()) return;
  // A second replacement keeps the object whose block is being read.
  m_kReplacedObjects.emplace(m_uiLoadIndex, m_kObjects[m_uiLoadIndex]);
  // Links from other blocks to this id now lead to the existing object, while the replaced one
  // stays in m_kReplacedObjects for the link pass.
  m_kObjects[m_uiLoadIndex] = pkExisting;
}

NiBlockGroup* NiNIFStream::GetGroupAt(uint32_t uiIndex) {
  if (uiIndex == 0) return nullptr;
  if (uiIndex >= m_kGroups.GetSize()) {
    SetDamaged("Group index out of range.");
    return nullptr;
  }
  return m_kGroups.GetAt(uiIndex);
}

// Gives 0 both for null and for a group that is not listed; PrepareSaveTables uses the second case
// to find groups it has not met yet.
uint32_t NiNIFStream::GetGroupIndex(const NiBlockGroup* pkGroup) const {
  if (pkGroup == nullptr) return 0;
  for (uint32_t i = 1; i < m_kGroups.GetSize(); ++i) {
    if (m_kGroups.GetAt(i) == pkGroup) return i;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Top-level objects and settings

NiObject* NiNIFStream::GetObjectAt(uint32_t uiIndex) const {
  return uiIndex < m_kTopObjects.size() ? static_cast<NiObject*>(m_kTopObjects[uiIndex]) : nullptr;
}

void NiNIFStream::InsertObject(NiObject* pkObject) { m_kTopObjects.emplace_back(pkObject); }

// A slot in the middle is set to null instead of removed, so the indices of the others stay valid:
// after B is removed from A, B, C, GetObjectAt(2) still gives C. A last slot is dropped. An object
// listed twice loses its first place only.
void NiNIFStream::RemoveObject(NiObject* pkObject) {
  auto kFound = std::find(m_kTopObjects.begin(), m_kTopObjects.end(), pkObject);
  if (kFound == m_kTopObjects.end()) return;
  win32::CriticalSectionLock kLock(CleanupLock());
  *kFound = nullptr;
  if (kFound + 1 == m_kTopObjects.end()) m_kTopObjects.pop_back();
}

void NiNIFStream::RemoveAllObjects() {
  win32::CriticalSectionLock kLock(CleanupLock());
  m_kTopObjects.clear();
}

void NiNIFStream::SetSearchPath(NiFileSearchPath* pkSearchPath) {
  if (pkSearchPath == nullptr) return;
  // The stream owns its search path, so the new one passes to it and must not be deleted by the
  // caller.
  delete m_pkSearchPath;
  m_pkSearchPath = pkSearchPath;
}

void NiNIFStream::LockCleanup() { CleanupLock().Enter(); }

void NiNIFStream::UnlockCleanup() { CleanupLock().Leave(); }

NiTexturePalette* NiNIFStream::GetTexturePalette() const { return m_spTexturePalette; }

void NiNIFStream::SetTexturePalette(NiTexturePalette* pkPalette) {
  win32::CriticalSectionLock kLock(CleanupLock());
  m_spTexturePalette = pkPalette;
}

NiPointer<NiTexture> NiNIFStream::GetTexture(const char* pcName, const NiTexture* pkLoading) const {
  return m_spTexturePalette ? m_spTexturePalette->GetTexture(pcName, pkLoading) : nullptr;
}

void NiNIFStream::SetTexture(const char* pcName, NiTexture* pkTexture) {
  if (m_spTexturePalette) m_spTexturePalette->SetTexture(pcName, pkTexture);
}

// ---------------------------------------------------------------------------
// Saving

bool NiNIFStream::Save(NiBinaryStream* pkOstr) {
  if (pkOstr == nullptr || !pkOstr->IsGood()) return false;
  m_pkOstr = pkOstr;
  bool bResult = SaveObjects();
  m_pkOstr = nullptr;
  return bResult;
}

bool NiNIFStream::Save(char*& pcBuffer, uint32_t& uiSize) {
  pcBuffer = nullptr;
  uiSize = 0;
  NiMemoryStream kStream;
  if (!Save(&kStream)) return false;
  // The size is taken before TakeBuffer takes the memory out of the stream. The buffer then
  // belongs to the caller; on failure the caller gets null and 0.
  uiSize = kStream.GetSize();
  pcBuffer = static_cast<char*>(kStream.TakeBuffer());
  return true;
}

bool NiNIFStream::Save(const char* pcFileName) {
  CopyPath(m_acFileName, pcFileName);
  m_pkSearchPath->SetReferencePath(m_acFileName);
  NiFile* pkFile = NiFile::GetFile(m_acFileName, NiFile::WRITE_ONLY, FILE_BUFFER_SIZE);
  bool bResult = pkFile && Save(pkFile);
  delete pkFile;
  return bResult;
}

bool NiNIFStream::SaveObjects() {
  // Saving writes the current version whatever version was loaded before, and object steps that
  // ask for the version see this one.
  m_uiNifFileVersion = CURRENT_VERSION;
  m_uiNifFileUserDefinedVersion = MAX_USER_VERSION;
  RegisterObjects();
  // All objects and strings have to be registered by now, because the tables at the front of the
  // file list them. The table limits are tested before the first byte goes out.
  if (!PrepareSaveTables()) {
    ReleaseSaveTables();
    return false;
  }
  WriteHeader();
  WriteClassTable();
  ReserveBlockSizes();
  WriteStringTable();
  WriteGroups();
  SaveObjectBlocks();
  WriteTopLevelObjects();
  WriteBlockSizes();
  ReleaseSaveTables();
  return true;
}

void NiNIFStream::RegisterObjects() {
  for (const NiPointer<NiObject>& spObject : m_kTopObjects) {
    if (spObject) spObject->RegisterForSave(*this);
  }
}

// An object's position in m_kObjects is its link id in the file. True comes back only at the first
// registration, so a caller can stop there when links form a ring or two parents share a child.
bool NiNIFStream::RegisterSaveObject(NiObject* pkObject) {
  if (pkObject == nullptr || m_kRegisterMap.count(pkObject)) return false;
  m_kRegisterMap.emplace(pkObject, static_cast<uint32_t>(m_kObjects.size()));
  m_kObjects.emplace_back(pkObject);
  return true;
}

bool NiNIFStream::RegisterFixedString(const NiFixedString& kString) {
  if (!kString.Exists()) return true;
  IndexLoadedStrings();
  if (m_kFixedStringIDs.count(kString)) return true;
  // Slots below the first free one never empty again until the next reset.
  while (m_uiFirstFreeString < m_kFixedStrings.size() && m_kFixedStrings[m_uiFirstFreeString].Exists()) {
    ++m_uiFirstFreeString;
  }
  // A slot freed by a reset is used again before the table grows.
  if (m_uiFirstFreeString == m_kFixedStrings.size()) m_kFixedStrings.emplace_back();
  m_kFixedStrings[m_uiFirstFreeString] = kString;
  m_kFixedStringIDs.emplace(kString, static_cast<uint32_t>(m_uiFirstFreeString));
  return true;
}

uint32_t NiNIFStream::GetLinkIDFromObject(const NiObject* pkObject) const {
  if (pkObject == nullptr) return NULL_LINKID;
  auto kFound = m_kRegisterMap.find(pkObject);
  return kFound == m_kRegisterMap.end() ? NULL_LINKID : kFound->second;
}

// An object that was not registered is written as a null link, so it has to be registered before
// the blocks are saved.
void NiNIFStream::SaveLinkID(const NiObject* pkObject) { WriteValue(GetLinkIDFromObject(pkObject)); }

void NiNIFStream::SaveFixedString(const NiFixedString& kString) {
  uint32_t uiIndex = NULL_LINKID;
  // A string that was not registered is written as NULL_LINKID and loads as no string. The table
  // is already in the file by now, so it is too late to add one.
  if (kString.Exists()) {
    IndexLoadedStrings();
    auto kFound = m_kFixedStringIDs.find(kString);
    if (kFound != m_kFixedStringIDs.end()) uiIndex = kFound->second;
  }
  WriteValue(uiIndex);
}

// Null and an empty text are both written as length 0, and LoadCString gives null for either.
void NiNIFStream::SaveCString(const char* pcText) {
  uint32_t uiLength = pcText ? static_cast<uint32_t>(std::strlen(pcText)) : 0;
  WriteValue(uiLength);
  WriteValues(pcText, uiLength);
}

void NiNIFStream::WriteBool(bool bValue) { WriteValue(static_cast<uint8_t>(bValue ? 1 : 0)); }

bool NiNIFStream::PrepareSaveTables() {
  if (m_kFixedStrings.size() > MAX_STRINGS) return false;
  m_kClassNames.clear();
  m_kObjectClasses.clear();
  for (const NiPointer<NiObject>& spObject : m_kObjects) {
    const char* pcName = spObject->GetStreamType()->GetName();
    auto kFound = std::find(m_kClassNames.begin(), m_kClassNames.end(), pcName);
    if (kFound == m_kClassNames.end()) {
      if (m_kClassNames.size() == MAX_CLASSES) return false;
      kFound = m_kClassNames.insert(m_kClassNames.end(), pcName);
    }
    m_kObjectClasses.push_back(static_cast<uint16_t>(kFound - m_kClassNames.begin()));
  }

  m_kGroups.RemoveAll();
  // Slot 0 is filled with null so that the first group gets index 1; GetGroupIndex and WriteGroups
  // rely on it.
  m_kGroups.SetAtGrow(0, nullptr);
  for (const NiPointer<NiObject>& spObject : m_kObjects) {
    NiBlockGroup* pkGroup = spObject->GetGroup();
    if (pkGroup == nullptr || GetGroupIndex(pkGroup) != 0) continue;
    if (m_kGroups.GetSize() > MAX_GROUPS) return false;
    m_kGroups.SetAtGrow(m_kGroups.GetSize(), pkGroup);
    // A group may still carry the size it was loaded with, so it starts from 0 and the loop below
    // adds up its members: objects of 48 and 32 bytes give 80.
    pkGroup->SetSize(0);
  }
  for (const NiPointer<NiObject>& spObject : m_kObjects) {
    if (NiBlockGroup* pkGroup = spObject->GetGroup()) pkGroup->SetSize(pkGroup->GetSize() + spObject->GetBlockAllocationSize());
  }
  m_kBlockSizes.assign(m_kObjects.size(), 0);
  return true;
}

void NiNIFStream::WriteHeader() {
  m_pkOstr->SetEndianSwap(false);
  m_pkOstr->PutString(HEADER_TEXT);
  WriteValue(CURRENT_VERSION);
  WriteValue(static_cast<uint8_t>(m_bSaveLittleEndian ? 1 : 0));
  WriteValue(MAX_USER_VERSION);
  WriteValue(static_cast<uint32_t>(m_kObjects.size()));
  m_pkOstr->SetEndianSwap(!m_bSaveLittleEndian);
}

void NiNIFStream::WriteClassTable() {
  WriteValue(static_cast<uint16_t>(m_kClassNames.size()));
  for (const std::string& kName : m_kClassNames) SaveCString(kName.c_str());
  for (size_t i = 0; i < m_kObjects.size(); ++i) {
    uint16_t usClass = m_kObjectClasses[i];
    // The flag lets a program without a loader for this class pass over the block with the help of
    // its stored size.
    if (m_kObjects[i]->CanSkip()) usClass |= SKIPPABLE_BIT;
    WriteValue(usClass);
  }
}

void NiNIFStream::ReserveBlockSizes() {
  m_uiSaveStart = m_pkOstr->GetPosition();
  // The sizes are not known before the blocks are written, so zeros hold their place and
  // WriteBlockSizes comes back to this position.
  WriteValues(m_kBlockSizes.data(), static_cast<uint32_t>(m_kBlockSizes.size()));
}

void NiNIFStream::WriteStringTable() {
  uint32_t uiLongest = 0;
  for (const NiFixedString& kString : m_kFixedStrings) uiLongest = std::max(uiLongest, kString.GetLength());
  WriteValue(static_cast<uint32_t>(m_kFixedStrings.size()));
  WriteValue(uiLongest);
  // Empty slots are written too, as texts of length 0, because leaving one out would shift the
  // indices after it.
  for (const NiFixedString& kString : m_kFixedStrings) SaveCString(kString);
}

void NiNIFStream::WriteGroups() {
  // Slot 0 is not written. PrepareSaveTables has to have created it, as an empty array would make
  // this subtraction wrap.
  uint32_t uiGroups = m_kGroups.GetSize() - 1u;
  WriteValue(uiGroups);
  for (uint32_t i = 1; i <= uiGroups; ++i) WriteValue(m_kGroups.GetAt(i)->GetSize());
}

void NiNIFStream::SaveObjectBlocks() {
  for (size_t i = 0; i < m_kObjects.size(); ++i) {
    uint32_t uiStart = m_pkOstr->GetPosition();
    m_kObjects[i]->SaveToStream(*this);
    m_kBlockSizes[i] = m_pkOstr->GetPosition() - uiStart;
  }
}

void NiNIFStream::WriteTopLevelObjects() {
  WriteValue(static_cast<uint32_t>(m_kTopObjects.size()));
  for (const NiPointer<NiObject>& spObject : m_kTopObjects) SaveLinkID(spObject);
}

void NiNIFStream::WriteBlockSizes() {
  // Seek is relative, so the difference is negative: from position 1000 back to 200 the unsigned
  // result wraps and the cast makes it -800. The stream is left just behind the size table, not at
  // its end.
  m_pkOstr->Seek(static_cast<int>(m_uiSaveStart - m_pkOstr->GetPosition()));
  WriteValues(m_kBlockSizes.data(), static_cast<uint32_t>(m_kBlockSizes.size()));
}

void NiNIFStream::ReleaseSaveTables() {
  {
    win32::CriticalSectionLock kLock(CleanupLock());
    m_kObjects.clear();
  }
  // The map is keyed by address. An entry kept past the save could match a new object that was
  // given the same memory, which would then not be registered.
  m_kRegisterMap.clear();
  m_kGroups.RemoveAll();
  m_kClassNames.clear();
  m_kObjectClasses.clear();
}

// ---------------------------------------------------------------------------
// Background loading

bool NiNIFStream::BackgroundLoadBegin(NiBinaryStream* pkIstr) {
  // The loading thread reads from this stream, so it has to stay alive until the load has ended
  // and not just until this call returns.
  if (m_eBackgroundStatus.load() != IDLE || pkIstr == nullptr) return false;
  SetInputStream(pkIstr);
  return StartBackgroundThread();
}

bool NiNIFStream::BackgroundLoadBegin(const char* pcFileName) {
  if (m_eBackgroundStatus.load() != IDLE) return false;
  // Without an input stream, BackgroundLoadRun opens the file named in m_acFileName.
  SetInputStream(nullptr);
  CopyPath(m_acFileName, pcFileName);
  return StartBackgroundThread();
}

bool NiNIFStream::StartBackgroundThread() {
  // Marks a load that has not got past its header; progress is reported as none until
  // ResetLoadState sets the count to 0.
  m_uiObjectsRead = NULL_LINKID;
  if (m_pkThreadProc == nullptr) m_pkThreadProc.reset(new NiNIFStreamThreadProcedure(this));
  m_pkThread.reset(NiThread::Create(m_pkThreadProc.get()));
  if (m_pkThread == nullptr) return false;
  NiThread::Affinity kAffinity;
  kAffinity.m_uiIdealProcessor = m_auiAffinity[0];
  kAffinity.m_uiProcessorMask = m_auiAffinity[1];
  m_pkThread->SetAffinity(kAffinity);
  // A value above TIME_CRITICAL is brought down to it before the cast, which would otherwise give
  // a priority outside the enumeration.
  m_pkThread->SetPriority(static_cast<NiThread::Priority>(std::min<uint32_t>(m_uiThreadPriority, NiThread::TIME_CRITICAL)));
  // The status changes before the thread is let run, since the loader checks it on its way and a
  // poll right after this call must not find IDLE.
  SetBackgroundStatus(LOADING);
  m_pkThread->Resume();
  return true;
}

uint32_t NiNIFStream::BackgroundLoadRun() {
  bool bResult;
  if (m_pkIstr) {
    bResult = LoadObjects();
    m_pkIstr = nullptr;
  } else {
    char acName[MAX_PATH_LENGTH];
    bResult = NiMemcpy(acName, sizeof(acName), m_acFileName, sizeof(m_acFileName)) == 0 && Load(acName);
  }
  // A cancel makes the result false even if the load itself came to its end, and
  // BackgroundLoadFinished is then not called.
  if (CheckForCancel()) {
    bResult = false;
  } else {
    CheckForPause();
    BackgroundLoadFinished();
  }
  // The result is stored before the completion is announced, so whoever collects the load finds it
  // in place. The count rises before the semaphore, so a poll that sees it may wait a moment for
  // the release, but not for the load.
  m_bBackgroundLoadResult = bResult;
  m_uiCompletions.fetch_add(1);
  m_pkCompletion->Release(1);
  return 0;
}

void NiNIFStream::BackgroundLoadFinished() {}

void NiNIFStream::CheckForPause() {
  // Asked once per object and pass: the lock is taken only once a pause is.
  const BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
  if (eStatus != PAUSING && eStatus != PAUSED) return;
  std::unique_lock<std::mutex> kLock(m_kStatusLock);
  // The status is read again under the lock, because a resume or cancel may have come since the
  // first look. A request is confirmed by turning PAUSING into PAUSED.
  if (m_eBackgroundStatus.load() == PAUSING) m_eBackgroundStatus = PAUSED;
  // Resume and cancel both end the wait, as any status other than PAUSED does. The condition is
  // tested before sleeping, so a change made earlier is not lost.
  m_kStatusChanged.wait(kLock, [this] { return m_eBackgroundStatus.load() != PAUSED; });
}

void NiNIFStream::SetBackgroundStatus(BackgroundLoadStatus eStatus) {
  std::lock_guard<std::mutex> kLock(m_kStatusLock);
  m_eBackgroundStatus = eStatus;
  m_kStatusChanged.notify_all();
}

NiNIFStream::BackgroundLoadStatus NiNIFStream::BackgroundLoadPoll(LoadProgress* pkProgress) {
  BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
  // Only a load that has announced its end is collected, so polling does not wait for one still at
  // work. PAUSING is included because a load can end before it reaches a point where it would
  // pause.
  if ((eStatus == LOADING || eStatus == CANCELLING || eStatus == PAUSING) && m_uiCompletions.load() > 0) {
    CollectBackgroundLoad();
  }
  eStatus = m_eBackgroundStatus.load();
  if (pkProgress && (eStatus == LOADING || eStatus == PAUSED)) BackgroundLoadGetProgress(*pkProgress);
  return eStatus;
}

void NiNIFStream::BackgroundLoadGetProgress(LoadProgress& kProgress) const {
  uint32_t uiRead = m_uiObjectsRead.load();
  uint32_t uiObjects = m_uiObjectCount.load();
  if (uiRead == NULL_LINKID || uiObjects == 0) {
    kProgress = LoadProgress();
    return;
  }
  // Reading and linking are counted apart. Linking has two passes, hence the factor 2: with 100
  // objects, all linked and 50 post-linked, it is 150 / 200 = 0.75.
  kProgress.m_fPercentRead = static_cast<float>(uiRead) / static_cast<float>(uiObjects);
  kProgress.m_fPercentLinked = static_cast<float>(m_uiObjectsLinked.load() + m_uiObjectsPostLinked.load()) /
                               (2.0f * static_cast<float>(uiObjects));
}

bool NiNIFStream::BackgroundLoadFinish() {
  {
    // A paused load, or one about to pause, is let run to its end.
    std::lock_guard<std::mutex> kLock(m_kStatusLock);
    BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
    if (eStatus == PAUSED || eStatus == PAUSING) {
      m_eBackgroundStatus = LOADING;
      m_kStatusChanged.notify_all();
    }
  }
  BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
  if (eStatus == LOADING || eStatus == CANCELLING) CollectBackgroundLoad();
  // With no load under way nothing is waited for, and this is the result left by the last one.
  return m_bBackgroundLoadResult;
}

void NiNIFStream::CollectBackgroundLoad() {
  // Blocks until BackgroundLoadRun has released the semaphore. Wait and fetch_sub take back the
  // one completion, and IDLE is set last, because it allows the next load to begin.
  m_pkCompletion->Wait(win32::Infinite);
  m_uiCompletions.fetch_sub(1);
  m_pkThread.reset();
  SetBackgroundStatus(IDLE);
}

void NiNIFStream::BackgroundLoadPause() {
  std::lock_guard<std::mutex> kLock(m_kStatusLock);
  // This is only a request: the loading thread goes on with its object and stops at its next
  // CheckForPause.
  if (m_eBackgroundStatus.load() == LOADING) m_eBackgroundStatus = PAUSING;
}

void NiNIFStream::BackgroundLoadResume() {
  std::lock_guard<std::mutex> kLock(m_kStatusLock);
  if (m_eBackgroundStatus.load() != PAUSED) return;
  m_eBackgroundStatus = LOADING;
  m_kStatusChanged.notify_all();
}

void NiNIFStream::BackgroundLoadCancel() {
  std::lock_guard<std::mutex> kLock(m_kStatusLock);
  BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
  if (eStatus != LOADING && eStatus != PAUSED && eStatus != PAUSING) return;
  // Wakes a paused loader so that it can reach its next cancel check. The status stays CANCELLING
  // until a poll or finish collects the load.
  m_eBackgroundStatus = CANCELLING;
  m_kStatusChanged.notify_all();
}

void NiNIFStream::BackgroundLoadSuspendNow() {
  std::lock_guard<std::mutex> kLock(m_kStatusLock);
  BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
  // Shows PAUSED at once, although the loading thread may still be inside an object and stops only
  // at its next check.
  if (eStatus == LOADING || eStatus == PAUSING) m_eBackgroundStatus = PAUSED;
}

void NiNIFStream::BackgroundLoadCleanup() { StopBackgroundThread(false); }

void NiNIFStream::StopBackgroundThread(bool bCancelRunning) {
  if (m_pkThread == nullptr) return;
  {
    std::lock_guard<std::mutex> kLock(m_kStatusLock);
    const BackgroundLoadStatus eStatus = m_eBackgroundStatus.load();
    // A paused loader would wait without end once nobody is left to resume it, so it is cancelled
    // in either mode. One that is loading is cancelled only on request.
    if (eStatus == PAUSED || eStatus == PAUSING || (bCancelRunning && eStatus == LOADING)) {
      m_eBackgroundStatus = CANCELLING;
      m_kStatusChanged.notify_all();
    }
  }
  m_pkThread.reset();
  // Takes back a completion that nobody collected. Left in the semaphore, it would let
  // CollectBackgroundLoad return before the next load has ended.
  while (m_pkCompletion->Wait(0) == win32::WaitResult::Signaled) {
  }
  m_uiCompletions = 0;
  SetBackgroundStatus(IDLE);
}

void NiNIFStream::SetAffinity(uint32_t uiFirst, uint32_t uiSecond) {
  m_auiAffinity[0] = uiFirst;
  m_auiAffinity[1] = uiSecond;
}

// ---------------------------------------------------------------------------
// Process-wide functions

void NiNIFStream::InitLoaderRegistry() {
  // A second call keeps the registries and their entries. Registrations made before the first call
  // are ignored, so this has to come first.
  if (g_pkLoaders == nullptr) g_pkLoaders = new LoaderMap(59);
  if (g_pkPostProcess == nullptr) g_pkPostProcess = new NiTPrimitiveArray<PostProcessFunction>(0, 3);
}

void NiNIFStream::ShutdownLoaderRegistry() {
  delete g_pkLoaders;
  g_pkLoaders = nullptr;
  delete g_pkPostProcess;
  g_pkPostProcess = nullptr;
}

void NiNIFStream::RegisterLoader(const char* pcClassName, CreateFunction pfnFunc) {
  // Registering a name again replaces its function.
  if (g_pkLoaders && pcClassName) (*g_pkLoaders)[pcClassName] = pfnFunc;
}

void NiNIFStream::UnregisterLoader(const char* pcClassName) {
  if (g_pkLoaders && pcClassName) g_pkLoaders->erase(pcClassName);
}

NiObject* NiNIFStream::CreateObjectByName(const char* pcClassName) {
  if (g_pkLoaders == nullptr || pcClassName == nullptr) return nullptr;
  auto kFound = g_pkLoaders->find(pcClassName);
  return kFound == g_pkLoaders->end() || kFound->second == nullptr ? nullptr : kFound->second();
}

uint32_t NiNIFStream::RegisterPostProcessFunction(PostProcessFunction pfnFunc) {
  // NULL_LINKID reports that nothing was registered; otherwise the function's slot in the array is
  // returned.
  if (g_pkPostProcess == nullptr || pfnFunc == nullptr) return NULL_LINKID;
  int32_t iSlot = g_pkPostProcess->Add(pfnFunc);
  return iSlot < 0 ? NULL_LINKID : static_cast<uint32_t>(iSlot);
}

void NiNIFStream::UnregisterPostProcessFunction(PostProcessFunction pfnFunc) {
  if (g_pkPostProcess == nullptr || pfnFunc == nullptr) return;
  for (uint32_t i = 0; i < g_pkPostProcess->GetSize(); ++i) {
    if (g_pkPostProcess->GetAt(i) == pfnFunc) {
      g_pkPostProcess->RemoveAt(i);
      return;
    }
  }
}

uint32_t NiNIFStream::ParseVersionString(const char* pcVersion) {
  if (pcVersion == nullptr) return 0;
  std::string_view kText(pcVersion, strnlen(pcVersion, 15));
  uint32_t uiVersion = 0;
  for (int iShift = 24; iShift >= 0 && !kText.empty(); iShift -= 8) {
    size_t stDot = std::min(kText.find('.'), kText.size());
    uint32_t uiPiece = 0;
    for (char c : kText.substr(0, stDot)) {
      if (c < '0' || c > '9') break;
      uiPiece = uiPiece * 10 + static_cast<uint32_t>(c - '0');
    }
    uiVersion |= (uiPiece & 0xFF) << iShift;
    kText.remove_prefix(std::min(stDot + 1, kText.size()));
  }
  return uiVersion;
}

void NiNIFStream::ReportWarning(const char* pcText) {
  if (pcText) NiDebugOutput(pcText);
}
