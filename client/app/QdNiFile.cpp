/*
 * Serves the engine's file requests from registered pack files or from the disk. Initialize
 * installs static hooks; FileCreateFunc then builds a QdNiFile for reading, and the access and
 * existence hooks ask PackHolds before they try the disk. The constructor settles where the bytes
 * come from (pack, whole file in memory or buffered disk), and reading, Seek and GetFileSize
 * follow the flags it set. Folders, pack switch and hooks are shared by the whole program, and the
 * folder map has no lock, so folders are to be registered before other threads open files.
 */
#include "client/app/QdNiFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "base/files/CachedProfile.h"
#include "base/files/QdDataPackManager.h"
#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdResourceMonitor.h"
#include "engine/system/NiDiskPath.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiSystemClock.h"
#include "platform/win32/ThreadControl.h"

namespace {

constexpr int kFileErrorChannel = 8;
constexpr int kFileWarningChannel = 9;
constexpr int kFileLifeChannel = 12;
constexpr int kFileAssertChannel = 16;
constexpr int kFileMemoryChannel = 18;
constexpr unsigned int kLargeFileSize = 1048576;

// The program-wide state behind the static methods. The map is sorted by key, which fixes the
// order in which FindPackFile tries the folders.
struct PackFileState {
  // Folder key (upper case, backslashes) to pack file.
  std::map<std::string, std::wstring> kFolders;
  bool bUsePack = false;
  uint8_t byModeA = 0;
  uint8_t byModeB = 0;
  uint32_t uiMainThread = 0;
  std::atomic<int32_t> iBackgroundLoad{0};
};

PackFileState& PackFiles() {
  static PackFileState kState;
  return kState;
}

// Upper case with backslashes: the form of folder keys and searched names.
std::string PackSearchText(const char* pcText) {
  std::string kText = pcText ? pcText : "";
  for (char& c : kText) {
    // The cast to unsigned char matters, as toupper is not defined for the negative values that
    // bytes above 127 may have. data/Map/a.nif becomes DATA\MAP\A.NIF.
    c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return kText;
}

std::wstring ClientConfigPath() { return g_pkApp ? g_pkApp->GetConfigPath() : std::wstring(L"../Config.ini"); }

bool ClientDebugSwitch(const wchar_t* pcKey) {
  return Kt::CachedProfile::Instance().ReadInt(ClientConfigPath(), L"Debug", pcKey, 0) != 0;
}

// The engine's own test: a plain file opened in the mode.
bool DiskFileOpens(const char* pcName, NiFile::OpenMode eMode) {
  NiFile kFile(pcName, eMode, 0);
  return kFile.IsGood();
}

// The pack answer of the access and existence hooks; false when no pack
// serves the name.
bool PackHolds(const char* pcName, bool& bFound) {
  // Two answers: bFound says that a registered folder covers the name, the return value that the
  // pack could deliver the file. The hooks need both, because a covered name missing from its pack
  // is not looked for on the disk.
  std::wstring kPack;
  std::wstring kPath;
  bFound = PackFiles().bUsePack && QdNiFile::FindPackFile(pcName, kPack, kPath);
  if (!bFound) return false;
  std::vector<uint8_t> kNone;
  if (Kt::QdDataPackManager::LoadFile(kPack, kPath, kNone, false)) return true;
  NiLogger(kFileWarningChannel, "[QdNiFile] %s file access but not exist in %s pack file\n", pcName,
           MB(kPack).c_str());
  return false;
}

bool IsDiskFolder(const char* pcPath) {
  struct stat kInfo;
  return pcPath && ::stat(NiDiskPath(pcPath).c_str(), &kInfo) == 0 && S_ISDIR(kInfo.st_mode);
}

}  // namespace

QdNiFile::QdNiFile(const char* pcName, OpenMode eMode, unsigned int uiBufferSize) {
  if (!pcName) {
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) pcName\n", "QdNiFile::QdNiFile", __LINE__);
    return;
  }
  m_fOpenTime = NiSystemSeconds();
  // Both switches are read once for each object, since they decide where its bytes are kept and
  // must not change while it is open.
  m_bFileMapping = ClientDebugSwitch(L"QdNiFile.FileMapping");
  m_bTotalAlloc = ClientDebugSwitch(L"QdNiFile.TotalAlloc");
  m_uiOpeningThread = win32::CurrentThreadId();
  m_eMode = eMode;
  if (eMode != READ_ONLY) {
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) eMode == READ_ONLY\n", "QdNiFile::QdNiFile", __LINE__);
    NiLogger(kFileErrorChannel, "[QdNiFile] %s File Open Mode %d\n", pcName, static_cast<int>(eMode));
  }
  QdResourceMonitor::Instance().IncreaseResourceCounter(pcName, QdResourceMonitor::GENERAL);
  // Installs the read and write callbacks. It stands before the branches below, since each of them
  // may end with a file ready to read.
  SetEndianSwap(false);
  if (PackFiles().bUsePack && FindPackFile(pcName, m_kPackFile, m_kFilePath)) {
    // From here on the pack is final: the branch returns even when loading fails, with the data
    // left empty, and the disk is not tried.
    m_bPacked = true;
    m_bGood = true;
    if (Kt::QdDataPackManager::LoadFile(m_kPackFile, m_kFilePath, m_kFileData, true)) {
      NiLogger(kFileMemoryChannel, "[QdNiFile] LoadFrom(%s)Pack %s file succeed, %d size\n", MB(m_kFilePath).c_str(),
               MB(m_kPackFile).c_str(), static_cast<int>(m_kFileData.size()));
      m_iFileSize = static_cast<int32_t>(m_kFileData.size());
    } else {
      NiLogger(kFileErrorChannel, "[QdNiFile] LoadFrom(%s)Pack %s file failed\n", MB(m_kFilePath).c_str(),
               MB(m_kPackFile).c_str());
      m_kFileData.clear();
    }
    return;
  }
  m_kFilePath = UNI(pcName);
  if (m_bFileMapping) {
    Kt::ReadWholeFile(m_kFilePath, m_kContFileData);
    m_bGood = !m_kContFileData.empty();
    if (m_bGood) {
      m_iFileSize = static_cast<int32_t>(m_kContFileData.size());
      if (m_bTotalAlloc) {
        // The swap hands the bytes over without copying them. MemoryData and GetFileSize look in
        // m_kFileData when both switches are on, so the three places have to agree.
        m_kFileData.swap(m_kContFileData);
        m_kContFileData.clear();
      }
    }
    return;
  }
  OpenFromDisk(pcName, uiBufferSize);
}

