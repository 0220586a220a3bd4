#pragma once
// The equipment mix creator: a recipe of kind bit 0x40 with its materials,
// and two optional extra items sent by their positions: extra A (item kind
// 113, the insurance) and extra B (item kind 62, the rate-up). A
// program-wide object (Kt::TSingleton).
#include "client/features/item_mixing/QdItemMixBase.h"

class QdEqItemMixCreator : public QdItemMixBase {
 public:
  static constexpr int32_t kExtraAKind = 113;
  static constexpr int32_t kExtraBKind = 62;

  void SendMixRequest() override;
  // Both extras emptied, then the base's reset.
  void Reset();
  void Clear() override { Reset(); }
  bool CheckMixKind(int32_t iKindBits) override { return (iKindBits & 0x40) != 0; }
  // The source from a bag position; a refused one empties both extras, a
  // taken one refreshes the materials and looks for each empty extra.
  bool SetSourceByPos(const SItemPos& kPos);
  bool SetRecipePos(const SItemPos& kPos) override { return SetSourceByPos(kPos); }

  // With toggle and an item registered, the item is dropped (false). Else
  // the bags' items of the kind: none clears (false), one is taken, several
  // open the custom-item selector (true both).
  bool FindExtraA(bool bToggle) { return FindExtra(m_kExtraA, kExtraAKind, bToggle); }
  bool FindExtraB(bool bToggle) { return FindExtra(m_kExtraB, kExtraBKind, bToggle); }
  void SetExtraBByPos(const SItemPos& kPos);
  // The source again from the first stack of that item; false (reset) when
  // none is held.
  bool SetSourceByItemNo(int32_t iItemNo);

  SMixMaterial& ExtraA() { return m_kExtraA; }
  SMixMaterial& ExtraB() { return m_kExtraB; }

 private:
  static bool FindExtra(SMixMaterial& kExtra, int32_t iItemKind, bool bToggle);

  // Empty, each asking one when an item fills it.
  SMixMaterial m_kExtraA{0, SItemPos(), 0, 1};
  SMixMaterial m_kExtraB{0, SItemPos(), 0, 1};
};
