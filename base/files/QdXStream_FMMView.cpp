/*
 * Copies bytes between a caller's buffer and one mapped view. Attach must succeed before Write or
 * Read can, and each of them keeps its own position.
 */
#include "base/files/QdXStream_FMMView.h"

#include <cstring>
#include <utility>

#include "base/util/HResult.h"

namespace Kt {

int32_t QdXStream_FMMView::Attach(win32::MappedView&& view, uint32_t offset) {
  // Checked before Close, so a refused view leaves the current one attached.
  if (offset >= view.Size() || view.Size() > UINT32_MAX) return E_FAIL;
  Close();
  m_view = std::move(view);
  m_offset = offset;
  m_viewLength = static_cast<uint32_t>(m_view.Size());
  return 0;
}

void QdXStream_FMMView::Close() {
  m_view.Unmap();
  m_offset = 0;
  m_viewLength = 0;
  m_writePos = 0;
  m_readPos = 0;
}

bool QdXStream_FMMView::Write(const void* source, uint32_t length) {
  // Space counts from the offset: a 4096-byte view at offset 96 holds 4000.
  if (!m_view.IsMapped() || WriteSpace() < length) return false;
  std::memcpy(m_view.Data() + m_offset + m_writePos, source, length);
  m_writePos += length;
  return true;
}

bool QdXStream_FMMView::Read(void* target, uint32_t length) {
  if (!m_view.IsMapped() || ReadSpace() < length) return false;
  std::memcpy(target, m_view.Data() + m_offset + m_readPos, length);
  m_readPos += length;
  return true;
}

}  // namespace Kt