void QdNiFile::OpenFromDisk(const char* pcName, unsigned int uiBufferSize) {
  // The C library opens a folder for reading as if it were a file.
  m_pFile = IsDiskFolder(pcName) ? nullptr : std::fopen(NiDiskPath(pcName).c_str(), "rb");
  m_bGood = m_pFile != nullptr;
  // m_pFile and m_bGood have to be set before this call, as GetFileSize returns 0 without them.
  m_iFileSize = static_cast<int32_t>(GetFileSize());
  // With a request of 32768 bytes, a file of 2097152 bytes gets a buffer of 131072, while one of
  // exactly 1048576 bytes keeps 32768. With total allocation the buffer is as large as the file.
  m_uiBufferAllocSize = m_bTotalAlloc ? static_cast<unsigned int>(m_iFileSize)
                        : static_cast<unsigned int>(m_iFileSize) > kLargeFileSize ? uiBufferSize * 4
                                                                                   : uiBufferSize;
  m_uiBufferReadSize = 0;
  m_uiPos = 0;
  // No buffer is made for a failed open, for a requested size of 0 or, with total allocation, for
  // an empty file.
  if (!m_bGood || m_uiBufferAllocSize == 0) {
    m_uiBufferAllocSize = 0;
    return;
  }
  std::setvbuf(m_pFile, nullptr, _IOFBF, m_uiBufferAllocSize);
  m_pBuffer = static_cast<char*>(NiMemAlloc(m_uiBufferAllocSize));
  if (!m_pBuffer) {
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) m_pBuffer != NULL\n", "QdNiFile::QdNiFile", __LINE__);
    m_uiBufferAllocSize = 0;
    return;
  }
  // With total allocation the whole file is read now, and later reads copy from m_pBuffer. A short
  // read is only logged.
  if (m_bTotalAlloc && DiskRead(m_pBuffer, m_uiBufferAllocSize) != m_uiBufferAllocSize)
    NiLogger(kFileErrorChannel, "[QdNiFile] %s File can't read from disk\n", pcName);
}

