#pragma once
// The rarity amplify: one equipment item raised one amplify level. The
// item taken from the bags, its row's stones, material, insurance and
// money checked, the spin before the request, the result, and the grown
// option lines announced. A program-wide object (Kt::TSingleton).
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SAmplifyRow.h"
#include "rules/items/SItemPos.h"

class CItemDef;

namespace Kt {
class Stream;
}

class QdItemRarityAmplifyMgr {
 public:
  static constexpr uint16_t kRequest = 17767;
  static constexpr int32_t kDropKind = 171;
  static constexpr int32_t kStoneNo = 79000030;
  static constexpr int32_t kNoResult = static_cast<int32_t>(0x80004005);
  // Seconds of the spin before the request, and of the result on show.
  static constexpr float kSpinSeconds = 0.667f;
  static constexpr float kResultSeconds = 0.53f;

  QdItemRarityAmplifyMgr();
  virtual ~QdItemRarityAmplifyMgr() = default;

  bool SetSrcItem(const SItemPos& kPos);
  void OnDropItem(int32_t iKind, const SItemPos& kPos);
  // The row of the next amplify level of the window's item.
  const SAmplifyRow* FindAmplifyRow() const;
  int32_t GetStoneCount() const;
  int32_t GetNeedStoneCount() const;
  // Keep the row's material and insurance numbers (and the insurance's
  // first bag position) as they answer the player's totals.
  int32_t GetMaterialCount();
  int32_t GetNeedMaterialCount() const;
  int32_t GetInsureCount();
  int64_t GetAmplifyNeedMoney() const;
  bool CheckAmplify();
  void StartAmplify();
  // True when nothing was in progress.
  bool CancelAmplify();
  void UseInsureItem(bool bOn);
  static bool HasAmplifiableOptions(const QdBase_Item& kItem, const CItemDef& kDef);
  // False while the window is closed or the item is unknown; else greyed
  // tells whether the item cannot be amplified.
  bool CanAmplifyItem(const QdBase_Item& kItem, bool& bGreyed) const;
  bool SendRequest();
  void RecvRarityAmplifyResult(Kt::Stream& kPacket);
  // The window's tick: the spin's end sends the request, a result on show
  // ends after its time; true while the effect is still to be drawn.
  bool Tick();
  void Clear();

  bool InProgress() const { return m_bInProgress; }
  bool IsUseInsure() const { return m_bUseInsure; }
  int32_t ResultCode() const { return m_iResultCode; }
  const QdBase_Item& GetSrcItem() const { return m_kSrcItem; }
  const SItemPos& GetSrcPos() const { return m_kSrcPos; }
  const SItemPos& GetInsurePos() const { return m_kInsurePos; }
  uint32_t GetMaterialItemNo() const { return m_iMaterialItemNo; }
  uint32_t GetInsureItemNo() const { return m_iInsureItemNo; }
  void ForgetSrcItem();

 private:
  // 0 when taken, -1 when passed without taking, else the refusal's text.
  int32_t TakeItem(const SItemPos& kPos, const QdBase_Item& kItem);
  void RecvSuccess(Kt::Stream& kPacket);
  void AnnounceGrowth(const QdBase_Item& kOld, const QdBase_Item& kNew);

  QdBase_Item m_kSrcItem{QdBase_Item::Cleared{}};
  SItemPos m_kSrcPos;
  uint32_t m_iInsureItemNo = 0;
  SItemPos m_kInsurePos;
  uint32_t m_iMaterialItemNo = 0;
  bool m_bUseInsure = false;
  bool m_bInProgress = false;
  float m_fStartTime = 0.0f;
  int32_t m_iResultCode = kNoResult;
};
