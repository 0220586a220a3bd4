/*
 * Keeps the results of an action in a map ordered by target GUID and owns them through a shared
 * pool. GetResult creates entries, and Remove and Clear hand them back, so a pointer obtained here
 * is good only until then. Sending skips invalid results, and reading merges into what the map
 * already holds.
 */
#include "rules/skills/QdActionResultVector.h"

#include <iterator>

#include "base/memory/TObjectPool.h"
#include "base/text/Stream.h"
#include "rules/skills/QdActionResult.h"
#include "rules/tables/TableLog.h"

namespace {

Kt::TObjectPool<QdActionResult>& ResultPool() {
  static Kt::TObjectPool<QdActionResult> pool;
  return pool;
}

}  // namespace

QdActionResult* QdActionResultVector::GetResult(const Kt::GUID& target, bool create) {
  const auto found = m_kResults.find(target);
  if (found != m_kResults.end()) return found->second;
  if (!create) return nullptr;
  QdActionResult* result = ResultPool().New();
  result->Init();
  m_kResults.emplace(target, result);
  return result;
}

// Steps through the map from its start, so the cost grows with the index. target is untouched when
// null is returned.
QdActionResult* QdActionResultVector::GetResultAt(int index, Kt::GUID& target) const {
  if (index >= GetSize() || m_kResults.empty()) return nullptr;
  const auto at = std::next(m_kResults.begin(), index > 0 ? index : 0);
  target = at->first;
  return at->second;
}

int QdActionResultVector::GetValidCount() const {
  int count = 0;
  for (const auto& [target, result] : m_kResults) count += result->GetInvalid() ? 0 : 1;
  return count;
}

bool QdActionResultVector::Remove(const Kt::GUID& target) {
  const auto found = m_kResults.find(target);
  if (found == m_kResults.end()) return false;
  // The result goes back to the pool before the erase, since erasing invalidates the iterator that
  // leads to it.
  ResultPool().Delete(found->second);
  m_kResults.erase(found);
  return true;
}

void QdActionResultVector::Clear() {
  for (auto& [target, result] : m_kResults) ResultPool().Delete(result);
  m_kResults.clear();
}

void QdActionResultVector::WriteToPacket(Kt::Stream& stream) const {
  const int valid = GetValidCount();
  if (valid > kMaxSent) {
    tablelog::PostAssert(1, "QdActionResultVector::WriteToPacket", __LINE__,
                         L"Too many ActionResults [" + std::to_wstring(valid) + L"]");
  }
  const uint8_t count = static_cast<uint8_t>(valid > kMaxSent ? kMaxSent : valid);
  stream.Push(count);
  int written = 0;
  for (const auto& [target, result] : m_kResults) {
    if (result->GetInvalid()) continue;
    // Keeps the entries in step with the count byte: with 300 valid results, 255 are written and
    // the next one ends the loop.
    if (written++ == count) break;
    stream.Push(target);
    result->WriteToPacket(stream);
  }
}

bool QdActionResultVector::ReadFromPacket(Kt::Stream& stream) {
  uint8_t count = 0;
  if (!stream.Pop(count)) return false;
  for (int i = 0; i < count; ++i) {
    Kt::GUID target;
    // A target already in the map is overwritten in place, as is one that appears twice in the
    // stream.
    if (!stream.Pop(target) || !GetResult(target, true)->ReadFromPacket(stream)) return false;
  }
  return true;
}
