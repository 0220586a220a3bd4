#pragma once
// Cooking: a recipe item names either a row of the item cooking table or an
// item-making definition; the manager keeps it with the chosen making count
// and optional ingredient, lists the possible results in turn, draws the
// cooking window's icons and sends one item-making request. A program-wide
// object (Kt::TSingleton).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/Records066To117.h"

class QdInventory;
namespace XUI {
class CXUI_Wnd;
}

class QdItemCookingMgr {
 public:
  static constexpr int32_t kCookingType = 1025;
  static constexpr int32_t kMakingType = 1;
  static constexpr int32_t kMaxMakingCount = 10;
  static constexpr uint32_t kResultCycleMs = 3000;

  // (item number, count) of each possible result.
  using CONT_RESULT = std::vector<std::pair<int32_t, int32_t>>;

  class SData {
   public:
    virtual int32_t GetNeedMoney() const = 0;
    virtual int32_t GetNeedItemNo(int32_t iIndex) const = 0;
    virtual int32_t GetNeedItemCount(int32_t iIndex) const = 0;
    virtual bool IsOptionItem(int32_t iIndex) const = 0;
    // The first need item the bags hold too few of; 0 when none is short.
    virtual int32_t GetLackItemNo(const QdInventory* pkInven, int32_t iMakingCount, bool bUseOption) const = 0;
    virtual void GetResultItems(CONT_RESULT& kList, bool bUseOption) const = 0;
    // The bound lowered to what the bags allow.
    virtual int32_t GetMaxMakingCount(const QdInventory* pkInven, int32_t iBound, bool bUseOption) const = 0;

   protected:
    ~SData() = default;
  };

  struct SCookingNeedItem {
    int32_t iItemNo = 0;
    int32_t iCount = 0;
    bool bOption = false;
  };

  class SCookingData final : public SData {
   public:
    // The row's 25 fields: two unread, the money, four need pairs, the
    // optional pair, three results of (item, count, rate, optional rate).
    void SetTableData(const tagTblDefTable072& kRow);
    int32_t GetNeedMoney() const override;
    int32_t GetNeedItemNo(int32_t iIndex) const override;
    int32_t GetNeedItemCount(int32_t iIndex) const override;
    bool IsOptionItem(int32_t iIndex) const override;
    int32_t GetLackItemNo(const QdInventory* pkInven, int32_t iMakingCount, bool bUseOption) const override;
    void GetResultItems(CONT_RESULT& kList, bool bUseOption) const override;
    int32_t GetMaxMakingCount(const QdInventory* pkInven, int32_t iBound, bool bUseOption) const override;

   private:
    const SCookingNeedItem* Need(int32_t iIndex) const;

    // A copy: the table may be read again while the window is open.
    bool m_bHasRow = false;
    int32_t m_aiRow[25] = {};
    std::vector<SCookingNeedItem> m_kNeedItems;
  };

  class SMakingData final : public SData {
   public:
    explicit SMakingData(const SItemMakingInfo& kRecipe) : m_kRecipe(kRecipe) {}
    int32_t GetNeedMoney() const override { return m_kRecipe.Cost(); }
    int32_t GetNeedItemNo(int32_t iIndex) const override;
    int32_t GetNeedItemCount(int32_t iIndex) const override;
    bool IsOptionItem(int32_t) const override { return false; }
    int32_t GetLackItemNo(const QdInventory* pkInven, int32_t iMakingCount, bool bUseOption) const override;
    void GetResultItems(CONT_RESULT& kList, bool bUseOption) const override;
    int32_t GetMaxMakingCount(const QdInventory* pkInven, int32_t iBound, bool bUseOption) const override;

   private:
    SItemMakingInfo m_kRecipe;
  };

  QdItemCookingMgr() { Clear(); }
  virtual ~QdItemCookingMgr() = default;

  // The recipe item at the position taken; false while cooking runs or for
  // an item that is no recipe (warning 1611).
  bool SetSrcItemFromInv(const SItemPos& kPos);
  void Clear();

  int32_t GetNeedMoney() const;
  int32_t GetMaxMakingCount() const;
  int32_t GetLackItemNo() const;
  int32_t GetNowNeedItemCount(int32_t iIndex) const;
  // The count cycles within 1 and the smaller of 10 and what the bags allow.
  int32_t AddMakingCount(int32_t iDelta);
  // The need index is the build index of the control's grandparent.
  void SetUseOptionItem(XUI::CXUI_Wnd* pkWnd, bool bUse);
  // 1608 for too little money, 1609 for a short ingredient, else 0.
  int32_t CheckOK() const;
  bool SendReqItemCooking(bool bFinished) const;
  void RefreshResultList();
  void NextResultItem(uint32_t dwNow);

  void DisplaySrcIcon(XUI::CXUI_Wnd* pkWnd) const;
  void DisplayNeedItemIcon(int32_t iIndex, XUI::CXUI_Wnd* pkWnd) const;
  void DisplayResultItemIcon(XUI::CXUI_Wnd* pkWnd);
  void CallConfirmMessageBox() const;

  bool NowCooking() const { return m_bNowCooking; }
  void SetNowCooking(bool bNow) { m_bNowCooking = bNow; }
  int32_t GetMakingCount() const { return m_iMakingCount; }
  int32_t GetRecipeType() const { return m_iRecipeType; }
  bool UseOptionItem() const { return m_bUseOptionItem; }
  const CONT_RESULT& GetResultList() const { return m_kResultList; }
  int32_t GetResultIndex() const { return m_iResultIndex; }

  // The tick the result cycle counts in.
  static uint32_t NowMs();

 private:
  // A table amount times the making count, held within 32 bits.
  static int32_t ScaledByCount(int32_t iValue, int32_t iCount);
  bool HasRecipe() const;
  bool TakeRecipe(int32_t iRecipeNo, int32_t iRecipeType);

  int32_t m_iRecipeNo = 0;
  int32_t m_iRecipeType = 0;
  bool m_bUseOptionItem = false;
  bool m_bNowCooking = false;
  int32_t m_iMakingCount = 1;
  int32_t m_iSrcItemCount = 1;
  Kt::GUID m_kSrcGuid;
  SItemPos m_kSrcItemPos;
  QdBase_Item m_kSrcItem{QdBase_Item::Cleared{}};
  CONT_RESULT m_kResultList;
  int32_t m_iResultIndex = 0;
  uint32_t m_dwResultTime = 0;
  std::shared_ptr<SData> m_spData;
};
