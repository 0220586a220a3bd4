#pragma once
// The small on-screen list of up to ten quests in progress the player
// follows: one window per slot ("FRM_QUEST_ING_ITEM_" and the slot, 1 to
// 10) snapped under "FRM_QUEST_ING_ITEM_HEAD", each with the quest's title
// and state, the counter that changed last and how many objectives are
// open. Nothing is redrawn while a conversation fills the screen.
#include <cstdint>
#include <map>

#include "base/text/Stream.h"
#include "client/features/quest/tagMiniQuestItem.h"

class QdQuestInfo;
namespace XUI {
class CXUI_Wnd;
}

class QdMiniQuestList {
 public:
  static constexpr int32_t kMaxItems = 10;

  // Empty, off, and the file to be read again.
  void Reset();
  // "QUEST.DAT" of the character's folder, the first time after a reset.
  void Load();
  // Nothing before the file was read, so a partial list never replaces it.
  bool Save() const;
  // The file's content: the count (at most ten), slot and quest pairs in
  // slot order (slots 1 to 10, each once), then the snapped windows' block.
  // A content out of those bounds gives an empty list; quests no longer in
  // progress are dropped.
  bool LoadFrom(Kt::Stream& kStream);
  Kt::Stream SaveTo() const;
  // Needs the player's record of the quest in progress; false when ten are
  // followed, the quest already is, or no slot is free.
  bool Add(int32_t iQuestNo);
  // Always true.
  bool Remove(int32_t iQuestNo);
  bool Contains(int32_t iQuestNo) const;
  int32_t Count() const { return static_cast<int32_t>(m_kItems.size()); }
  bool IsShown() const { return m_bShown; }
  // True when the count changed (the list switched on or off by it).
  bool Refresh();
  void UpdateItems();
  void SetShow(bool bShow);
  // The quick info of a followed quest beside its item; quest 0 only
  // forgets the quest of an open quick info.
  void ShowQuickInfo(int32_t iQuestNo, XUI::CXUI_Wnd* pkItem) const;
  void CloseItem(int32_t iSlot);
  void CloseAll();
  const std::map<int32_t, tagMiniQuestItem>& Items() const { return m_kItems; }

 private:
  int32_t FreeSlot() const;
  void DrawItem(int32_t iSlot, tagMiniQuestItem& kItem);
  static void DrawTitle(XUI::CXUI_Wnd& kTitle, const QdQuestInfo& kQuest, uint8_t byState);
  static void DrawCounters(XUI::CXUI_Wnd& kWnd, const QdQuestInfo& kQuest, const tagMiniQuestItem& kItem,
                           int32_t iShown, bool bDone);

  int32_t m_iPrevCount = 0;
  bool m_bNeedsLoad = true;
  int32_t m_iCount = 0;
  bool m_bShown = false;
  std::map<int32_t, tagMiniQuestItem> m_kItems;
};
