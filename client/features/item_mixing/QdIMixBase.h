#pragma once
// What every mixer shares: its flags, the cost and result of the loaded
// recipe and its making number, and the virtual steps each kind fills.
#include <cstdint>

#include "rules/items/SItemPos.h"

struct SMixMakingDef;

class QdIMixBase {
 public:
  static constexpr uint16_t kMakingNoAbil = 5017;
  static constexpr uint16_t kMixKindAbil = 5018;

  virtual int32_t GetMixType() const { return 0; }
  virtual void SendMixRequest() = 0;
  virtual void Clear();
  virtual ~QdIMixBase() = default;
  virtual bool SetRecipe(int32_t iRecipeNo) = 0;
  virtual bool CheckMixKind(int32_t iKindBits) = 0;

  bool IsLackMaterial() const { return m_bLackMaterial; }
  void SetLackMaterial(bool bLack) { m_bLackMaterial = bLack; }
  bool IsMixing() const { return m_bMixing; }
  void SetMixing(bool bMixing) { m_bMixing = bMixing; }
  int32_t GetCost() const { return m_iCost; }
  int32_t GetResultItemNo() const { return m_iResultItemNo; }
  int32_t GetMakingNo() const { return m_iMakingNo; }

 protected:
  // The recipe item's making number and definition, its kind accepted; the
  // result number becomes the last result entry with an item and an amount.
  // False without the player's inventory, for a making number 0, a refused
  // kind or an unknown definition.
  bool ReadRecipeDef(int32_t iRecipeNo, int32_t& iMakingNo, SMixMakingDef& kDef);
  // The cost and making number of a recipe taken.
  void TakeRecipeDef(int32_t iMakingNo, const SMixMakingDef& kDef);
  // Sends the item-making request with the mixers' fields.
  void SendRequest(int32_t iCount, const SItemPos& kRateUp, const SItemPos& kInsurance) const;

  bool m_bLackMaterial = false;
  bool m_bMixing = false;
  int32_t m_iCost = 0;
  int32_t m_iResultItemNo = 0;
  int32_t m_iMakingNo = 0;
};
