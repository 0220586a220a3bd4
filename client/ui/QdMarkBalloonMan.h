#pragma once
// The guild-battle marks of the program: which player carries which mark
// kind (kept even while the player's actor is not loaded), which kinds are
// accepted, and the mark balloons shown on the actors.
#include <cstdint>
#include <map>

#include "base/text/GUID.h"
#include "client/actor/QdNodeMgr.h"
#include "client/app/QdInput.h"
#include "client/ui/QdMarkBalloon.h"

class IActor;
class QdRenderer;

class QdMarkBalloonMan : public QdNodeMgr<QdMarkBalloon, QdRenderer, QdInput> {
 public:
  // Shown while its kind is 1 or 2 and its count not 0.
  struct MarkEntry {
    uint16_t kind = 0;
    int32_t count = 0;
    bool IsShown() const { return (kind == 1 || kind == 2) && count != 0; }
  };

  static QdMarkBalloonMan& Instance();

  QdMarkBalloonMan() : QdNodeMgr("QdMarkBalloon") {}

  // Starting over: no kind is accepted.
  void PrepareResources() override { SetKindMask(0); }
  void Clear() override;

  // Ignored for a kind outside the mask; the same kind adds the count,
  // another kind replaces the entry.
  void SetMark(const Kt::GUID& kPlayer, uint16_t usKind, int32_t iCount);
  // Drops the entry; hides the mark only for the kind the player carries.
  void RemoveMark(const Kt::GUID& kPlayer, uint16_t usKind);
  void ClearKinds(uint32_t uiMask);
  // Clears the kinds the new mask leaves out.
  void SetKindMask(uint32_t uiMask);
  void AddKinds(uint32_t uiMask) { m_uiKindMask |= uiMask; }
  // The player's mark again on an actor taken into use.
  void ReapplyMark(IActor* pkActor);

  uint32_t KindMask() const { return m_uiKindMask; }
  const std::map<Kt::GUID, MarkEntry>& Entries() const { return m_kEntries; }

 private:
  uint32_t m_uiKindMask = 0;
  std::map<Kt::GUID, MarkEntry> m_kEntries;
};
