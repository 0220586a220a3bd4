#pragma once
// The common-type mixer: one window for the mix types that differ only in
// texts (1 monster card, 2 composite); a program-wide object
// (Kt::TSingleton).
#include "client/features/item_mixing/QdItemMixBase.h"
#include "client/features/item_mixing/SCommonMixTypeInfo.h"

class QdCommonTypeMixer : public QdItemMixBase {
 public:
  void SendMixRequest() override;
  // Bit 0x80 is type 1, else bit 0x100 type 2; any other kind is refused.
  bool CheckMixKind(int32_t iKindBits) override;
  // The source from a bag position, with every material refreshed.
  bool SetSourceByPos(const SItemPos& kPos);
  bool SetRecipePos(const SItemPos& kPos) override { return SetSourceByPos(kPos); }
  // The texts of the type taken; false when the table has no row for it.
  bool GetKindInfo(SCommonMixTypeInfo& kOut) const { return FindCommonMixTypeInfo(m_iMixType, kOut); }

  // The type of the recipe taken: 0 none, 1 monster card, 2 composite.
  int32_t CommonMixType() const { return m_iMixType; }

 private:
  int32_t m_iMixType = 0;
};