QdNiFile::~QdNiFile() {
  m_iFileSize = 0;
  NiLogger(kFileMemoryChannel, "[QdNiFile] ~QdFile %s(packed %d, time %f)\n", MB(m_kFilePath).c_str(),
           m_bPacked ? 1 : 0, static_cast<double>(NiSystemSeconds() - m_fOpenTime));
}

// True when reads are answered by ReadMemory; Seek and the write callback branch on the same test.
bool QdNiFile::IsMemoryFile() const { return m_bPacked || m_bFileMapping || m_bTotalAlloc; }

// Picks the vector that the constructor filled: m_kFileData for packs and for mapping with total
// allocation, m_kContFileData for mapping alone. Null otherwise; with total allocation alone the
// bytes are in m_pBuffer, where ReadMemory looks next.
const std::vector<uint8_t>* QdNiFile::MemoryData() const {
  if (m_bPacked || (m_bFileMapping && m_bTotalAlloc)) return &m_kFileData;
  if (m_bFileMapping) return &m_kContFileData;
  return nullptr;
}

void QdNiFile::SetEndianSwap(bool bSwap) {
  // Both callbacks change together. The swapping forms wrap the same two functions, so the choice
  // between memory and disk is made in one place.
  m_pfnRead = bSwap ? &SwappingRead<&QdNiFile::QdFileRead> : &QdNiFile::QdFileRead;
  m_pfnWrite = bSwap ? &SwappingWrite<&QdNiFile::QdFileWrite> : &QdNiFile::QdFileWrite;
}

// Copies all the bytes asked for or none: at position 90 of a 100-byte file, 10 bytes succeed and
// 11 return 0. The position is read but not moved here.
unsigned int QdNiFile::ReadMemory(void* pvBuffer, unsigned int uiBytes) {
  const uint8_t* pbyData = nullptr;
  uint64_t ulSize = 0;
  if (const std::vector<uint8_t>* pkData = MemoryData()) {
    pbyData = pkData->data();
    ulSize = pkData->size();
  } else {
    pbyData = reinterpret_cast<const uint8_t*>(m_pBuffer);
    ulSize = m_pBuffer ? static_cast<uint64_t>(std::max(m_iFileSize, 0)) : 0;
  }
  const uint64_t ulOffset = m_uiAbsoluteCurrentPos;
  // The sum is 64 bits wide, so a large position plus a large count cannot wrap round and pass the
  // test.
  if (ulSize == 0 || ulOffset + uiBytes > ulSize) return 0;
  std::memcpy(pvBuffer, pbyData + ulOffset, uiBytes);
  return uiBytes;
}

unsigned int QdNiFile::QdFileRead(NiBinaryStream* pkStream, void* pvBuffer, unsigned int uiBytes, const unsigned int*,
                                  unsigned int) {
  QdNiFile* pkFile = static_cast<QdNiFile*>(pkStream);
  if (pkFile->m_eMode != READ_ONLY)
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) m_eMode == READ_ONLY\n", "QdNiFile::QdFileRead", __LINE__);
  if (!pkFile->m_bGood) return 0;
  if (pkFile->IsMemoryFile()) return pkFile->ReadMemory(pvBuffer, uiBytes);
  const unsigned int uiHeld = pkFile->m_uiBufferReadSize - pkFile->m_uiPos;
  if (uiBytes > uiHeld)
    NiLogger(kFileMemoryChannel, "[QdNiFile] QdFileRead(normal) %s, %d(avail %d)\n", MB(pkFile->m_kFilePath).c_str(),
             static_cast<int>(uiBytes), static_cast<int>(uiHeld));
  return pkFile->BufferedRead(pvBuffer, uiBytes);
}

