/*
 * Moves bytes between callers and a C stream through one buffer, and sends file and folder
 * requests through replaceable hooks. SetEndianSwap chooses the read and write functions, plain or
 * swapping, which end in BufferedRead and BufferedWrite. The open mode gives the buffer its
 * meaning: when reading, the bytes from m_uiPos to m_uiBufferReadSize are still unread; when
 * writing, the first m_uiPos bytes still wait for the disk. A failed flush, direct write or seek
 * clears m_bGood, after which transfers return 0 and seeks do nothing.
 */
#include "engine/system/NiFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/system/NiDiskPath.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPath.h"

namespace {

// Null selects the default at each call, so files can be opened before any hook is installed.
NiFile::FileCreateFunc g_fileCreate = nullptr;
NiFile::FileAccessFunc g_fileAccess = nullptr;
NiFile::FileExistsFunc g_fileExists = nullptr;
NiFile::CreateDirectoryFunc g_createDirectory = nullptr;
NiFile::DirectoryExistsFunc g_directoryExists = nullptr;
bool g_endianSwapRefused = false;

constexpr size_t MAX_FILE_PATH_LENGTH = 260;

const char* ModeText(NiFile::OpenMode mode) {
  switch (mode) {
    case NiFile::READ_ONLY:
      return "rb";
    case NiFile::WRITE_ONLY:
      return "wb";
    default:
      return "ab";
  }
}

// The C library opens a folder for reading as if it were a file.
bool IsFolder(FILE* file) {
  struct stat status;
  return fstat(fileno(file), &status) == 0 && S_ISDIR(status.st_mode);
}

// Sizes stay 64 bits until checked here: one that 32 bits cannot hold
// reports 0, as for a file that cannot be examined, never a size cut short.
unsigned int SizeThatFits(long long size) {
  return size < 0 || size > static_cast<long long>(UINT32_MAX) ? 0 : static_cast<unsigned int>(size);
}

FILE* OpenDiskFile(const char* path, NiFile::OpenMode mode) {
  // Writing and appending may name a file that does not exist yet; reading must find one.
  FILE* file = std::fopen(NiDiskPath(path, mode != NiFile::READ_ONLY).c_str(), ModeText(mode));
  if (file != nullptr && IsFolder(file)) {
    std::fclose(file);
    return nullptr;
  }
  return file;
}

}  // namespace

NiFile::NiFile() = default;

NiFile::NiFile(const char* path, OpenMode mode, unsigned int bufferSize) : m_eMode(mode) {
  SetEndianSwap(false);
  if (path != nullptr) m_pFile = OpenDiskFile(path, mode);
  m_bGood = m_pFile != nullptr;
  // With size 0 or a failed allocation, m_uiBufferAllocSize stays 0 and every transfer goes
  // straight to the stream.
  if (m_bGood && bufferSize != 0) {
    m_pBuffer = static_cast<char*>(NiMemAlloc(bufferSize));
    if (m_pBuffer != nullptr) m_uiBufferAllocSize = bufferSize;
  }
}

// A stream whose good flag was cleared by a failed flush or seek is still
// closed.
NiFile::~NiFile() {
  // Pending bytes must reach the stream before it closes, and the buffer is freed last because
  // Flush reads from it.
  if (m_bGood) Flush();
  if (m_pFile != nullptr) std::fclose(m_pFile);
  NiMemFree(m_pBuffer);
}

void NiFile::SetEndianSwap(bool swap) {
  m_pfnRead = swap ? &SwappingRead<&NiFile::FileRead> : &NiFile::FileRead;
  m_pfnWrite = swap ? &SwappingWrite<&NiFile::FileWrite> : &NiFile::FileWrite;
}

unsigned int NiFile::FileRead(NiBinaryStream* stream, void* buffer, unsigned int bytes, const unsigned int*,
                              unsigned int) {
  return static_cast<NiFile*>(stream)->BufferedRead(buffer, bytes);
}

unsigned int NiFile::FileWrite(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                               const unsigned int*, unsigned int) {
  return static_cast<NiFile*>(stream)->BufferedWrite(buffer, bytes);
}

unsigned int NiFile::DiskRead(void* buffer, unsigned int bytes) {
  return static_cast<unsigned int>(std::fread(buffer, 1, bytes, m_pFile));
}

unsigned int NiFile::DiskWrite(const void* buffer, unsigned int bytes) {
  return static_cast<unsigned int>(std::fwrite(buffer, 1, bytes, m_pFile));
}

