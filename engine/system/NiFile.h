#pragma once
// The engine's buffered disk file, and the replaceable process-wide hooks
// through which the engine creates files and tests and creates folders. The
// program replaces the hooks to serve files from its data packs.
#include <cstdio>

#include "engine/system/NiBinaryStream.h"

class NiFile : public NiBinaryStream {
 public:
  enum OpenMode { READ_ONLY = 0, WRITE_ONLY = 1, APPEND_ONLY = 2 };

  using FileCreateFunc = NiFile* (*)(const char* path, OpenMode mode, unsigned int bufferSize);
  using FileAccessFunc = bool (*)(const char* path, OpenMode mode);
  using FileExistsFunc = bool (*)(const char* path);
  using CreateDirectoryFunc = bool (*)(const char* path);
  using DirectoryExistsFunc = bool (*)(const char* path);

  // Opens "rb", "wb" or "ab"; a file that failed to open (a folder among
  // them) stays usable and moves no bytes.
  NiFile(const char* path, OpenMode mode, unsigned int bufferSize);
  ~NiFile() override;

  bool IsGood() override { return m_bGood; }
  void Seek(int offset) override { Seek(offset, SEEK_CUR); }
  void SetEndianSwap(bool swap) override;
  // Origin 0 start, 1 current, 2 end.
  virtual void Seek(int offset, int whence);
  // 0 for a folder and for a size past 32 bits.
  virtual unsigned int GetFileSize();
  // Writes out (or, reading, drops) the buffered bytes.
  bool Flush();

  // A file through the create hook; null when it could not be opened.
  static NiFile* GetFile(const char* path, OpenMode mode, unsigned int bufferSize);
  static bool Access(const char* path, OpenMode mode);
  static bool FileExists(const char* path);
  static bool CreateDirectory(const char* path);
  static bool DirectoryExists(const char* path);
  // Creates every missing folder of the path; false for paths longer than
  // 260 characters.
  static bool CreateDirectoryRecursive(const char* path);
  // What the file system reports; 0 for a folder, a size past 32 bits or a
  // file that cannot be examined.
  static unsigned int GetFileSizeOfPath(const char* path);

  // Installing null puts the default back.
  static void SetFileCreateFunc(FileCreateFunc func);
  static void SetFileAccessFunc(FileAccessFunc func);
  static void SetFileExistsFunc(FileExistsFunc func);
  static void SetCreateDirectoryFunc(CreateDirectoryFunc func);
  static void SetDirectoryExistsFunc(DirectoryExistsFunc func);

  // When set, scene readers refuse files of the other byte order.
  static bool GetEndianSwapRefused();
  static void SetEndianSwapRefused(bool refused);

 protected:
  // An empty file without buffer or stream, for derived classes.
  NiFile();

  static unsigned int FileRead(NiBinaryStream* stream, void* buffer, unsigned int bytes,
                               const unsigned int* sizes, unsigned int sizeCount);
  static unsigned int FileWrite(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                                const unsigned int* sizes, unsigned int sizeCount);
  unsigned int DiskRead(void* buffer, unsigned int bytes);
  unsigned int DiskWrite(const void* buffer, unsigned int bytes);
  unsigned int BufferedRead(void* buffer, unsigned int bytes);
  unsigned int BufferedWrite(const void* buffer, unsigned int bytes);

  unsigned int m_uiBufferAllocSize = 0;
  unsigned int m_uiPos = 0;
  unsigned int m_uiBufferReadSize = 0;
  char* m_pBuffer = nullptr;
  FILE* m_pFile = nullptr;
  OpenMode m_eMode = READ_ONLY;
  bool m_bGood = false;

 private:
  static NiFile* DefaultFileCreate(const char* path, OpenMode mode, unsigned int bufferSize);
  static bool DefaultFileAccess(const char* path, OpenMode mode);
  static bool DefaultFileExists(const char* path);
  static bool DefaultCreateDirectory(const char* path);
  static bool DefaultDirectoryExists(const char* path);
};
