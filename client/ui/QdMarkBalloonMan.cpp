/*
 * Keeps a table of marks by player and passes changes on to the actors that can be found. SetMark
 * accepts a kind only if it shares a bit with the kind mask, so the mask has to be set before
 * marks arrive. The table outlives the actors: a player without an actor still gets an entry, and
 * ReapplyMark later shows it.
 */
#include "client/ui/QdMarkBalloonMan.h"

#include "client/actor/IActor.h"
#include "client/ui/QdOverlayServices.h"

QdMarkBalloonMan& QdMarkBalloonMan::Instance() {
  static QdMarkBalloonMan s_kManager;
  return s_kManager;
}

// With the mask at 0, SetMark ignores whatever comes until SetKindMask or AddKinds allows a kind
// again.
void QdMarkBalloonMan::Clear() {
  QdNodeMgr::Clear();
  m_kEntries.clear();
  m_uiKindMask = 0;
}

void QdMarkBalloonMan::SetMark(const Kt::GUID& kPlayer, uint16_t usKind, int32_t iCount) {
  if ((usKind & m_uiKindMask) == 0) return;
  // Looked up before operator[] inserts the player, so that a new entry can be told from an old
  // one. Inserting into a std::map leaves the iterator valid.
  const auto kFound = m_kEntries.find(kPlayer);
  MarkEntry& kEntry = m_kEntries[kPlayer];
  if (kFound == m_kEntries.end() || kEntry.kind != usKind) {
    kEntry.kind = usKind;
    kEntry.count = iCount;
  } else {
    // Two calls of the same kind with counts 2 and 3 leave 5, while a call of the other kind
    // starts from its own count.
    kEntry.count += iCount;
  }
  if (!kEntry.IsShown()) return;
  if (IActor* pkActor = OverlayServices().FindActor(kPlayer)) pkActor->ShowMarkBalloon(kEntry.kind);
}

// A removal of another kind than the player's drops the entry all the same
// but leaves its mark on screen.
void QdMarkBalloonMan::RemoveMark(const Kt::GUID& kPlayer, uint16_t usKind) {
  const auto kFound = m_kEntries.find(kPlayer);
  if (kFound == m_kEntries.end()) return;
  if (kFound->second.kind == usKind) {
    if (IActor* pkActor = OverlayServices().FindActor(kPlayer)) pkActor->HideMarkBalloon();
  }
  m_kEntries.erase(kFound);
}

// Empties the balloons but keeps them as nodes, then erases the matching entries so that
// ReapplyMark cannot bring them back.
void QdMarkBalloonMan::ClearKinds(uint32_t uiMask) {
  for (QdMarkBalloon* pkMark : Nodes())
    if ((pkMark->GetKind() & uiMask) != 0) pkMark->ClearMark();
  for (auto kIt = m_kEntries.begin(); kIt != m_kEntries.end();)
    kIt = (kIt->second.kind & uiMask) != 0 ? m_kEntries.erase(kIt) : std::next(kIt);
}

void QdMarkBalloonMan::SetKindMask(uint32_t uiMask) {
  // Only kinds that lose their bit are cleared: going from mask 3 to mask 1 gives 3 & ~1 = 2, so
  // kind 1 stays untouched.
  ClearKinds(m_uiKindMask & ~uiMask);
  m_uiKindMask = uiMask;
}

void QdMarkBalloonMan::ReapplyMark(IActor* pkActor) {
  if (!pkActor) return;
  const auto kFound = m_kEntries.find(pkActor->GetPilotGuid());
  if (kFound != m_kEntries.end() && kFound->second.IsShown()) pkActor->ShowMarkBalloon(kFound->second.kind);
}