unsigned int NiFile::BufferedRead(void* buffer, unsigned int bytes) {
  if (!m_bGood || bytes == 0) return 0;
  char* out = static_cast<char*>(buffer);
  // With an 8-byte buffer holding 3 unread bytes, a read of 5 copies those 3, refills the buffer,
  // copies 2 more and leaves m_uiPos at 2.
  unsigned int held = m_uiBufferReadSize - m_uiPos;
  unsigned int first = std::min(held, bytes);
  if (first != 0) std::memcpy(out, m_pBuffer + m_uiPos, first);
  m_uiPos += first;
  if (first == bytes) return bytes;
  // Marked empty before the direct read below, so that a later Seek counts no unread bytes.
  m_uiPos = m_uiBufferReadSize = 0;
  unsigned int rest = bytes - first;
  if (rest > m_uiBufferAllocSize) return first + DiskRead(out + first, rest);
  m_uiBufferReadSize = DiskRead(m_pBuffer, m_uiBufferAllocSize);
  // Near the end of the file the refill can be short; the caller then gets fewer bytes than asked
  // and m_bGood stays set.
  unsigned int second = std::min(rest, m_uiBufferReadSize);
  std::memcpy(out + first, m_pBuffer, second);
  m_uiPos = second;
  return first + second;
}

unsigned int NiFile::BufferedWrite(const void* buffer, unsigned int bytes) {
  if (!m_bGood || bytes == 0) return 0;
  const char* in = static_cast<const char*>(buffer);
  // With an 8-byte buffer and m_uiPos at 6, a write of 5 fills the last 2 bytes, flushes 8 and
  // keeps 3 for later.
  unsigned int room = m_uiBufferAllocSize - m_uiPos;
  if (bytes <= room) {
    std::memcpy(m_pBuffer + m_uiPos, in, bytes);
    m_uiPos += bytes;
    return bytes;
  }
  if (room != 0) std::memcpy(m_pBuffer + m_uiPos, in, room);
  m_uiPos += room;
  // The failed flush has cleared m_bGood, so later writes return 0 as well.
  if (!Flush()) return 0;
  unsigned int rest = bytes - room;
  // A rest that would fill the buffer skips it. This also serves a file without a buffer, which
  // must not reach the copy below.
  if (rest >= m_uiBufferAllocSize) {
    unsigned int written = DiskWrite(in + room, rest);
    if (written != rest) m_bGood = false;
    return room + written;
  }
  std::memcpy(m_pBuffer, in + room, rest);
  m_uiPos = rest;
  return bytes;
}

bool NiFile::Flush() {
  if (m_eMode == READ_ONLY) {
    // The stream itself does not move back over the dropped bytes; Seek has to allow for them.
    m_uiBufferReadSize = 0;
  } else if (m_uiPos != 0 && DiskWrite(m_pBuffer, m_uiPos) != m_uiPos) {
    m_bGood = false;
    // Dropped even on failure, so another Flush cannot write part of them twice.
    m_uiPos = 0;
    return false;
  }
  m_uiPos = 0;
  // Success means the C library took the bytes; without an fflush they may still sit in its own
  // buffer.
  return true;
}

void NiFile::Seek(int offset, int whence) {
  if (!m_bGood || whence < SEEK_SET || whence > SEEK_END) return;
  if (m_eMode == READ_ONLY) {
    long target = static_cast<long>(m_uiPos) + offset;
    // A relative move within the buffered bytes only shifts m_uiPos. Landing exactly on
    // m_uiBufferReadSize is allowed: the next read simply refills.
    if (whence == SEEK_CUR && target >= 0 && target <= static_cast<long>(m_uiBufferReadSize)) {
      m_uiPos = static_cast<unsigned int>(target);
      m_uiAbsoluteCurrentPos += offset;
      return;
    }
    // The stream stands after the whole buffer, ahead of the reader. With m_uiPos 4 of 16, 12
    // bytes are unread, so a move of 20 becomes 8 from the stream's place: 16 + 8 = 4 + 20. This
    // must be worked out before Flush zeroes both numbers.
    long unread = static_cast<long>(m_uiBufferReadSize - m_uiPos);
    Flush();
    m_bGood = std::fseek(m_pFile, whence == SEEK_CUR ? offset - unread : offset, whence) == 0;
  } else {
    // Pending bytes belong at the old position, so they go out before the stream moves; a failure
    // here must survive the next line.
    Flush();
    m_bGood = m_bGood && std::fseek(m_pFile, offset, whence) == 0;
  }
  if (m_bGood) m_uiAbsoluteCurrentPos = static_cast<unsigned int>(std::ftell(m_pFile));
}

