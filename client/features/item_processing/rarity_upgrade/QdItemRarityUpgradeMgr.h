#pragma once
// The rarity upgrade: the target taken from the bags, its material lines,
// the grade material and insurance slots, the cost, the spin before the
// request, the request and its result, and the taking in again after the
// item changed. Element 7 is the mode for items of grade -1. A
// program-wide object (Kt::TSingleton).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/item_processing/rarity_upgrade/SRarityNeedSlot.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class CItemDef;

class QdItemRarityUpgradeMgr {
 public:
  static constexpr uint16_t kRequest = 12999;
  static constexpr int32_t kTargetKind = 115;
  static constexpr int32_t kInsureKind = 116;
  static constexpr int32_t kGradeKind = 117;
  static constexpr int32_t kMainMaterialNo = 79000030;
  static constexpr int32_t kMode7 = 7;
  static constexpr int kLines = 4;
  // Seconds of the spin before the request, and of the result on show.
  static constexpr float kSpinSeconds = 0.667f;
  static constexpr float kResultSeconds = 0.53f;

  QdItemRarityUpgradeMgr();
  virtual ~QdItemRarityUpgradeMgr() = default;

  bool SetSrcItem(const SItemPos& kPos);
  void OnDropItem(int32_t iKind, const SItemPos& kPos);
  void SetMaterialPos(int32_t iKind, const SItemPos& kPos);
  void RegisterMaterial(int32_t iLine, const SItemPos& kPos, bool bRefresh);
  // Line 1 (grade material) or 3 (insurance); the call toggles.
  void SetMaterialItem(XUI::CXUI_Wnd* pkWnd, int32_t iLine);
  int64_t GetUpgradeNeedMoney() const;
  // The spin starts whatever the checks answer; the answer is theirs.
  bool StartSpin();
  bool SendRequest(bool bSend);
  // The spin's end sends the request; false while it still turns.
  bool TickSpin();
  // The result on show ends after its time.
  // The result code goes to none once a result has been on show 0.53 s;
  // false when nothing is to be drawn.
  bool UpdateResult();
  // Stores the code; success shows the success scene, codes 8 and 9 the
  // failure scene, other codes none.
  void SetResultEffect(int32_t iCode);
  void RecvRarityUpgradeResult(Kt::Stream& kPacket);
  void RestoreAfterItemChange();
  void NotifyChangedOption();
  void Clear(bool bForgetNpc);
  // The confirmation's text number; 0 (with the warning) when there is none.
  int32_t ConfirmTextNo();
  void MakeExplaneText();

  bool IsElementFree() const { return m_iAttachElement == 0 || m_iAttachElement == kMode7; }
  bool IsMode7() const { return m_iAttachElement == kMode7; }
  bool IsSrcChanged() const { return m_kTargetItem.IsEmpty() || m_kTargetItem.Guid() != m_kTargetGuid; }
  int32_t GetFirstLackItemNo() const;
  bool InProgress() const { return m_bInProgress; }
  int32_t ResultCode() const { return m_iResultCode; }
  void SetAttachElement(int32_t iElement) { m_iAttachElement = iElement; }
  void SetNpcGuid(const Kt::GUID& kGuid) { m_kNpcGuid = kGuid; }
  const QdBase_Item& GetTargetItem() const { return m_kTargetItem; }
  const QdBase_Item& GetShownItem() const { return m_kShownItem; }
  const SItemPos& GetTargetPos() const { return m_kTargetPos; }
  const SItemPos& GetInsurePos() const { return m_kInsurePos; }
  const SItemPos& GetGradePos() const { return m_kGradePos; }
  const std::wstring& GetExplaneText() const { return m_kExplaneText; }
  SRarityNeedSlot* NeedSlot(int iLine) { return iLine >= 0 && iLine < kLines ? &m_kNeedSlot[iLine] : nullptr; }
  void ClearTarget();
  void ClearShown() { m_kShownItem = QdBase_Item(QdBase_Item::Cleared{}); }

 private:
  // 0 when taken, else the refusal's text number (-1: refused unsaid).
  int32_t TakeTarget(const SItemPos& kPos);
  bool FillNeedSlot(int iLine);
  // The texts of what option line iLine of the shown item gives, under its
  // amplify key; empty when it gives nothing with a name.
  std::wstring GainedOptionText(const CItemDef& kDef, int32_t iLine) const;
  void ToggleInsure(XUI::CXUI_Wnd& kWnd);
  void RegisterFirst(int32_t iLine, int32_t iItemNo, XUI::CXUI_Wnd& kWnd);
  void TakeInsureAgain(const SItemPos& kKept);
  void TakeGradeAgain();

  bool m_bInProgress = false;
  float m_fStartTime = 0.0f;
  int32_t m_iAttachElement = 0;
  Kt::GUID m_kNpcGuid;
  uint32_t m_iInsureItemNo = 0;
  Kt::GUID m_kTargetGuid;
  SItemPos m_kTargetPos;
  SItemPos m_kInsurePos;
  SItemPos m_kGradePos;
  QdBase_Item m_kShownItem{QdBase_Item::Cleared{}};
  QdBase_Item m_kPreviousItem{QdBase_Item::Cleared{}};
  QdBase_Item m_kTargetItem{QdBase_Item::Cleared{}};
  int32_t m_iResultCode = -1;
  SRarityNeedSlot m_kNeedSlot[kLines];
  std::wstring m_kExplaneText;
};
