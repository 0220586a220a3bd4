/*
 * Chooses which tooltip an item gets and opens it. Both entry functions stop first at the cursor
 * test, then sort the item by its definition: ability 5019 gives the kind, which leads to a form
 * of its own or to the companion text, while the job-skill and premium tests lead to a special
 * text. What is left goes to the general item text. Text tooltips are built in a local body and
 * title that OpenText hands on; the forms get the item and position directly.
 */
#include "client/features/tooltips/ItemToolTips.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ImageItemToolTip.h"
#include "client/features/tooltips/ItemToolTipCompare.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/JobSkillItemTexts.h"
#include "client/features/tooltips/MonsterCardToolTip.h"
#include "client/features/tooltips/PetItemToolTipText.h"
#include "client/features/tooltips/PremiumItemToolTipText.h"
#include "client/features/tooltips/SkillExtendToolTip.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/premium/PremiumServiceItem.h"
#include "rules/units/JobSkillRules.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

// No tooltip without the cursor window or while it carries an icon.
bool CursorAllowsToolTip() {
  const auto* cursor = dynamic_cast<XUI::CXUI_Cursor*>(XUI::CXUI_Manager::Instance().FindActive(L"Cursor"));
  if (cursor == nullptr) return false;
  const XUI::tagIconRecord& carried = cursor->CarriedIcon();
  // Both halves must be zero; a record with either one set counts as a carried icon.
  return carried.key == 0 && carried.group == 0;
}

constexpr int32_t kCardKind = 37;
constexpr int32_t kImageKind = 48;
constexpr int32_t kPetKind = 53;
constexpr int32_t kSkillExtendKind = 118;

// An item without a definition gets kind 0, which matches none of the kinds above, so it falls
// through to the text paths.
int32_t KindOf(const QdBase_Item& item) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
  return def != nullptr ? def->GetAbil(5019) : 0;
}

// Job-skill tools, materials and recipe books, and items that grant a
// premium service, have texts of their own; false, nothing written, for
// any other item.
bool MakeSpecialItemText(const QdBase_Item& item, const CItemDef& def, std::wstring& body, std::wstring& title,
                          const ToolTipSource& source, const IntKey& options) {
  // The first match wins, so an item with ability 12000 set is handled as a tool even if it is
  // also a material or a book. True says that a builder was chosen, not that it wrote anything:
  // the job-skill builders can return early with little or no text.
  if (def.GetAbil(12000) != 0) {
    MakeJobSkillToolToolTipText(item, body, title, source);
  } else if (JobSkill_IsMaterial(item.ItemNo())) {
    MakeJobSkillMaterialToolTipText(item, body, title, source, options);
  } else if (JobSkill_IsBookItem(item.ItemNo())) {
    MakeJobSkillBookToolTipText(item, body, title, source, options);
  } else if (IsPremiumServiceItem(item.ItemNo())) {
    MakePremiumServiceItemToolTipText(item, body, title, source);
  } else {
    return false;
  }
  return true;
}

// Cards, image items and skill-extension cards show forms of their own;
// false for other kinds.
bool OpenKindForm(const QdBase_Item& item, int32_t kind, const POINT2& position, const ToolTipSource& source,
                  const IntKey& options) {
  // Companions are not handled here because they get a text, not a form; callers test kPetKind
  // themselves.
  if (kind == kCardKind) {
    MakeMonsterCardToolTip(item, position, options);
  } else if (kind == kImageKind) {
    MakeImageItemToolTip(item, position, source, IntKey(0));
  } else if (kind == kSkillExtendKind) {
    MakeSkillExtendToolTip(item, position, options);
  } else {
    return false;
  }
  return true;
}

void OpenText(int32_t itemNo, const std::wstring& body, const POINT2& position, const char* formId,
              const std::wstring& title) {
  // The title pointer belongs to a temporary that lives until this call returns.
  CallToolTipText(itemNo, body, position, formId, 0, MB(title).c_str());
}

}  // namespace

