/*
 * Recognises experience cards by an ability of their item definition, and passes the drawing of
 * icon marks on to the enhancement windows' service.
 */
#include "client/features/trade/ExperienceCard.h"

#include "client/features/trade/ItemDefOf.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"

namespace {

constexpr uint16_t kAbilCustomType = 5019;
constexpr int32_t kExperienceCardType = 59;

}  // namespace

bool IsExperienceCard(const QdBase_Item& kItem) {
  // An item number without a definition counts as no card.
  const CItemDef* pkDef = ItemDefOf(kItem.ItemNo());
  return pkDef != nullptr && pkDef->GetAbil(kAbilCustomType) == kExperienceCardType;
}

void DrawIconExtraMarks(XUI::CXUI_Wnd& kIcon, const QdBase_Item& kItem) {
  // Without a registered service nothing is drawn. The item is not tested for being a card first.
  if (IUIEnhanceItemPort* pkMarks = FeaturePorts().enhanceItems) pkMarks->UpdateExpCardIconForm(kIcon, kItem, false, false);
}
