#pragma once
// Log lines on the process console, each on the background colour of its
// level. All console outputs share the console and one lock. The console
// is the process's own (none can be made here), so closing leaves it open.
#include <cstdint>
#include <vector>

#include "base/log/QdXLogStream.h"
#include "base/util/HResult.h"

namespace Kt {

class QdXLogStream_Console : public QdXLogStream {
 public:
  QdXLogStream_Console();

  // Keeps the attribute of the console outside log lines and the colour of
  // each level (console colour numbers, indexed by level), then attaches to
  // the console: E_FAIL when the process has none and none can be made.
  HRESULT Setup(int32_t baseAttribute, const std::vector<uint16_t>& colours);
  // Writes nothing, and fails, for a level without a colour.
  bool Write(const std::wstring& line, int32_t level) override;

 private:
  static HRESULT Attach();

  int32_t m_iBaseAttribute = 0;
  std::vector<uint16_t> m_kColours;
};

}  // namespace Kt
