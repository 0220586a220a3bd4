#pragma once
// The results of one action, one per target GUID. Every result comes from
// the program-wide pool and goes back there when removed or cleared.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}
class QdActionResult;

class QdActionResultVector {
 public:
  // At most this many results travel in one vector.
  static constexpr int kMaxSent = 255;

  QdActionResultVector() = default;
  QdActionResultVector(const QdActionResultVector&) = delete;
  QdActionResultVector& operator=(const QdActionResultVector&) = delete;
  virtual ~QdActionResultVector() { Clear(); }

  // With create, a missing target gets a new, cleared result.
  QdActionResult* GetResult(const Kt::GUID& target, bool create);
  // In GUID order; an index of 0 or below gives the first. Null past the end.
  QdActionResult* GetResultAt(int index, Kt::GUID& target) const;
  int GetValidCount() const;
  int GetSize() const { return static_cast<int>(m_kResults.size()); }
  bool Remove(const Kt::GUID& target);
  void Clear();

  // Only valid results travel; past the 255th they are left out, logged.
  void WriteToPacket(Kt::Stream& stream) const;
  // False when the stream runs short; the results read so far stay.
  bool ReadFromPacket(Kt::Stream& stream);

 private:
  std::map<Kt::GUID, QdActionResult*> m_kResults;
};
