#pragma once
// The script value over one action result. A result held by a target list
// is named by its list and position (entries move when the list grows); one
// held by a result vector by its address, with the vector as the borrowed
// owner: once the owner is gone a script value that kept it reads as nil.
#include <cstdint>

#include "client/world/actions/QdActionTargetList.h"

class QdActionResult;
class QdActionResultVector;

class lwActionResult {
 public:
  lwActionResult() = default;
  // A result of native code's own, or one owned by a result vector.
  explicit lwActionResult(QdActionResult* result, const QdActionResultVector* owner = nullptr)
      : m_pkResult(result), m_pkOwner(owner) {}
  static lwActionResult InList(QdActionTargetList* list, int32_t index) {
    lwActionResult value;
    value.m_pkList = list;
    value.m_pkOwner = list;
    value.m_iIndex = index;
    return value;
  }

  // The result the value names, or null.
  QdActionResult* Resolve() const {
    if (m_pkList == nullptr) return m_pkResult;
    QdActionTargetInfo* pkEntry = m_pkList->GetTargetInfo(m_iIndex);
    return pkEntry != nullptr ? &pkEntry->kResult : nullptr;
  }
  QdActionResult* Direct() const { return m_pkResult; }
  QdActionTargetList* List() const { return m_pkList; }
  int32_t Index() const { return m_iIndex; }
  const void* Borrowed() const { return m_pkOwner; }
  void Forget() {
    m_pkResult = nullptr;
    m_pkList = nullptr;
    m_pkOwner = nullptr;
  }

 private:
  QdActionResult* m_pkResult = nullptr;
  QdActionTargetList* m_pkList = nullptr;
  const void* m_pkOwner = nullptr;
  int32_t m_iIndex = -1;
};
