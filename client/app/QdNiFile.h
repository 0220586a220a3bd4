#pragma once
// The engine's files served from the data packs. A file whose name lies in a
// folder registered as a pack folder is read whole out of that pack; any
// other name is read from the disk through the engine's buffer. Two debug
// switches of the client configuration ("Debug" / "QdNiFile.FileMapping"
// and "QdNiFile.TotalAlloc", read at every open) read disk files whole.
//
// Start-up installs the hooks (SetFileReadMode) and registers the folders
// before any other thread opens files; the folder table is read without a
// lock afterwards. A memory file's position is never allowed below 0 or
// past 4 GiB, and a read that would cross the end reads nothing.
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/system/NiFile.h"

class QdNiFile : public NiFile {
 public:
  QdNiFile(const char* pcName, OpenMode eMode, unsigned int uiBufferSize);
  ~QdNiFile() override;

  void SetEndianSwap(bool bSwap) override;
  void Seek(int iOffset, int iWhence) override;
  using NiFile::Seek;
  unsigned int GetFileSize() override;

  bool IsPacked() const { return m_bPacked; }
  const std::wstring& GetPackFile() const { return m_kPackFile; }
  const std::wstring& GetFilePath() const { return m_kFilePath; }

  // Stores the modes, installs the hooks (the folder hooks only with packs
  // in use) and remembers the calling thread as the main thread. True.
  static bool SetFileReadMode(uint8_t byModeA, uint8_t byModeB, bool bUsePack);
  static bool Initialize();
  // The engine's own hooks back. True.
  static bool UnInitialize();
  // Adds a folder ("/Data/3_World/") served by a pack; a folder already
  // registered, in any spelling, keeps its first pack.
  static void RegisterPackFile(const char* pcFolder, const char* pcPackFile);
  // The pack and the path inside it ("./MAP\A.NIF") of a name: the first
  // registered folder in key order that occurs in the name, at its last
  // occurrence. False, the outputs unchanged, when none occurs.
  static bool FindPackFile(const char* pcName, std::wstring& kPackFile, std::wstring& kPathInPack);
  static bool FileExists(const char* pcName);
  static bool FileExists(const std::wstring& kName);
  static bool IsPackInUse();
  // Worker threads building objects raise the count while they read.
  static void SetBackgroundLoad(bool bRaise);
  static int32_t GetBackgroundLoad();
  // Forgets the folders and modes and puts the engine's hooks back. Tests.
  static void Reset();

  // The engine's hooks.
  static NiFile* FileCreateFunc(const char* pcName, OpenMode eMode, unsigned int uiBufferSize);
  static bool FileAccessFunc(const char* pcName, OpenMode eMode);
  static bool FileExistFunc(const char* pcName);
  static bool CreateDirectoryFunc(const char* pcPath);
  static bool DirectoryExistsFunc(const char* pcPath);

 private:
  // Where the bytes of a memory file are.
  const std::vector<uint8_t>* MemoryData() const;
  bool IsMemoryFile() const;
  void OpenFromDisk(const char* pcName, unsigned int uiBufferSize);
  unsigned int ReadMemory(void* pvBuffer, unsigned int uiBytes);

  static unsigned int QdFileRead(NiBinaryStream* pkStream, void* pvBuffer, unsigned int uiBytes,
                                 const unsigned int* puiSizes, unsigned int uiSizeCount);
  static unsigned int QdFileWrite(NiBinaryStream* pkStream, const void* pvBuffer, unsigned int uiBytes,
                                  const unsigned int* puiSizes, unsigned int uiSizeCount);

  std::wstring m_kPackFile;
  std::wstring m_kFilePath;
  std::vector<uint8_t> m_kFileData;
  float m_fOpenTime = 0.0f;
  int32_t m_iFileSize = 0;
  bool m_bPacked = false;
  std::vector<uint8_t> m_kContFileData;
  bool m_bFileMapping = false;
  bool m_bTotalAlloc = false;
  uint32_t m_uiOpeningThread = 0;
};