// The kind is settled before the special texts, the reverse of CallItemToolTipByNo, so an item
// that fits both gets its form or companion text here. The prefix goes into the companion and
// general texts; forms and special texts open without it.
void CallItemToolTip(const QdBase_Item* item, const POINT2& position, const ToolTipSource& source,
                     const char* formId, const wchar_t* prefix, uint8_t setFlag, const IntKey& options,
                     uint8_t compare) {
  if (!CursorAllowsToolTip() || item == nullptr || item->IsEmpty()) return;
  const int32_t kind = KindOf(*item);
  if (OpenKindForm(*item, kind, position, source, options)) return;
  if (kind == kPetKind) {
    std::wstring body = prefix != nullptr ? prefix : L"";
    std::wstring title;
    MakePetItemToolTipText(*item, body, title);
    OpenText(item->ItemNo(), body, position, formId, title);
    return;
  }
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item->ItemNo());
  std::wstring body;
  std::wstring title;
  // Without a definition this step is skipped and the general text is tried, which refuses such an
  // item, so nothing opens.
  if (def != nullptr && MakeSpecialItemText(*item, *def, body, title, source, options)) {
    OpenText(item->ItemNo(), body, position, formId, title);
    return;
  }
  OpenItemTextToolTip(*item, position, source, formId, prefix, setFlag, options);
  if (compare == 0) return;
  body.clear();
  MakeItemExtendText(*item, body, source, title, false, setFlag, options);
}

bool OpenItemTextToolTip(const QdBase_Item& item, const POINT2& position, const ToolTipSource& source,
                         const char* formId, const wchar_t* prefix, uint8_t setFlag, const IntKey& options) {
  std::wstring body;
  std::wstring title;
  // Filling the body before the text is made puts the prefix in front. A refusal returns before
  // OpenText, so a prefix is not shown alone.
  if (prefix != nullptr) body = prefix;
  if (!MakeItemToolTipText(item, body, source, title, false, setFlag, options)) return false;
  OpenText(item.ItemNo(), body, position, formId, title);
  return true;
}

void CallItemToolTipByNo(int32_t itemNo, const POINT2& position, bool createFlag, bool hideGrade, uint8_t setFlag,
                         int32_t timeUnit, int32_t timePeriod) {
  if (!CursorAllowsToolTip()) return;
  QdBase_Item item;
  // A result other than 0 means that no item could be made, and no tooltip opens.
  if (CreateSItem(itemNo, 1, 0, item, createFlag) != 0) return;
  // Unit 0 is a valid unit: unit 0 with period 7 sets a limit, while unit -1 or period 0 sets
  // none.
  if (timeUnit >= 0 && timePeriod != 0) {
    item.SetUseTime(static_cast<uint32_t>(timeUnit), static_cast<uint32_t>(timePeriod));
  }
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) return;
  // The count is 16 bits wide, so the maximum is clamped before the cast: 70000 becomes 65535,
  // where a bare cast would wrap to 4464, and a negative maximum becomes 0.
  if (item.Count() == 0) item.SetCount(static_cast<uint16_t>(std::clamp(def->GetMaxAmount(), 0, UINT16_MAX)));
  std::wstring body;
  std::wstring title;
  if (MakeSpecialItemText(item, *def, body, title, EmptyToolTipSource(), IntKey(0))) {
    OpenText(itemNo, body, position, nullptr, title);
    return;
  }
  if (OpenKindForm(item, def->GetAbil(5019), position, EmptyToolTipSource(), IntKey(0))) return;
  if (def->GetAbil(5019) == kPetKind) {
    MakePetItemToolTipText(item, body, title);
  } else {
    MakeItemToolTipText(item, body, EmptyToolTipSource(), title, hideGrade, setFlag, IntKey(0));
  }
  OpenText(itemNo, body, position, nullptr, title);
}
