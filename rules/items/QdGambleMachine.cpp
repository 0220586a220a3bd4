/*
 * Puts the wrapper's lock around each call to the gamble definitions and passes the result
 * straight through. Each method takes the lock first and holds it until it returns, so a draw or a
 * copy sees one state of the maps from start to end.
 */
#include "rules/items/QdGambleMachine.h"

#include "base/memory/CAutoLock.h"

void QdGambleMachine::WriteToPacket(Kt::Stream& stream) {
  Kt::CAutoLock lock(m_kLock, false);
  Get().WriteToPacket(stream);
}

bool QdGambleMachine::ReadFromPacket(Kt::Stream& stream) {
  // The write side is needed because the read swaps in new maps one after another; a reader let in
  // between would see new groups beside old costs or mix rules.
  Kt::CAutoLock lock(m_kLock, true);
  return Get().ReadFromPacket(stream);
}

Kt::HRESULT QdGambleMachine::Gamble(uint8_t groupKey, CONT_ITEM& items, int32_t family, uint8_t& grade) {
  Kt::CAutoLock lock(m_kLock, false);
  // Only GambleRoulette in the definitions needs the drawn entry, to put it first in its display
  // list; here it is dropped on return.
  tagGambleItem drawn;
  return Get().Gamble(groupKey, items, family, grade, drawn);
}

Kt::HRESULT QdGambleMachine::GambleRoulette(uint8_t groupKey, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family,
                                            uint8_t& grade) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GambleRoulette(groupKey, items, display, family, grade);
}

Kt::HRESULT QdGambleMachine::GambleMixup(int32_t ruleNo, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family,
                                         uint8_t& grade) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GambleMixup(ruleNo, items, display, family, grade);
}

bool QdGambleMachine::GetGroupCost(int32_t groupKey, int32_t& cost) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GetGroupCost(groupKey, cost);
}

int32_t QdGambleMachine::GetGradePoint(int32_t grade) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GetGradePoint(grade);
}

bool QdGambleMachine::HasMixRule(int32_t ruleNo) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().HasMixRule(ruleNo);
}

int32_t QdGambleMachine::GetMaxMixCount() {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().GetMaxMixCount();
}

bool QdGambleMachine::FindMixCount(int32_t n, int32_t& out) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().FindMixCount(n, out);
}

bool QdGambleMachine::HasMixGroups(int32_t family) {
  Kt::CAutoLock lock(m_kLock, false);
  return Get().HasMixGroups(family);
}

// The caller gets a copy because a reference into the map would outlive the lock taken here and
// could point at groups that a later ReadFromPacket has destroyed.
void QdGambleMachine::CopyGroups(QdGambleMachineImpl::CONT_GROUP& out, int32_t family) {
  Kt::CAutoLock lock(m_kLock, false);
  Get().CopyGroups(out, family);
}

void QdGambleMachine::CopyBundles(QdGambleMachineImpl::CONT_BUNDLE& out) {
  Kt::CAutoLock lock(m_kLock, false);
  Get().CopyBundles(out);
}

void QdGambleMachine::CopyMixRules(QdGambleMachineImpl::CONT_MIX_RULE& out) {
  Kt::CAutoLock lock(m_kLock, false);
  Get().CopyMixRules(out);
}

void QdGambleMachine::CopyGradePoints(QdGambleMachineImpl::CONT_GRADE_POINT& out) {
  Kt::CAutoLock lock(m_kLock, false);
  Get().CopyGradePoints(out);
}
