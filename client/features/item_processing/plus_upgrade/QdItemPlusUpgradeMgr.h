#pragma once
// The plus upgrade: the source item taken from the bags, its protection
// item (slot 1) and success-rate items (slot 2), the cost, the checks
// before the request, the request and its result, and the taking in again
// after the item changed. A program-wide object (Kt::TSingleton).
#include <cstdint>

#include "base/text/GUID.h"
#include "client/features/item_processing/plus_upgrade/SPlusNeedSlot.h"
#include "rules/items/PlusUpgradeRow.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

class CItemDef;
class SEnchantInfo;

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class QdItemPlusUpgradeMgr {
 public:
  static constexpr uint16_t kRequest = 13001;
  static constexpr int32_t kSourceKind = 110;
  static constexpr int32_t kInsureKind = 111;
  static constexpr int32_t kRateUpKind = 112;
  static constexpr int32_t kInsureUseType = 49;
  static constexpr int32_t kRateUpUseType = 50;
  static constexpr int kLines = 4;

  QdItemPlusUpgradeMgr() { Clear(false); }
  virtual ~QdItemPlusUpgradeMgr() = default;

  bool SetSrcItem(const SItemPos& kPos);
  // An item given to the window: 110 the source, 111 and 112 the slots.
  void OnDropItem(int32_t iKind, const SItemPos& kPos);
  bool SetMaterialPos(int32_t iKind, const SItemPos& kPos);
  void RegisterMaterial(int32_t iSlot, const SItemPos& kPos, bool bRefresh);
  // The slot is the material form's build index.
  void SetMaterialItem(XUI::CXUI_Wnd* pkForm);
  void SetProbabilityMinus();

  // The row of the source's next level; false without a source or row.
  bool FindUpgradeRow(SPlusUpgradeRow& kRow) const;
  static bool IsInPlusRange(uint32_t uPlusLevel, int32_t iItemNo);
  // Exact in 64 bits.
  int64_t GetUpgradeNeedMoney() const;
  // 0 when ready, else the text number of what is missing.
  int32_t CheckOK() const;
  bool IsUpgrading() const;
  bool IsSrcChanged() const { return m_kSrcItem.IsEmpty() || m_kSrcItem.Guid() != m_kSrcGuid; }
  int32_t GetFirstLackItemNo() const;
  // The confirmation's text number; 0 without a source.
  int32_t ConfirmTextNo() const;
  // The protection question when the bags hold no protection item, else
  // the confirmation at once.
  void CallCheckInsureItem();
  // False without an accepted source; a send the network refuses is still
  // true (the server's answer tells the outcome).
  bool SendRequest(bool bSend);
  void RecvPlusUpgradeResult(Kt::Stream& kPacket);
  void ReSetUpgradeData();
  void NotifyPlusStatGain();
  void Clear(bool bForgetNpc);

  void SetNpcGuid(const Kt::GUID& kGuid) { m_kNpcGuid = kGuid; }
  const QdBase_Item& GetSrcItem() const { return m_kSrcItem; }
  const QdBase_Item& GetResultItem() const { return m_kResultItem; }
  const SItemPos& GetSrcPos() const { return m_kSrcPos; }
  const SItemPos& GetInsurePos() const { return m_kInsurePos; }
  const SItemPos& GetRateUpPos() const { return m_kRateUpPos; }
  int16_t GetRateUpCount() const { return m_sRateUpCount; }
  int32_t GetRateUpItemNo() const { return m_iRateUpItemNo; }
  // Line 0 to 3; null for another.
  SPlusNeedSlot* NeedSlot(int iLine) { return iLine >= 0 && iLine < kLines ? &m_kNeedSlot[iLine] : nullptr; }
  void ClearSrc();
  void ClearResult() { m_kResultItem = QdBase_Item(QdBase_Item::Cleared{}); }

 private:
  void ToggleInsure(XUI::CXUI_Wnd& kForm);
  void ToggleRateUp(XUI::CXUI_Wnd& kForm);
  void LackMaterial() const;
  void RegisterFound(int32_t iSlot, int32_t iItemNo, XUI::CXUI_Wnd& kForm);
  void TakeInsureAgain(uint32_t uPlusLevel);
  void TakeRateUpAgain(int16_t sCount);
  void WarnPlusStatGain(const CItemDef& kDef, const SEnchantInfo& kEnchant) const;

  uint32_t m_iLastInsureItemNo = 0;
  Kt::GUID m_kSrcGuid;
  SItemPos m_kSrcPos;
  uint32_t m_iRateUpItemNo = 0;
  SItemPos m_kInsurePos;
  SItemPos m_kRateUpPos;
  int16_t m_sRateUpCount = 0;
  int32_t m_iLastResult = 0;
  QdBase_Item m_kSrcItem{QdBase_Item::Cleared{}};
  QdBase_Item m_kResultItem{QdBase_Item::Cleared{}};
  SPlusNeedSlot m_kNeedSlot[kLines];
  Kt::GUID m_kNpcGuid;
};
