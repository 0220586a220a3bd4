#pragma once
// The running event quest: the record the server announces, the player's
// collected counts of its asked items and the complete flag. The complete
// flag stays set until the record is cleared; while it is set the counts
// are no longer refreshed.
#include <cstdint>
#include <map>
#include <string>

#include "rules/content/QdEventQuestInfo.h"

namespace Kt {
class Stream;
}

class QdEventQuestMan {
 public:
  static QdEventQuestMan& Instance();

  // Empties the record and the counts; the flag goes down.
  void ClearEventQuest();
  // The state after the ended byte: the complete flag when the server sends
  // one, then the record. A list the bytes left cannot hold stays empty;
  // a body cut short is refused: false, record and flag as they were.
  bool ReadEventQuestNotify(Kt::Stream& kPacket);
  // An event quest runs while its title, prologue or information says so.
  bool IsNowEventQuest() const;
  bool IsEventQuestItem(int32_t iItemNo) const;
  // Recounts the asked items in the player's bags unless complete. A count
  // that moved but stays short is told in the quest-out lines; the last
  // asked count reached plays "QUEST_Complete1" on the player and tells the
  // title as completed.
  void UpdateEventQuestItems();
  // The server's word that the player completed it: the flag goes up and
  // the information window closes.
  void CompleteEventQuest();

  // An asked item's name from its definition; empty when unknown.
  static std::wstring ItemName(int32_t iItemNo);
  static void CloseInfoWindow();
  static void CloseMiniButton();

  const QdEventQuestInfo& GetInfo() const { return m_kInfo; }
  const std::map<int32_t, int32_t>& GetCollected() const { return m_kCollected; }
  bool IsComplete() const { return m_bComplete; }

 private:
  bool IsEventQuestItemsComplete() const;
  void RecountEventQuestItems();
  void AnnounceShortCounts(const std::map<int32_t, int32_t>& kOld) const;

  QdEventQuestInfo m_kInfo;
  std::map<int32_t, int32_t> m_kCollected;
  bool m_bComplete = false;
};
