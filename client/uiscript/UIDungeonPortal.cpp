/*
 * Builds the entry window of a dungeon portal from the conditions the portal reports for an actor.
 * World_Dungeon_Portal fetches the conditions first, opens the window only if they are available,
 * and then fills its lines, monster icons and description. The lines are made from text templates
 * whose #...# keys are replaced by values, with one colour text for a condition met and another
 * for one not met. The OK button is left holding the portal's ID.
 */
#include "client/uiscript/UIDungeonPortal.h"

#include <memory>
#include <vector>

#include "base/text/vstring.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/ui/Qd2DString.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIDungeonGlobals.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// Both results are texts from the string table, put in place of a template's #COLOR# key.
std::wstring MetColour(bool met) { return TTW(met ? 401259 : 401260); }

void Replace(std::wstring& text, const wchar_t* key, const std::wstring& value) {
  ReplaceAll(text, key, Kt::vstring(value));
}

// Entries joined by a space and the joining text, groups by a space and
// the group text; the first entry of all takes the first template.
template <typename Entry, typename Make>
std::wstring JoinGroups(const std::vector<std::vector<Entry>>& groups, int32_t entryJoin, int32_t groupJoin,
                        Make make) {
  // Groups {A, B} and {C} give A, a space, the entry text, B, a space, the group text, C.
  std::wstring text;
  bool first = true;
  bool groupStarted = false;
  for (const std::vector<Entry>& group : groups) {
    std::wstring part;
    for (const Entry& entry : group) {
      std::wstring one;
      // An entry that make refuses leaves no joining text behind and does not use up the first
      // template; the next accepted entry takes it.
      if (!make(entry, first, one)) continue;
      if (!part.empty()) part += L" " + TTW(entryJoin);
      part += one;
      first = false;
    }
    // A group with nothing to show is passed over, so the group text stands just between groups
    // that have lines.
    if (part.empty()) continue;
    if (groupStarted) text += L" " + TTW(groupJoin);
    text += part;
    groupStarted = true;
  }
  return text;
}

bool QuestLine(const UIDungeonQuest& quest, bool first, std::wstring& line) {
  line = TTW(first ? 401254 : 401255);
  std::wstring title = quest.title;
  // The quest number is added in brackets when the services ask for class numbers to be visible.
  if (UIScriptServices().VisibleClassNo()) title += L" (" + std::to_wstring(quest.questNo) + L")";
  Replace(line, L"#COLOR#", MetColour(quest.met));
  Replace(line, L"#LEVEL#", std::to_wstring(quest.level));
  Replace(line, L"#TITLE#", title);
  Replace(line, L"#TYPE#", GetDungeonModeText(quest.kinds));
  return true;
}

std::wstring ItemCondition(const UIDungeonItem& item) {
  const int32_t numbers[] = {401263, 401264, 401265};
  // Kinds 5 to 7 index the array, so kind 6 takes 401264; any other kind takes 401266.
  std::wstring text = TTW(item.kind >= 5 && item.kind <= 7 ? numbers[item.kind - 5] : 401266);
  if (item.kind != 7) text += L" " + TTW(item.kindFlag ? 3360 : 3361);
  // The count is filled in after the suffix is added, so the key is replaced in either part.
  Replace(text, L"#COUNT#", std::to_wstring(item.count));
  return text;
}

bool ItemLine(const UIDungeonItem& item, bool first, std::wstring& line) {
  // Returning false makes JoinGroups skip an item that has no definition.
  if (UIScriptServices().ItemDef(item.itemNo) == nullptr) return false;
  std::wstring name = UIScriptServices().ItemName(item.itemNo);
  // A defined item without a name still gets a line, under a substitute text.
  if (name.empty()) name = TTW(40140);
  line = TTW(first ? 401256 : 401257);
  Replace(line, L"#COLOR#", MetColour(item.met));
  Replace(line, L"#NAME#", name);
  Replace(line, L"#TYPE#", ItemCondition(item));
  return true;
}

void SetText(XUI::CXUI_Wnd* window, const wchar_t* id, const std::wstring& text) {
  UIDungeonGlobals::SetControlText(window, id, text.c_str());
}

// The icons "ICN_MON<i>" of the builder show the notable monsters in order;
// icons past them are hidden.
void ShowMonsters(XUI::CXUI_Wnd* window, const UIDungeonTrigger& trigger) {
  auto* builder = dynamic_cast<XUI::CXUI_Builder*>(window->GetControl(L"BLD_MON"));
  if (builder == nullptr) return;
  std::vector<int32_t> monsters;
  GetImportantMonsters(trigger, monsters);
  const int32_t count = builder->CopyCount();
  for (int32_t i = 0; i < count; ++i) {
    auto* icon = dynamic_cast<XUI::CXUI_Icon*>(window->GetControl(L"ICN_MON" + std::to_wstring(i)));
    if (icon == nullptr) continue;
    // With five icons and three monsters, icons 0 to 2 are shown and 3 and 4 hidden. The test also
    // guards the index into monsters below; monsters beyond the last icon are not shown.
    const bool shown = static_cast<size_t>(i) < monsters.size();
    icon->VVisible(shown);
    if (!shown) continue;
    // The icon's record is copied, changed in two fields and set again, which keeps its other
    // fields.
    XUI::CXUI_Icon::IconRecord record = icon->IconInfo();
    record.key = static_cast<uint32_t>(monsters[i]);
    record.icon = UIScriptServices().MonsterIconResource(monsters[i]);
    icon->SetIconInfo(record);
  }
}