unsigned int QdNiFile::QdFileWrite(NiBinaryStream* pkStream, const void* pvBuffer, unsigned int uiBytes,
                                   const unsigned int*, unsigned int) {
  QdNiFile* pkFile = static_cast<QdNiFile*>(pkStream);
  if (pkFile->m_eMode == READ_ONLY)
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) m_eMode != READ_ONLY\n", "QdNiFile::QdFileWrite", __LINE__);
  if (uiBytes == 0)
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) uiBytes != 0\n", "QdNiFile::QdFileWrite", __LINE__);
  if (pkFile->m_bPacked)
    NiLogger(kFileMemoryChannel, "[QdNiFile] QdFileWrite %s, %d\n", MB(pkFile->m_kFilePath).c_str(),
             static_cast<int>(uiBytes));
  // Files served from memory take no writes: the answer is 0 bytes.
  if (!pkFile->m_bGood || pkFile->IsMemoryFile()) return 0;
  return pkFile->BufferedWrite(pvBuffer, uiBytes);
}

void QdNiFile::Seek(int iOffset, int iWhence) {
  if (m_bPacked)
    NiLogger(kFileMemoryChannel, "[QdNiFile] Seek %s, %d, %d\n", MB(m_kFilePath).c_str(), iOffset, iWhence);
  if (iWhence < SEEK_SET || iWhence > SEEK_END) {
    NiLogger(kFileAssertChannel,
             "[ASSERT](%s-%d) iWhence == ms_iSeekSet || iWhence == ms_iSeekCur || iWhence == ms_iSeekEnd\n",
             "QdNiFile::Seek", __LINE__);
    return;
  }
  if (m_eMode == APPEND_ONLY)
    NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) m_eMode != APPEND_ONLY\n", "QdNiFile::Seek", __LINE__);
  if (!m_bGood) return;
  if (!IsMemoryFile()) {
    NiFile::Seek(iOffset, iWhence);
    return;
  }
  // For a memory file a seek only sets the position. In a 100-byte file SEEK_END with -10 gives
  // 90; with -101 the target is -1 and the position stays where it was. A target beyond the end is
  // accepted, and a read there returns 0.
  const int64_t llBase = iWhence == SEEK_SET ? 0
                         : iWhence == SEEK_CUR ? static_cast<int64_t>(m_uiAbsoluteCurrentPos)
                                               : static_cast<int64_t>(GetFileSize());
  const int64_t llTarget = llBase + iOffset;
  // Before the start, or beyond what a position can hold: refused.
  if (llTarget < 0 || llTarget > static_cast<int64_t>(UINT32_MAX)) {
    NiLogger(kFileErrorChannel, "[QdNiFile] Seek %s to %lld refused\n", MB(m_kFilePath).c_str(),
             static_cast<long long>(llTarget));
    return;
  }
  m_uiAbsoluteCurrentPos = static_cast<unsigned int>(llTarget);
}

unsigned int QdNiFile::GetFileSize() {
  if (m_bPacked || (m_bFileMapping && m_bTotalAlloc)) {
    NiLogger(kFileMemoryChannel, "[QdNiFile] GetFileSize %s,%d\n", MB(m_kFilePath).c_str(),
             static_cast<int>(m_kFileData.size()));
    if (static_cast<size_t>(m_iFileSize) != m_kFileData.size())
      NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) m_iFileSize == m_kFileData.size()\n", "QdNiFile::GetFileSize",
               __LINE__);
    return static_cast<unsigned int>(m_kFileData.size());
  }
  if (m_bFileMapping) {
    if (static_cast<size_t>(m_iFileSize) != m_kContFileData.size())
      NiLogger(kFileAssertChannel, "[ASSERT](%s-%d) m_iFileSize == m_kContFileData.size()\n", "QdNiFile::GetFileSize",
               __LINE__);
    return static_cast<unsigned int>(m_kContFileData.size());
  }
  // A size already known is returned as it is. OpenFromDisk comes through here while the size is
  // still 0 and so gets the engine's own measurement.
  if (m_iFileSize != 0) return static_cast<unsigned int>(m_iFileSize);
  if (!m_pFile || !m_bGood) return 0;
  return NiFile::GetFileSize();
}

