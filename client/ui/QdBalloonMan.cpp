/*
 * Keeps balloons in a map by GUID and deletes them when they are removed or the manager goes.
 * Pointers held elsewhere dangle after a removal unless they are given up through DestroyNode,
 * which clears the caller's pointer.
 */
#include "client/ui/QdBalloonMan.h"

#include <algorithm>

#include "client/ui/QdBoardBalloon.h"

QdBalloonMan g_kBalloonMan2D(false);
QdBalloonMan g_kBalloonMan3D(true);

bool QdBalloonMan::Remove(const Kt::GUID& kGuid) {
  const auto kFound = m_kBalloons.find(kGuid);
  if (kFound == m_kBalloons.end()) return false;
  delete kFound->second;
  m_kBalloons.erase(kFound);
  return true;
}

bool QdBalloonMan::RemoveByAddress(const QdBalloon* pkBalloon) {
  const auto kFound = std::find_if(m_kBalloons.begin(), m_kBalloons.end(),
                                   [pkBalloon](const auto& kEntry) { return kEntry.second == pkBalloon; });
  if (kFound == m_kBalloons.end()) return false;
  delete kFound->second;
  m_kBalloons.erase(kFound);
  return true;
}

// Null stands both for an unknown GUID and for a balloon that is not a board.
QdBoardBalloon* QdBalloonMan::FindBoard(const Kt::GUID& kGuid) const {
  const auto kFound = m_kBalloons.find(kGuid);
  return kFound == m_kBalloons.end() ? nullptr : dynamic_cast<QdBoardBalloon*>(kFound->second);
}

void QdBalloonMan::Clear() {
  for (auto& kEntry : m_kBalloons) delete kEntry.second;
  m_kBalloons.clear();
}

void QdBalloonMan::ExpireAll() {
  for (auto& kEntry : m_kBalloons) kEntry.second->Expire(10);
}

void QdBalloonMan::Draw(QdRenderer* pkRenderer, NiCamera* pkCamera, float fTime) {
  if (!m_bVisible || !pkCamera) return;
  // Balloons are drawn in GUID order, not by distance or age.
  for (auto& kEntry : m_kBalloons) kEntry.second->Draw(pkRenderer, pkCamera, fTime);
}