void ShowDescription(XUI::CXUI_Wnd* window, int32_t textNo) {
  XUI::CXUI_Wnd* description = window->GetControl(L"SFRM_DESCRIPTION");
  if (description == nullptr) return;
  // Text number 0 means no description, and the frame is hidden rather than left with an earlier
  // text.
  description->VVisible(textNo != 0);
  if (textNo == 0) return;
  description->VSetText(TTW(textNo));
  // The height is measured from the text just set, so setting the text must come first. A text 60
  // high gives a frame 75 high at the same width.
  const int32_t height = Qd2DString::CalcTextSize(description->StyleText(), -1, false).y;
  description->VSetSize(POINT2(description->Width(), height + 15), true);
}

}  // namespace

namespace UIDungeonPortal {

void Register(lua_State* L) { lua_tinker::def(L, "World_Dungeon_Portal", &World_Dungeon_Portal); }

std::wstring LevelText(const UIDungeonEntry& entry) {
  std::wstring text = TTW(401252);
  Replace(text, L"#COLOR#", MetColour(entry.levelMet));
  // A maximum outside 1 to 99 counts as no limit and is not printed.
  const bool maxShown = entry.maxLevel >= 1 && entry.maxLevel <= 99;
  // With neither limit, one fixed text replaces the range. Minimum 0 with maximum 50 still uses
  // the range, with #MIN# empty; minimum 20 with maximum 100 leaves #MAX# empty.
  if (entry.minLevel == 0 && !maxShown) return text + TTW(401262);
  std::wstring range = TTW(401261);
  Replace(range, L"#MIN#", entry.minLevel >= 1 ? std::to_wstring(entry.minLevel) : std::wstring());
  Replace(range, L"#MAX#", maxShown ? std::to_wstring(entry.maxLevel) : std::wstring());
  return text + range;
}

std::wstring PartyText(const UIDungeonEntry& entry) {
  std::wstring text = TTW(401253);
  // These are the entry's row values, separate from the minimum and maximum used by LevelText.
  Replace(text, L"#LEVEL#", std::to_wstring(entry.rowLevel));
  Replace(text, L"#PARTY#", std::to_wstring(entry.rowParty));
  return text;
}

std::wstring QuestAndItemText(const UIDungeonEntry& entry) {
  // The blank line is added even if one side is empty. Each JoinGroups call starts anew, so the
  // first item also gets its own first template.
  std::wstring text = JoinGroups(entry.questGroups, 401267, 401268, &QuestLine) + L"\n\n";
  return text + JoinGroups(entry.itemGroups, 401267, 401268, &ItemLine);
}

void World_Dungeon_Portal(lwTrigger trigger, lwActor actor) {
  const std::unique_ptr<UIDungeonTrigger> portal = UIScriptServices().DungeonTrigger(trigger);
  UIDungeonEntry entry;
  if (portal == nullptr || !portal->EntryConditions(actor.Get(), entry)) return;
  const int32_t mapNo = portal->MapNo();
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Activate(L"FRM_DUNGEON_ENTER", false, L"");
  if (window == nullptr) return;
  // A fresh GUID marks this opening of the window; it is set before the script call below, which
  // receives the window.
  window->SetOwnerGuid(Kt::GUID::Create());
  // The comparison is exact: the party script runs for TRUE in capitals and for no other value.
  if (portal->Param("SHOW_PARTY_UI") == "TRUE") CallScript("OnCall_DungeonEnterParty", lwUIWnd(window), mapNo);
  const wchar_t* title = nullptr;
  // A map without a string clears the title, so no earlier one stays in the window.
  SetText(window, L"FRM_TXT_TITLE", GetDefString(mapNo, title) && title != nullptr ? title : L"");
  SetText(window, L"FRM_TXT_LEVEL", LevelText(entry));
  SetText(window, L"FRM_TXT_PARTY", PartyText(entry));
  SetText(window, L"FRM_TXT_QUEST", QuestAndItemText(entry));
  ShowMonsters(window, *portal);
  ShowDescription(window, entry.descriptionNo);
  if (XUI::CXUI_Wnd* ok = window->GetControl(L"BTN_OK")) ok->SetCustomDataAsStr(portal->ID());
}

}  // namespace UIDungeonPortal