// --- Program-wide state and the hooks ------------------------------------------

bool QdNiFile::SetFileReadMode(uint8_t byModeA, uint8_t byModeB, bool bUsePack) {
  PackFileState& kState = PackFiles();
  kState.byModeA = byModeA;
  kState.byModeB = byModeB;
  kState.bUsePack = bUsePack;
  NiLogger(kFileLifeChannel, "[QdNiFile] SetFileReadMode %d, %d, %d\n", byModeA, byModeB, bUsePack ? 1 : 0);
  // Called once the values are stored, since Initialize reads the pack switch to choose the hooks.
  return Initialize();
}

bool QdNiFile::Initialize() {
  PackFileState& kState = PackFiles();
  NiLogger(kFileLifeChannel, "[QdNiFile] Initialize %d, %d, %d\n", kState.byModeA, kState.byModeB,
           kState.bUsePack ? 1 : 0);
  // Folder and existence questions are redirected only when packs are on; creating and access go
  // through this class in either case.
  if (kState.bUsePack) {
    NiFile::SetCreateDirectoryFunc(&QdNiFile::CreateDirectoryFunc);
    NiFile::SetDirectoryExistsFunc(&QdNiFile::DirectoryExistsFunc);
    NiFile::SetFileExistsFunc(&QdNiFile::FileExistFunc);
  }
  NiFile::SetFileCreateFunc(&QdNiFile::FileCreateFunc);
  NiFile::SetFileAccessFunc(&QdNiFile::FileAccessFunc);
  kState.uiMainThread = win32::CurrentThreadId();
  return true;
}

bool QdNiFile::UnInitialize() {
  NiLogger(kFileLifeChannel, "[QdNiFile] UnInitialize\n");
  NiFile::SetFileCreateFunc(nullptr);
  NiFile::SetFileAccessFunc(nullptr);
  NiFile::SetFileExistsFunc(nullptr);
  NiFile::SetCreateDirectoryFunc(nullptr);
  NiFile::SetDirectoryExistsFunc(nullptr);
  return true;
}

void QdNiFile::Reset() {
  // The hooks go first, so that the engine no longer asks here while the folders are being
  // cleared.
  UnInitialize();
  PackFileState& kState = PackFiles();
  kState.kFolders.clear();
  kState.bUsePack = false;
  kState.byModeA = kState.byModeB = 0;
  kState.iBackgroundLoad = 0;
}

void QdNiFile::RegisterPackFile(const char* pcFolder, const char* pcPackFile) {
  NiLogger(kFileLifeChannel, "[QdNiFile] RegisterPackFile %s path, %s file\n", pcFolder ? pcFolder : "",
           pcPackFile ? pcPackFile : "");
  // Stored in the form that FindPackFile searches with, as a key in another form would not match.
  // The pack file name keeps its case and only has its slashes turned.
  const std::string kKey = PackSearchText(pcFolder);
  std::string kPack = pcPackFile ? pcPackFile : "";
  std::replace(kPack.begin(), kPack.end(), '/', '\\');
  auto kIt = PackFiles().kFolders.find(kKey);
  // The first registration of a folder stands; a second is logged and dropped, whatever pack it
  // names.
  if (kIt != PackFiles().kFolders.end()) {
    NiLogger(kFileWarningChannel, "[QdNiFile] RegisterPackFile %s path already registered to %s file(%s)\n",
             pcFolder ? pcFolder : "", MB(kIt->second).c_str(), kPack.c_str());
    return;
  }
  PackFiles().kFolders.emplace(kKey, UNI(kPack));
}

