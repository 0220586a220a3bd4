#include "base/files/QdXFStream_FMM.h"

#include <cerrno>
#include <utility>

#include "base/util/HResult.h"
#include "platform/win32/SystemInfo.h"

namespace Kt {
namespace {

uint32_t AllocationGranularity() {
  static const uint32_t reported = win32::GetSystemInfo().allocationGranularity;
  return reported != 0 ? reported : 0x10000;
}

}  // namespace

QdXFStream_FMM::QdXFStream_FMM(uint32_t growthStep) : m_growthStep(growthStep) { AllocationGranularity(); }

QdXFStream_FMM::~QdXFStream_FMM() { CloseFile(); }

int32_t QdXFStream_FMM::Open(const std::wstring& path, uint32_t size) {
  return OpenFile(path, win32::FileCreation::CreateAlways, size);
}

int32_t QdXFStream_FMM::OpenToAppend(const std::wstring& path, uint32_t size) {
  const int32_t result = OpenFile(path, win32::FileCreation::OpenAlways, size);
  if (result != 0) return result;
  uint32_t end = 0;
  if (!FindEndOfData(end)) {
    CloseFile();
    return ENOMEM;
  }
  m_writePos = end;
  return 0;
}

int32_t QdXFStream_FMM::OpenFile(const std::wstring& path, win32::FileCreation creation, uint32_t size) {
  if (size == 0) size = m_growthStep;
  if (size == 0) return E_FAIL;
  CloseFile();
  m_path = path;
  int32_t result = m_file.Open(path, win32::FileAccess::ReadWrite, creation);
  if (result != 0) return result;
  const int64_t fileSize = m_file.Size();
  if (fileSize > UINT32_MAX) {
    CloseFile();
    return EFBIG;
  }
  if (fileSize > size) size = static_cast<uint32_t>(fileSize);
  result = Remap(size);
  if (result != 0) {
    CloseFile();
    return result;
  }
  m_writePos = 0;
  m_readPos = 0;
  return 0;
}

void QdXFStream_FMM::CloseFile() {
  m_mapping.Close();
  m_file.Close();
  m_mappedSize = 0;
}

// Mapping the file larger extends it with zero bytes.
int32_t QdXFStream_FMM::Remap(uint32_t size) {
  m_mapping.Close();
  const int result = m_mapping.Create(m_file, win32::MapAccess::ReadWrite, size);
  if (result != 0) return result;
  m_mappedSize = size;
  return 0;
}

// The mapped size plus length rounded up to whole growth steps, at most
// what 32 bits hold.
uint32_t QdXFStream_FMM::GrownSize(uint32_t length) const {
  const uint64_t steps = (uint64_t(length) + m_growthStep - 1) / m_growthStep;
  const uint64_t size = m_mappedSize + steps * m_growthStep;
  return size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
}

bool QdXFStream_FMM::MapView(QdXStream_FMMView& view, uint32_t position, uint32_t length) {
  if (length == 0) return false;
  for (;;) {
    if (!IsOpen()) return false;
    if (position < m_mappedSize && length <= m_mappedSize - position) break;
    if (m_growthStep == 0 || length > UINT32_MAX - m_mappedSize) return false;
    if (Remap(GrownSize(length)) != 0) return false;
  }
  const uint32_t start = position - position % AllocationGranularity();
  const uint32_t offset = position - start;
  // position + length fits in the mapped size, so offset + length does too.
  win32::MappedView mapped = m_mapping.MapView(start, offset + length);
  if (!mapped.IsMapped()) return false;
  return view.Attach(std::move(mapped), offset) == 0;
}

bool QdXFStream_FMM::FindEndOfData(uint32_t& end) const {
  const win32::MappedView all = m_mapping.MapView(0, m_mappedSize);
  if (!all.IsMapped()) return false;
  end = m_mappedSize;
  while (end > 0 && all.Data()[end - 1] == 0) --end;
  return true;
}

bool QdXFStream_FMM::Write(const void* source, uint32_t length) {
  QdXStream_FMMView view;
  if (!MapView(view, m_writePos, length) || !view.Write(source, length)) return false;
  m_writePos += length;
  return true;
}

bool QdXFStream_FMM::Read(void* target, uint32_t length) {
  QdXStream_FMMView view;
  if (!MapView(view, m_readPos, length) || !view.Read(target, length)) return false;
  m_readPos += length;
  return true;
}

}  // namespace Kt
