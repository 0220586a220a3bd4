/*
 * Fills the form of a skill-extension card: one running text, with a row of icon slots laid over a
 * gap in it. The text is built from top to bottom, and AppendSkillList measures it just before the
 * first skill to learn where the slots begin. Price, notices and stack line follow, then the slots
 * are placed and the window is sized to the finished text. Text added above the skill list must go
 * in before that measurement, or the slots sit too high.
 */
#include "client/features/tooltips/SkillExtendToolTip.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "client/features/tooltips/ItemNameTexts.h"
#include "client/features/tooltips/ItemTextTails.h"
#include "client/features/tooltips/OptionTexts.h"
#include "client/features/tooltips/ToolTipImages.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/ui/Qd2DString.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kTreeLessMaxLevel = 5;
// Added to the card's grade for the level shown: grade 2 reads as 7.
constexpr int32_t kExtendedLevels = 5;
// Taken off the window's width when text is measured and added to its height at the end, so both
// must use the same value.
constexpr int32_t kFrame = 24;

// One extended skill, shown in a slot below the text.
struct ExtendedSkill {
  int32_t skillNo = 0;
  int32_t iconNo = 0;
  std::wstring line;
};

// Measuring has a side effect: the text is set on the window first, since the size is computed
// from the window's own styled text. The last text measured is the one that stays there.
int32_t TextHeight(XUI::CXUI_Wnd& window, const std::wstring& text) {
  window.VSetText(text);
  return Qd2DString::CalcTextSize(window.StyleText(), window.Width() - kFrame, true).y;
}

// The skill as the skill tree knows it (with its node's highest level),
// else its definition with five levels.
const CSkillDef* FindExtendedSkill(int32_t skillNo, int32_t& maxLevel) {
  // The tree is searched by the key number of the skill, so other levels of a skill lead to the
  // same node.
  const QdSkillTree::stTreeNode* node = g_kSkillTree.GetNode(g_kSkillTree.GetKeySkillNo(skillNo));
  if (node != nullptr && node->m_pkSkillDef != nullptr) {
    maxLevel = node->m_iMaxLevel;
    return node->m_pkSkillDef;
  }
  maxLevel = kTreeLessMaxLevel;
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

std::wstring SkillLine(const CSkillDef& skill, int32_t maxLevel, int32_t grade) {
  std::wstring classes;
  AppendFirstClassName(skill, classes);
  const wchar_t* name = nullptr;
  std::wstring line = TTW(790461);
  ReplaceAll(line, L"#CLASS#", Kt::vstring(classes));
  // A skill without a name leaves its place in the line empty rather than showing the placeholder.
  ReplaceAll(line, L"#SKILL#", Kt::vstring(GetDefString(skill.GetNameNo(), name) ? std::wstring(name) : L""));
  ReplaceAll(line, L"#MAX_LEVEL#", Kt::vstring(maxLevel));
  ReplaceAll(line, L"#EXTEND_LEVEL#", Kt::vstring(grade + kExtendedLevels));
  return line;
}

// The skills of the card's list, each leaving room in the body for its
// slot; slotsTop is where the slots start below the text.
std::vector<ExtendedSkill> AppendSkillList(XUI::CXUI_Wnd& window, int32_t listNo, int32_t grade, std::wstring& body,
                                           int32_t& slotsTop) {
  std::vector<ExtendedSkill> skills;
  const auto& lists = Kt::TSingleton<CTableDataManager>::Instance().Table<177>();
  const auto list = lists.find(listNo);
  if (list == lists.end()) return skills;
  for (const int32_t skillNo : list->second.elems) {
    int32_t maxLevel = 0;
    const CSkillDef* skill = FindExtendedSkill(skillNo, maxLevel);
    // An unknown skill is passed over before anything is written, so it leaves neither a gap in
    // the text nor an empty slot.
    if (skill == nullptr) continue;
    // The heading waits for the first skill that exists; a list without any adds no text and
    // leaves slotsTop alone.
    if (skills.empty()) {
      body += L"\n" + TTW(40068);
      if (grade != 0) {
        std::wstring level = TTW(790463);
        ReplaceAll(level, L"#LEVEL#", Kt::vstring(grade + kExtendedLevels));
        body += level;
      }
      // Measured after the heading and before the first skill's room, which makes this the height
      // at which the first slot belongs.
      slotsTop = TextHeight(window, body);
    }
    skills.push_back({skill->No(), skill->GetResNo(), SkillLine(*skill, maxLevel, grade)});
    body += TTW(790462);
  }
  if (!skills.empty()) body += TTW(40021);
  return skills;
}

void SetSlotIcon(XUI::CXUI_Wnd& slot, const ExtendedSkill& skill) {
  auto* icon = dynamic_cast<XUI::CXUI_Icon*>(slot.GetControl(L"ICN_SLOT"));
  // Also reached when a control of that name exists but is not an icon.
  if (icon == nullptr) return;
  // A copy of the icon's record is changed and set back, which keeps its other fields.
  auto record = icon->IconInfo();
  record.key = static_cast<uint32_t>(skill.skillNo);
  record.icon = static_cast<uint32_t>(skill.iconNo);
  icon->SetIconInfo(record);
}

// Fills a slot per skill while the builder has slots, hides the rest and
// sets the slots' frame below the text.
void FillSlots(XUI::CXUI_Wnd& window, const std::vector<ExtendedSkill>& skills, int32_t slotsTop) {
  XUI::CXUI_Wnd* slots = window.GetControl(L"FRM_SLOT_POS");
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(slots != nullptr ? slots->GetControl(L"BLD_SLOT") : nullptr);
  if (builder == nullptr) return;
  int32_t height = 0;
  // The builder's copy count is the limit: with 4 copies and 6 skills, the last 2 get no slot.
  for (int32_t index = 0; index < builder->CopyCount(); ++index) {
    XUI::CXUI_Wnd* slot = slots->GetControl(L"FRM_SLOT" + std::to_wstring(index));
    if (slot == nullptr) continue;
    const bool shown = static_cast<size_t>(index) < skills.size();
    // Unused slots are hidden explicitly, so one shown for an earlier card does not remain.
    slot->VVisible(shown);
    if (!shown) continue;
    SetSlotIcon(*slot, skills[static_cast<size_t>(index)]);
    if (XUI::CXUI_Wnd* text = slot->GetControl(L"FRM_TEXT")) text->VSetText(skills[static_cast<size_t>(index)].line);
    // Only shown slots add to the frame's height: three with a gap of 30 make 90.
    height += builder->GapY();
  }
  slots->VSetLocation(slots->Location().x, slotsTop + 12, true);
  slots->SetSize(slots->Width(), height, true);
}

}  // namespace

