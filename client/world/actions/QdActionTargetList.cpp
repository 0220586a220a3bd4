/*
 * Gives checked access to the entries of a target list, by position or by GUID. A bad index yields
 * null or false and changes nothing. Returned pointers lead into the list itself, so they should
 * not be kept across RemoveAt.
 */
#include "client/world/actions/QdActionTargetList.h"

#include <utility>

#include "client/script/ScriptBorrowRegistry.h"

// Runs before the members are destroyed, so the entries still exist while the registry is told.
QdActionTargetList::~QdActionTargetList() { ScriptBorrowRegistry::Leave(this); }

QdActionTargetInfo* QdActionTargetList::GetTargetInfo(int32_t index) {
  return index >= 0 && index < size() ? &m_kTargets[static_cast<size_t>(index)] : nullptr;
}

const QdActionTargetInfo* QdActionTargetList::GetTargetInfo(int32_t index) const {
  return index >= 0 && index < size() ? &m_kTargets[static_cast<size_t>(index)] : nullptr;
}

bool QdActionTargetList::RemoveAt(int32_t index) {
  if (index < 0 || index >= size()) return false;
  m_kTargets.erase(m_kTargets.begin() + index);
  return true;
}

bool QdActionTargetList::Swap(int32_t a, int32_t b) {
  if (a < 0 || b < 0 || a >= size() || b >= size()) return false;
  std::swap(m_kTargets[static_cast<size_t>(a)], m_kTargets[static_cast<size_t>(b)]);
  return true;
}

// If a target is listed twice, the first entry is returned.
QdActionTargetInfo* QdActionTargetList::FindTargetInfo(const Kt::GUID& target) {
  for (QdActionTargetInfo& info : m_kTargets) {
    if (info.kTarget == target) return &info;
  }
  return nullptr;
}

bool QdActionTargetList::CopyResultsTo(QdActionTargetList& other) const {
  for (const QdActionTargetInfo& info : m_kTargets) {
    QdActionTargetInfo* theirs = other.FindTargetInfo(info.kTarget);
    // Stops at the first target the other list lacks; outcomes copied before that stay there.
    // Extra entries in the other list are left alone.
    if (theirs == nullptr) return false;
    theirs->CopyOutcomeFrom(info);
  }
  return true;
}

void QdActionTargetList::SetResultsConfirmed(bool confirmed) {
  for (QdActionTargetInfo& info : m_kTargets) info.kResult.SetConfirmed(confirmed);
}
