#pragma once
// The gem store: the products of the store in use (gem, event or def
// store), the trade requests with the client's own checks, the answers,
// and the list page, cost slots and selection of the store window.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/gemstore/SDefGemStoreItem.h"
#include "client/features/gemstore/SGemStoreItem.h"
#include "client/features/gemstore/STreeRow.h"
#include "client/ui/QdPageControl.h"

namespace Kt {
class Stream;
}

namespace XUI {
class CXUI_Wnd;
}

struct tagTblDefTable113ElemKey;
struct tagTblDefTable113Elem;

class QdGemStore {
 public:
  static constexpr uint16_t PT_C_M_REQ_GEM_TRADE = 17123;
  static constexpr uint16_t PT_C_M_REQ_DEF_GEM_TRADE = 17127;
  static constexpr int32_t kGemStoreType = 0;
  static constexpr int32_t kEventStoreType = 10;
  // Results of the affordability checks.
  static constexpr int kAffordable = 0;
  static constexpr int kShortOfCP = 1;
  static constexpr int kShortOfJewels = 2;
  static constexpr int kShortOfJewelsInCPStore = 3;
  static constexpr int kNothingToCheck = -1;

  using CONT_GEM_STORE = std::map<int32_t, SGemStoreItem>;
  using CONT_DEF_GEM_STORE = std::map<SDefGemStoreKey, SDefGemStoreItem>;
  // A product of the game tables' def store of an NPC.
  using DefTableProduct = std::pair<const tagTblDefTable113ElemKey, tagTblDefTable113Elem>;

  static QdGemStore& Instance();
  virtual ~QdGemStore() = default;

  // The store asked of the NPC; the class filter applies to def stores.
  void SetNpc(const Kt::GUID& kNpc, bool bClassFilter);
  int32_t GetStoreType() const { return m_iStoreType; }
  void SetStoreType(int32_t iType) { m_iStoreType = iType; }
  bool IsGemStore() const { return m_iStoreType == kGemStoreType; }
  bool IsEventStore() const { return m_iStoreType == kEventStoreType; }
  // The store type the title menu names, 2 for one it does not.
  int32_t GetTitleMenu() const;

  bool RecvGemStoreList(Kt::Stream& kPacket);
  bool RecvDefGemStoreList(Kt::Stream& kPacket);
  bool RecvTradeResult(Kt::Stream& kPacket);

  bool RequestTrade(int32_t iItemNo, int32_t iOrderIndex);
  bool RequestSelectedTrade() { return RequestTrade(m_iSelectedItem, m_iSelectedOrderIndex); }
  static bool IsClassUsable(int32_t iItemNo);
  // The game tables' def store of the NPC has a product of the type.
  static bool IsNotEmptyDefGemStore(const Kt::GUID& kNpc, int32_t iType);
  int CheckGemTrade(int32_t iItemNo);
  int CheckDefGemTrade(int32_t iItemNo, int32_t iOrderIndex);
  void Clear();
  // Clear, and the paging, the store kind, the class filter and the tree's
  // history of a new store too; for tests.
  void Reset();

  // The current page of the list into the store window; false when the
  // page lies beyond the products.
  bool DrawGemStorePage(XUI::CXUI_Wnd& kStore);
  bool DrawDefStorePage(XUI::CXUI_Wnd& kStore);
  static void ClearJewelSlots(XUI::CXUI_Wnd* pkStore);
  // The selection marker beside the page window.
  void ClearSelection(XUI::CXUI_Wnd* pkPage);
  // A product chosen in the list (its slot's build index given): its costs
  // into the store window; a def-store product also builds its tree.
  void SelectEntry(int32_t iItemNo, int32_t iSlot);
  void DeselectEntry();
  // The icon and the tooltip of the item number a list or cost icon keeps.
  static void DrawIconImage(XUI::CXUI_Wnd* pkImage);
  static void DrawIconTooltip(XUI::CXUI_Wnd* pkIcon);
  // A page button of the store window's page window; nothing when the page
  // stays. In the order of the scripts' page calls.
  enum class EPageTurn { Begin, End, JumpPrev, JumpNext, Clicked };
  void TurnPage(EPageTurn eTurn, XUI::CXUI_Wnd* pkButton);

  // The jewel constellation of a def store of types 15 to 17: the chain of
  // products a product is made from, built from the game tables' def
  // stores, and the last seven products viewed.
  bool IsItemTree(int32_t iItemNo, int32_t iOrderIndex);
  void SetItemTree(int32_t iItemNo, int32_t iOrderIndex);
  // After the inventory changed, while the constellation is open.
  void RefreshItemTree();
  static void ClearItemTree();
  bool RequestTreeTrade() { return RequestTrade(m_iTreeItemNo, m_iTreeOrderIndex); }
  const std::deque<std::pair<int32_t, int32_t>>& GetHistory() const { return m_kHistory; }

  const CONT_GEM_STORE& GetGemStoreItems() const { return m_kGemStore; }
  const CONT_DEF_GEM_STORE& GetDefStoreItems() const { return m_kDefStore; }
  const Kt::GUID& GetNpc() const { return m_kNpc; }
  bool IsCPStore() const { return m_bCPStore; }
  const QdPageControl& GetPageControl() const { return m_kPages; }
  void Select(int32_t iItemNo, int32_t iOrderIndex) {
    m_iSelectedItem = iItemNo;
    m_iSelectedOrderIndex = iOrderIndex;
  }

 private:
  // The held against the needed amount of each cost in the five cost slots,
  // held counted over the six bags or over all but the safes; true when one
  // is short.
  static bool FillJewelSlots(XUI::CXUI_Wnd& kStore, const std::vector<std::pair<int32_t, int32_t>>& kCosts,
                             bool bSixBags);
  static XUI::CXUI_Wnd* ActiveStore();
  void ShowCPCost(XUI::CXUI_Wnd& kStore, int32_t iCP) const;
  void SetPageTotal(XUI::CXUI_Wnd& kStore, int32_t iPageSize, int32_t iTotal);
  // The first product of the store type in the game tables' def stores of
  // every NPC: made from the item, of the item, and that one's order index.
  const DefTableProduct* FindDefParent(int32_t iItemNo) const;
  const DefTableProduct* FindDefEntry(int32_t iItemNo) const;
  int32_t GetDefOrderIndex(int32_t iItemNo) const;
  // Each product once: a chain that comes back to itself ends.
  std::deque<STreeRow> BuildTreeRows() const;
  void DrawTreeRow(XUI::CXUI_Wnd& kUI, int32_t iFirstSlot, const STreeRow& kRow) const;
  static void DrawTreeJewel(XUI::CXUI_Wnd* pkSlot, XUI::CXUI_Wnd* pkIcon, int32_t iItemNo, int32_t iNeeded,
                            int32_t iOrderIndex);
  void DrawHistory(XUI::CXUI_Wnd& kWnd) const;

  CONT_GEM_STORE m_kGemStore;
  Kt::GUID m_kNpc;
  int32_t m_iSelectedItem = 0;
  QdPageControl m_kPages;
  bool m_bCPStore = false;
  int32_t m_iSelectedOrderIndex = 0;
  bool m_bClassFilter = false;
  int32_t m_iTreeItemNo = 0;
  int32_t m_iTreeOrderIndex = 0;
  std::deque<std::pair<int32_t, int32_t>> m_kHistory;
  std::recursive_mutex m_kLock;
  int32_t m_iStoreType = kGemStoreType;
  CONT_DEF_GEM_STORE m_kDefStore;
};