void MakeSkillExtendToolTip(const QdBase_Item& item, const POINT2& position, const IntKey& options) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"ToolTipSkillExtend", false, L"");
  const CItemDef* def = FindItemDef(item.ItemNo());
  if (window == nullptr || def == nullptr) return;
  // The grade also serves as an offset into the text numbers: grade 2 takes 790447 for the colour
  // and 790436 for the label.
  const int32_t grade = def->GetAbil(5023);
  std::wstring body = TTW(790433);
  ReplaceAll(body, L"#COLOR#", Kt::vstring(TTW(790445 + grade)));
  if (def->GetAbil(7) > 0) body += L" \n\n\n";  // room for the picture
  std::wstring name;
  MakeItemName(item.ItemNo(), item.EnchantInfo(), name);
  body += L"[" + TTW(790434 + grade) + L"]" + name + TTW(40011) + L"\n";
  AppendLimitFlagsText(body, def);
  AppendItemDescription(*def, false, body);
  int32_t slotsTop = 0;
  std::vector<ExtendedSkill> skills;
  // A grade of -2 leaves the skill list out; the empty list then makes FillSlots hide every slot
  // it finds.
  if (Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().GradeOf(item) != -2) {
    skills = AppendSkillList(*window, def->GetAbil(5020), grade, body, slotsTop);
  }
  AppendItemPriceText(item, *def, EmptyToolTipSource(), StockGoodsPrice::kMoney, body);
  AppendConsumableNotice(*def, options, body);
  AppendStackLine(*def, options, body);
  FillSlots(*window, skills, slotsTop);
  // Measured again because the price, the notices and the stack line came after the measurement
  // for the slots.
  const int32_t height = TextHeight(*window, body);
  window->SetSize(window->Width(), height + kFrame, true);
  OpenPicturedToolTip(L"ToolTipSkillExtend", def->GetAbil(7), body, position);
}
