#pragma once
// A byte stream over a file that grows in whole growth steps and is written
// and read through a file mapping, one short-lived view per access. The file
// never shrinks; bytes past the last write stay zero. Not locked: the owner
// serialises use.
#include <cstdint>
#include <string>

#include "base/files/QdXFStream.h"
#include "base/files/QdXStream_FMMView.h"
#include "platform/win32/File.h"
#include "platform/win32/FileMapping.h"

namespace Kt {

class QdXFStream_FMM : public QdXFStream {
 public:
  explicit QdXFStream_FMM(uint32_t growthStep);
  ~QdXFStream_FMM() override;

  // Closes what is open, then creates the file anew (an existing one is
  // emptied) with size bytes (0: one growth step). 0, E_FAIL when both sizes
  // are 0, or the system's error code.
  int32_t Open(const std::wstring& path, uint32_t size) override;
  // As Open, but an existing file keeps its bytes (it is mapped whole when
  // larger than size) and the write position is put after its last non-zero
  // byte, so that writing carries on where the earlier data ends.
  int32_t OpenToAppend(const std::wstring& path, uint32_t size);
  // Closes the mapping, then the file.
  void CloseFile() override;
  bool IsOpen() override { return m_mapping.IsOpen(); }

  void Close() override { CloseFile(); }
  // Grows the file when the bytes do not fit. An empty access fails.
  bool Write(const void* source, uint32_t length) override;
  bool Read(void* target, uint32_t length) override;
  uint32_t Size() override { return m_mappedSize; }

 private:
  int32_t OpenFile(const std::wstring& path, win32::FileCreation creation, uint32_t size);
  int32_t Remap(uint32_t size);
  uint32_t GrownSize(uint32_t length) const;
  bool MapView(QdXStream_FMMView& view, uint32_t position, uint32_t length);
  bool FindEndOfData(uint32_t& end) const;

  win32::File m_file;
  win32::FileMapping m_mapping;
  const uint32_t m_growthStep;
  uint32_t m_mappedSize = 0;
};

}  // namespace Kt
