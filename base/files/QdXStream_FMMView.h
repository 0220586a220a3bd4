#pragma once
// One mapped view of a memory-mapped file stream, made for one access: the
// requested bytes start at an offset inside the view, because views start at
// multiples of the allocation granularity.
#include <cstdint>

#include "base/files/QdXStream.h"
#include "platform/win32/MappedView.h"

namespace Kt {

class QdXStream_FMMView : public QdXStream {
 public:
  ~QdXStream_FMMView() override { Close(); }

  // Takes the view, the requested bytes starting at offset; both positions
  // return to 0. E_FAIL (nothing taken) when the offset lies outside the view.
  int32_t Attach(win32::MappedView&& view, uint32_t offset);

  // Unmaps the view and clears every field.
  void Close() override;
  bool Write(const void* source, uint32_t length) override;
  bool Read(void* target, uint32_t length) override;
  uint32_t Size() override { return m_viewLength - m_offset; }

 private:
  win32::MappedView m_view;
  uint32_t m_offset = 0;
  uint32_t m_viewLength = 0;
};

}  // namespace Kt