bool QdNiFile::FindPackFile(const char* pcName, std::wstring& kPackFile, std::wstring& kPathInPack) {
  const std::string kSearch = PackSearchText(pcName);
  for (const auto& kFolder : PackFiles().kFolders) {
    const size_t uiAt = kSearch.rfind(kFolder.first);
    // An empty key would fit every name, so it is passed over.
    if (uiAt == std::string::npos || kFolder.first.empty()) continue;
    kPackFile = kFolder.second;
    kPathInPack = UNI("./" + kSearch.substr(uiAt + kFolder.first.size()));
    return true;
  }
  return false;
}

bool QdNiFile::FileExists(const char* pcName) { return FileExistFunc(pcName); }

bool QdNiFile::FileExists(const std::wstring& kName) { return FileExistFunc(MB(kName).c_str()); }

bool QdNiFile::IsPackInUse() { return PackFiles().bUsePack; }

// A counter and not a flag: loads that overlap each raise it once and have to lower it once.
void QdNiFile::SetBackgroundLoad(bool bRaise) {
  if (bRaise) {
    ++PackFiles().iBackgroundLoad;
  } else {
    --PackFiles().iBackgroundLoad;
  }
}

int32_t QdNiFile::GetBackgroundLoad() { return PackFiles().iBackgroundLoad.load(); }

NiFile* QdNiFile::FileCreateFunc(const char* pcName, OpenMode eMode, unsigned int uiBufferSize) {
  NiLogger(kFileMemoryChannel, "[QdNiFile] FileCreateFunc %s, %d, %d\n", pcName ? pcName : "",
           static_cast<int>(eMode), static_cast<int>(uiBufferSize));
  // Only reading goes through this class; the other modes get the engine's own file, without any
  // pack lookup.
  if (eMode == READ_ONLY) return new QdNiFile(pcName, eMode, uiBufferSize);
  return new NiFile(pcName, eMode, uiBufferSize);
}

bool QdNiFile::FileAccessFunc(const char* pcName, OpenMode eMode) {
  NiLogger(kFileMemoryChannel, "[QdNiFile] FileAccessFunc %s, %d\n", pcName ? pcName : "", static_cast<int>(eMode));
  if (!pcName) return false;
  bool bFound = false;
  const bool bInPack = PackHolds(pcName, bFound);
  if (bFound) return bInPack;
  if (DiskFileOpens(pcName, eMode)) return true;
  NiLogger(kFileWarningChannel, "[QdNiFile] %s file access but not exist\n", pcName);
  return false;
}

bool QdNiFile::FileExistFunc(const char* pcName) {
  NiLogger(kFileMemoryChannel, "[QdNiFile] FileExistFunc %s\n", pcName ? pcName : "");
  if (!pcName) return false;
  bool bFound = false;
  const bool bInPack = PackHolds(pcName, bFound);
  if (bFound) return bInPack;
  // Existence on disk is tested by opening for reading, so a file that cannot be opened counts as
  // missing.
  if (DiskFileOpens(pcName, READ_ONLY)) return true;
  NiLogger(kFileWarningChannel, "[QdNiFile] %s file access but not exist\n", pcName);
  return false;
}

bool QdNiFile::CreateDirectoryFunc(const char* pcPath) {
  NiLogger(kFileMemoryChannel, "[QdNiFile] CreateDirectoryFunc %s\n", pcPath ? pcPath : "");
  // mkdir also fails for a folder that is already there, so false does not mean that the folder is
  // missing.
  return pcPath && ::mkdir(NiDiskPath(pcPath, true).c_str(), 0755) == 0;
}

bool QdNiFile::DirectoryExistsFunc(const char* pcPath) {
  NiLogger(kFileMemoryChannel, "[QdNiFile] DirectoryExistsFunc %s\n", pcPath ? pcPath : "");
  // Looks at the disk alone; a folder that exists only inside a pack is not seen.
  return IsDiskFolder(pcPath);
}