// A derived file may have opened a folder itself: it has no size.
unsigned int NiFile::GetFileSize() {
  if (m_pFile == nullptr || IsFolder(m_pFile)) return 0;
  // The position is put back afterwards because the buffer's contents depend on it. Bytes still
  // waiting in the write buffer are not counted.
  long position = std::ftell(m_pFile);
  if (position < 0 || std::fseek(m_pFile, 0, SEEK_END) != 0) return 0;
  long size = std::ftell(m_pFile);
  if (std::fseek(m_pFile, position, SEEK_SET) != 0) return 0;
  return SizeThatFits(size);
}

NiFile* NiFile::GetFile(const char* path, OpenMode mode, unsigned int bufferSize) {
  NiFile* file = (g_fileCreate ? g_fileCreate : &DefaultFileCreate)(path, mode, bufferSize);
  // A create hook must return an object that delete can free: a bad one is deleted here, a good
  // one passes to the caller.
  if (file != nullptr && !file->IsGood()) {
    delete file;
    return nullptr;
  }
  return file;
}

bool NiFile::Access(const char* path, OpenMode mode) {
  return (g_fileAccess ? g_fileAccess : &DefaultFileAccess)(path, mode);
}

bool NiFile::FileExists(const char* path) { return (g_fileExists ? g_fileExists : &DefaultFileExists)(path); }

bool NiFile::CreateDirectory(const char* path) {
  return (g_createDirectory ? g_createDirectory : &DefaultCreateDirectory)(path);
}

bool NiFile::DirectoryExists(const char* path) {
  return (g_directoryExists ? g_directoryExists : &DefaultDirectoryExists)(path);
}

bool NiFile::CreateDirectoryRecursive(const char* path) {
  if (DirectoryExists(path)) return true;
  if (std::strlen(path) > MAX_FILE_PATH_LENGTH) return false;
  char unified[MAX_FILE_PATH_LENGTH + 1];
  std::strcpy(unified, path);
  NiPath::UnifySeparators(unified);
  char* cursor = unified;
  // The drive and leading backslashes are skipped, as they name no folder to make: "C:\a\b" makes
  // "C:\a" in the loop and "C:\a\b" after it.
  if (cursor[0] != 0 && cursor[1] == ':') cursor += 2;
  while (*cursor == '\\') ++cursor;
  for (char* separator = std::strchr(cursor, '\\'); separator; separator = std::strchr(separator + 1, '\\')) {
    *separator = 0;
    // The test comes first because creating a folder that already exists counts as failure in the
    // default hook.
    bool made = DirectoryExists(unified) || CreateDirectory(unified);
    *separator = '\\';
    if (!made) return false;
  }
  return DirectoryExists(unified) || CreateDirectory(unified);
}

unsigned int NiFile::GetFileSizeOfPath(const char* path) {
  struct stat status;
  // Asks the disk directly, through none of the hooks.
  if (stat(NiDiskPath(path).c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return 0;
  return SizeThatFits(status.st_size);
}

void NiFile::SetFileCreateFunc(FileCreateFunc func) { g_fileCreate = func; }
void NiFile::SetFileAccessFunc(FileAccessFunc func) { g_fileAccess = func; }
void NiFile::SetFileExistsFunc(FileExistsFunc func) { g_fileExists = func; }
void NiFile::SetCreateDirectoryFunc(CreateDirectoryFunc func) { g_createDirectory = func; }
void NiFile::SetDirectoryExistsFunc(DirectoryExistsFunc func) { g_directoryExists = func; }

bool NiFile::GetEndianSwapRefused() { return g_endianSwapRefused; }
void NiFile::SetEndianSwapRefused(bool refused) { g_endianSwapRefused = refused; }

NiFile* NiFile::DefaultFileCreate(const char* path, OpenMode mode, unsigned int bufferSize) {
  return new NiFile(path, mode, bufferSize);
}

bool NiFile::DefaultFileAccess(const char* path, OpenMode mode) { return NiFile(path, mode, 0).IsGood(); }

// Goes through Access, so a replaced access hook also answers this question while the exists hook
// is the default.
bool NiFile::DefaultFileExists(const char* path) { return Access(path, READ_ONLY); }

bool NiFile::DefaultCreateDirectory(const char* path) { return mkdir(NiDiskPath(path, true).c_str(), 0777) == 0; }

bool NiFile::DefaultDirectoryExists(const char* path) {
  struct stat status;
  return stat(NiDiskPath(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}
