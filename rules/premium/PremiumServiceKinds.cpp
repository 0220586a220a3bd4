/*
 * Turns a type id into a fresh, empty benefit object held by a shared pointer. An id without a
 * case gives null, so a caller checks the result before filling it, as MakeKind does. Type, Param
 * and the values are set by that caller.
 */
#include "rules/premium/PremiumServiceKinds.h"

// Kinds made from one template are still distinct classes, since the id is a template argument.
// QdPremiumService relies on this: its dynamic_cast tells one rate kind from another. Two kinds
// with the same id would be duplicate cases and not compile.
SPremiumServiceTypePtr CreatePremiumServiceType(int32_t typeId) {
  switch (typeId) {
    case S_PST_AddExperience::kTypeId: return std::make_shared<S_PST_AddExperience>();
    case S_PST_AddEnchant::kTypeId: return std::make_shared<S_PST_AddEnchant>();
    case S_PST_SoulCraft::kTypeId: return std::make_shared<S_PST_SoulCraft>();
    case S_PST_TranstowerDiscount::kTypeId: return std::make_shared<S_PST_TranstowerDiscount>();
    case S_PST_StoreSellPremium::kTypeId: return std::make_shared<S_PST_StoreSellPremium>();
    case S_PST_ShareRentalSafeExpand::kTypeId: return std::make_shared<S_PST_ShareRentalSafeExpand>();
    case S_PST_QuestOnceMore::kTypeId: return std::make_shared<S_PST_QuestOnceMore>();
    case S_PST_JS1_MaxExhaustion::kTypeId: return std::make_shared<S_PST_JS1_MaxExhaustion>();
    case S_PST_JS1_RecoveryExhaustion::kTypeId: return std::make_shared<S_PST_JS1_RecoveryExhaustion>();
    case S_PST_JS1_AddExpertness::kTypeId: return std::make_shared<S_PST_JS1_AddExpertness>();
    case S_PST_JS2_MaxBless::kTypeId: return std::make_shared<S_PST_JS2_MaxBless>();
    case S_PST_SoulRefund::kTypeId: return std::make_shared<S_PST_SoulRefund>();
    case S_PST_OpenmarketState::kTypeId: return std::make_shared<S_PST_OpenmarketState>();
    case S_PST_ApplyEffect::kTypeId: return std::make_shared<S_PST_ApplyEffect>();
    case S_PST_GiftItem::kTypeId: return std::make_shared<S_PST_GiftItem>();
    case S_PST_QuestRemoteAccept::kTypeId: return std::make_shared<S_PST_QuestRemoteAccept>();
    case S_PST_VIP_ChatDisplay::kTypeId: return std::make_shared<S_PST_VIP_ChatDisplay>();
    default: return nullptr;
  }
}
