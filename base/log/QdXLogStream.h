#pragma once
// One output of a log. An output that is not enabled writes nothing and
// reports success.
#include <cstdint>
#include <string>

namespace Kt {

class QdXLogStream {
 public:
  QdXLogStream() = default;
  virtual ~QdXLogStream() = default;
  QdXLogStream(const QdXLogStream&) = delete;
  QdXLogStream& operator=(const QdXLogStream&) = delete;

  virtual void Close() {}
  // Writes one line; the output adds its own line end.
  virtual bool Write(const std::wstring& line, int32_t level) = 0;

  bool IsEnabled() const { return m_byEnabled != 0; }
  void SetEnabled(uint8_t enabled) { m_byEnabled = enabled; }

 private:
  uint8_t m_byEnabled = 1;
};

}  // namespace Kt
