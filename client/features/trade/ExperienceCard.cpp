#include "client/features/trade/ExperienceCard.h"

#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/WindowChildren.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr uint16_t kAbilCustomType = 5019;
constexpr int32_t kExperienceCardType = 59;

}  // namespace

bool IsExperienceCard(const QdBase_Item& kItem) {
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  return pkDef != nullptr && pkDef->GetAbil(kAbilCustomType) == kExperienceCardType;
}

void ShowExperienceCardMark(XUI::CXUI_Wnd* pkParent, const QdBase_Item& kItem) {
  ShowChild(pkParent, L"FRM_EXPCARD", IsExperienceCard(kItem));
}
