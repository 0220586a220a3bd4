/*
 * Appends an item's name in square brackets to the focused edit box and lays a coloured block over
 * it that holds the item's position. Whatever can refuse the link is tested before the edit is
 * changed, so a refusal leaves its text as it was.
 */
#include "client/uiscript/icon/UIItemLink.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/uiscript/GradeColorTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/icon/UIIconLayers.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemRarity.h"
#include "rules/items/QdBase_Item.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint32_t kSealedGradeColor = 0xFFEDCA88;
constexpr int32_t kSealedGrade = -2;

int32_t RarityGrade(const QdBase_Item& item) {
  const CONT_DEF_ITEM_RARITY_GRADE* grades =
      Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GetTables().pkRarityGrade;
  // Without a grade table a default-constructed one stands in for it.
  return GetItemRarityGrade(grades != nullptr ? *grades : CONT_DEF_ITEM_RARITY_GRADE(), item);
}

// The grade's colour; a colour text that holds no hexadecimal number gives 0.
uint32_t LinkColor(const QdBase_Item& item, const CItemDef& def) {
  const int32_t grade = RarityGrade(item);
  // The sealed grade has its fixed colour and skips the lookup by grade.
  if (grade == kSealedGrade) return kSealedGradeColor;
  std::wstring tag;
  return AppendGradeColor(grade, def.IsType(32), tag);
}

}  // namespace

void InsertItemLink(const QdBase_Item& item, const SItemPos& position) {
  auto* edit = dynamic_cast<XUI::CXUI_Edit*>(XUI::CXUI_Manager::Instance().FocusedEdit());
  const CItemDef* def = UIIconLayers::ItemDefinition(item.ItemNo());
  if (edit == nullptr || def == nullptr) return;
  std::wstring name;
  if (!UIScriptServices().MakeItemName(item.ItemNo(), item.EnchantInfo(), name)) return;
  const std::wstring link = L"[" + name + L"]";
  // With 15 characters present, a link of 5 fits a limit of 20 but not one of 19.
  const std::wstring current = edit->EditText();
  // A negative limit leaves no room.
  if (edit->Limit() < 0 || static_cast<size_t>(edit->Limit()) < current.size() + link.size()) return;
  const uint32_t color = LinkColor(item, *def);
  edit->SetEditText(current + link, true);
  // The block starts at the old text's length, where the opening bracket now stands.
  edit->AddTextBlock(static_cast<uint32_t>(current.size()), link, sizeof position, &position, color);
}
