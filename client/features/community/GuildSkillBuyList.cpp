/*
 * Rebuilds the list of guild skills for sale on each update, and fills the result window for a
 * single icon. An update walks the guild skill table, drops what the player already has, and joins
 * each remaining row with its skill definition and name before FillItem writes it into a list
 * item. The skill number travels on the buy button as custom data, and an item shown as a result
 * travels on the icon as a written packet.
 */
#include "client/features/community/GuildSkillBuyList.h"

#include <cstring>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/community/MakeMoneyTexts.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t SKILL_ICON_GROUP = 102;
constexpr int32_t LEVEL_WORD_TEXT = 224;
constexpr uint16_t NAME_ALONE_ABIL = 3124;
constexpr uint16_t SKILL_BUY_LEVEL_ABIL = 1;
// Indexed by the position of the texts from MakeMoneyTexts, so the order must match and there must
// not be more than three.
constexpr const wchar_t* PRICE_CELLS[] = {L"FRM_GOLD", L"FRM_SILVER", L"FRM_BRONZE"};

// The fields start at bytes 0, 2 and 6 and take 2, 4 and 8 bytes. They are copied one by one
// because SRow may have padding between its members, so a single copy would not line up.
GuildSkillBuyList::SRow ReadRow(const tagTblDefTable085& stored) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&stored);
  GuildSkillBuyList::SRow row;
  std::memcpy(&row.level, bytes, sizeof(row.level));
  std::memcpy(&row.skillNo, bytes + 2, sizeof(row.skillNo));
  std::memcpy(&row.price, bytes + 6, sizeof(row.price));
  return row;
}

bool IsLearned(const QdMySkill& learned, int32_t skillNo) {
  // A higher number in the same family counts as the higher skill: with 1003 learned, a row for
  // 1001 is taken as learned too, while 1004 stays on the list.
  return learned.IsExist(skillNo, false) || learned.GetLearnedSkillInFamily(skillNo, false) > skillNo;
}

std::wstring SkillName(const CSkillDef& def, const wchar_t* name) {
  if (def.GetAbil(NAME_ALONE_ABIL) > 0) return name;
  return std::wstring(name) + L" " + TTW(LEVEL_WORD_TEXT) + L" " + std::to_wstring(def.GetAbil(SKILL_BUY_LEVEL_ABIL));
}

void FillItem(XUI::CXUI_Wnd& item, const GuildSkillBuyList::SRow& row, const CSkillDef& def, const wchar_t* name,
              bool canBuy) {
  if (XUI::CXUI_Wnd* nameCell = item.GetControl(L"FRM_NAME")) nameCell->VSetText(SkillName(def, name));
  std::vector<std::wstring> price;
  if (MakeMoneyTexts(row.price, price)) {
    for (size_t i = 0; i < price.size(); ++i) {
      if (XUI::CXUI_Wnd* cell = item.GetControl(PRICE_CELLS[i])) cell->VSetText(price[i]);
    }
  }
  if (auto* icon = dynamic_cast<XUI::CXUI_Icon*>(item.GetControl(L"ICON_SKILL"))) {
    XUI::tagIconRecord record;
    record.group = SKILL_ICON_GROUP;
    record.key = static_cast<uint32_t>(row.skillNo);
    record.icon = def.GetResNo();
    icon->SetIconInfo(record);
    icon->SetGrayScale(!canBuy);
  }
  if (auto* buy = dynamic_cast<XUI::CXUI_Button*>(item.GetControl(L"BTN_BUY"))) {
    buy->SetCustomData(&row.skillNo, sizeof(row.skillNo));
    buy->VVisible(canBuy);
  }
}

}  // namespace

void GuildSkillBuyList::UpdateGuildSkillBuyUI(XUI::CXUI_Wnd* window) {
  auto* player = dynamic_cast<QdControlUnit*>(IPilotRegistry::CurrentPlayerUnit());
  auto* list = window != nullptr ? dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LIST_GUILD_SKILL")) : nullptr;
  if (player == nullptr || list == nullptr) return;
  // Emptied first, since the rows are added anew on every update and would otherwise pile up.
  list->ClearList();
  list->SetScrollValue(0);
  const QdMySkill& learned = player->GetMySkill();
  const CSkillDefMgr& skills = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  const uint16_t guildLevel = QdClientGuildMgr::Instance().GetGuildLevel();
  for (const auto& [key, stored] : Kt::TSingleton<CTableDataManager>::Instance().GetGuildSkillDefs()) {
    const SRow row = ReadRow(stored);
    if (IsLearned(learned, row.skillNo)) continue;
    const CSkillDef* def = skills.GetDef(row.skillNo);
    const wchar_t* name = nullptr;
    // Rows without a definition or a name are left out, so the empty notice can appear even though
    // the table has unlearned rows.
    if (def == nullptr || !GetDefString(def->GetNameNo(), name) || name == nullptr) continue;
    XUI::tagListItem* item = list->AddItem(name, 0);
    if (item == nullptr || item->pWnd == nullptr) continue;
    FillItem(*item->pWnd, row, *def, name, guildLevel >= row.level);
  }
  // The window cannot be null here, as the list was found in it.
  if (XUI::CXUI_Wnd* empty = window->GetControl(L"SFRM_NULL")) empty->VVisible(list->VIsEmpty());
}

void GuildSkillBuyList::ShowSingleIconResult(const XUI::tagIconRecord& icon, const std::wstring& title,
                                             const std::wstring& subtitle, bool grayed, const QdBase_Item* item) {
  XUI::CXUI_Manager* manager = XUI::Globals().manager;
  XUI::CXUI_Wnd* window = manager != nullptr ? manager->Activate(L"FRM_SINGLE_ICON_RESULT", false, std::wstring()) : nullptr;
  if (window == nullptr) return;
  if (XUI::CXUI_Wnd* text = window->GetControl(L"TEXT_TITLE")) text->VSetText(title);
  if (XUI::CXUI_Wnd* text = window->GetControl(L"TEXT_TITLE2")) text->VSetText(subtitle);
  auto* result = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICON_RESULT"));
  if (result == nullptr) return;
  result->SetIconInfo(icon);
  result->SetGrayScale(grayed);
  if (item == nullptr) return;
  // The icon is given the item's written form, not a pointer, so the item is needed only during
  // this call.
  Kt::Stream written;
  item->WriteToPacket(written);
  result->SetCustomDataAsPacket(written);
}
