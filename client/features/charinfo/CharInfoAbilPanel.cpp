/*
 * Fills one side of the character window with a group of five ability rows, or the pet page with
 * its option lines. SetCharAbilInfo finds the page and the unit, settles the group from its
 * argument or from the number kept in the header, fills the rows and then stores the choice.
 * SetAbilRow writes label, coloured value and cap marker of a single row. It also leaves the
 * ability number in the value window as custom data, which is where ViewPlusAbilValue takes it
 * from.
 */
#include "client/features/charinfo/CharInfoAbilPanel.h"

#include <cfloat>
#include <cstring>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/tooltips/AbilValueText.h"
#include "client/features/tooltips/CalcAbilTotal.h"
#include "client/features/charinfo/CharInfoUnits.h"
#include "client/features/charinfo/PetOptionLines.h"
#include "client/features/quest/PetBonusRows.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIConfigGlobals.h"
#include "rules/items/UnitAttackTotals.h"
#include "rules/skills/CombatRates.h"
#include "rules/tables/DefString.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"

namespace charinfo {
namespace {

constexpr int32_t kGroupCount = 7;
constexpr int32_t kRowCount = 5;
// The sum row of group 3 adds the four stats.
constexpr uint16_t kSumRow = 0xFFFF;
// Must keep the order of the first four rows of group 3, since StatLabel uses one index for both
// tables.
constexpr uint16_t kStats[] = {10, 13, 16, 19};
constexpr uint32_t kOwnAndInventory = 0x1 | 0x4;

struct SRowEntry {
  uint16_t ability;
  int32_t label;  // 0: the ability's own name
};

// The position of a group is its number in the window data and, raised by 1 for the character
// panel, in the saved configuration. Moving a group would make stored choices point to another
// one.
constexpr SRowEntry kGroups[kGroupCount][kRowCount] = {
    {{7043, 0}, {7053, 0}, {7063, 0}, {7073, 0}, {7083, 0}},
    {{7223, 400142}, {7333, 400143}, {7313, 0}, {7153, 0}, {7113, 0}},
    {{7093, 400144}, {7103, 400145}, {7193, 0}, {7203, 0}, {7133, 0}},
    {{10, 790658}, {13, 790659}, {16, 790660}, {19, 790661}, {kSumRow, 280}},
    {{30054, 0}, {30051, 0}, {30052, 0}, {30053, 0}, {30055, 0}},
    {{30014, 0}, {30011, 0}, {30012, 0}, {30013, 0}, {30015, 0}},
    {{7123, 0}, {7823, 0}, {7143, 0}, {7153, 0}, {0, 0}},
};

bool IsStat(uint16_t ability) { return ability == 10 || ability == 13 || ability == 16 || ability == 19; }

int32_t StatLabel(uint16_t ability) {
  for (size_t i = 0; i < 4; ++i) {
    if (kStats[i] == ability) return kGroups[3][i].label;
  }
  return 0;
}

// Knows more groups than kGroups has: 100 and 101 get a header but no rows. Other numbers count on
// from 790677, so 7 would give 790684.
int32_t GroupTextNumber(int32_t group) {
  switch (group) {
    case 0: return 5992;
    case 1: return 5993;
    case 2: return 5994;
    case 3: return 790680;
    case 4: return 792040;
    case 5: return 207;
    case 6: return 791550;
    case 100: return 3010;
    case 101: return 1804;
    default: return 790677 + group;
  }
}

// The returned pointer belongs to the Lua state, so the text is copied into a string while the
// lock is still held. Without a state, or on a null result, the text is empty.
std::string NarrowScriptText(const char* function, int32_t argument) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() == nullptr) return std::string();
  const char* text = lua_tinker::call<const char*>(guard.GetState(), function, argument);
  return text != nullptr ? std::string(text) : std::string();
}

// 7223 and 7333 grow by their rate abilities before the base is taken off,
// for a pet as for a character.
int64_t PlusValue(CUnit& unit, uint16_t ability) {
  return int64_t{ScaleByAttackRate(unit, ability)} - unit.GetAbil(GetBasicAbilType(ability));
}

// Red for a value below its base, green for one above it, and no prefix when they are equal: 120
// against a base of 150 gives -30 and red. Stats are not compared but take their colour from the
// script.
std::wstring ValueColour(CUnit& unit, uint16_t ability) {
  if (IsStat(ability)) return UNI(NarrowScriptText("GetStrColorInCharInfoUI", 0));
  const int64_t plus = PlusValue(unit, ability);
  if (plus < 0) return L"{C=0xFFFF0000/}";
  if (plus > 0) return L"{C=0xFF008E21/}";
  return std::wstring();
}

// A given label wins, then the stat label, then the ability's own name; with none of them the row
// gets an empty label.
std::wstring RowLabel(uint16_t ability, const std::wstring* label) {
  if (label != nullptr) return *label;
  if (const int32_t text = StatLabel(ability)) return TTW(text);
  const wchar_t* name = nullptr;
  return GetAbilName(ability, name) && name != nullptr ? std::wstring(name) : std::wstring();
}

// Stored as a full int32_t because the tooltip ignores data of any other size.
void SetValueAbility(XUI::CXUI_Wnd& value, int32_t ability) { value.SetCustomData(&ability, sizeof ability); }

void SetAbilSumRow(XUI::CXUI_Wnd* row, const Kt::GUID& guid, const std::wstring* label) {
  const CUnit* unit = FindUnit(guid);
  if (row == nullptr || unit == nullptr) return;
  row->VSetText(label != nullptr ? *label : TTW(280));
  XUI::CXUI_Wnd* value = row->GetControl(L"FRM_VALUE");
  if (value == nullptr) return;
  // The stats are no calculated types: each total is the unit's own value.
  int64_t sum = 0;
  for (const uint16_t stat : kStats) sum += static_cast<int64_t>(CalcAbilTotal(unit, stat, kOwnAndInventory));
  value->VSetText(std::to_wstring(sum));
  // Overwrites the ability number that the group shown before may have left in this window.
  SetValueAbility(*value, 0);
}

// The window passed in can be the pet page, the character page or a window that contains the
// latter. The result is null if no character page is found.
XUI::CXUI_Wnd* PanelPage(XUI::CXUI_Wnd& window, bool& pet) {
  pet = window.ID() == L"FRM_INFO";
  if (pet || window.ID() == L"FRM_CHAR_INFO") return &window;
  return window.GetControl(L"FRM_CHAR_INFO");
}

bool PanelGuid(const XUI::CXUI_Wnd& page, bool pet, Kt::GUID& guid) {
  if (!pet) {
    guid = page.OwnerGuid();
    return true;
  }
  // An empty pet slot gives the null GUID; only a missing player stops.
  CUnit* player = PlayerUnit();
  if (player == nullptr) return false;
  // A failed lookup is turned into the null GUID, so the pet page is still updated for an empty
  // slot.
  if (player->GetInven()->GetPetSlotGuid(guid) != Kt::S_OK) guid = Kt::GUID();
  return true;
}

// Rows are found by name, such as FRM_INFO_L0 to FRM_INFO_L4 for side "L", and a missing one is
// skipped. A group outside 0 to 6 leaves the rows as they are.
void FillRows(XUI::CXUI_Wnd& page, const Kt::GUID& guid, int32_t group, const std::string& side) {
  if (group < 0 || group >= kGroupCount) return;
  for (int32_t i = 0; i < kRowCount; ++i) {
    XUI::CXUI_Wnd* row = page.GetControl(L"FRM_INFO_" + UNI(side) + std::to_wstring(i));
    if (row == nullptr) continue;
    const SRowEntry& entry = kGroups[group][i];
    const std::wstring label = entry.label != 0 ? TTW(entry.label) : std::wstring();
    // A null pointer, not an empty string, tells the row functions to find a label themselves.
    const std::wstring* given = entry.label != 0 ? &label : nullptr;
    if (entry.ability == kSumRow) {
      SetAbilSumRow(row, guid, given);
    } else {
      SetAbilRow(row, guid, entry.ability, given);
    }
  }
}

void SaveGroup(int32_t group, const std::string& side) {
  if (side == "R") {
    // Stored one higher than the index, so group 0 is saved as 1. A side other than "R" or "L"
    // stores no value here.
    lwConfig_SetValue("CHARINFO", "CHARINFO_RIGHT", group + 1);
  } else if (side == "L") {
    lwConfig_SetValue("CHARINFO", "CHARINFO_LEFT", group + 1);
  }
  UIConfigGlobals::ApplyConfig();
  UIConfigGlobals::Save(true);
}

}  // namespace

std::wstring GroupHeaderText(int32_t group) { return TTW(5995) + L"(" + TTW(GroupTextNumber(group)) + L")"; }

void SetAbilRow(XUI::CXUI_Wnd* row, const Kt::GUID& guid, uint16_t ability, const std::wstring* label) {
  CUnit* unit = FindUnit(guid);
  if (row == nullptr || unit == nullptr) return;
  // For this range the value is read from the number 5 higher, while label, colour, cap and format
  // stay with the number passed in.
  const uint16_t shown = IsRange30011Abil(ability) ? static_cast<uint16_t>(ability + 5) : ability;
  row->VSetText(RowLabel(ability, label));
  XUI::CXUI_Wnd* value = row->GetControl(L"FRM_VALUE");
  if (value == nullptr) return;
  std::wstring text = ValueColour(*unit, ability);
  const int32_t rowValue = GetRatedAttack(unit, shown);
  const int32_t level = unit->GetAbil(1);
  const float cap = CS_LimitValue(ability, FLT_MAX, level, level, unit->IsUnitType(UT_PLAYER) ? unit : nullptr);
  // Without a limit the cap comes back as FLT_MAX, which no 32-bit value exceeds, so the marker
  // stays away. The value is shown uncut.
  if (cap != 0.0f && cap < static_cast<float>(rowValue)) text += TTW(791580);
  FormatAbilValue(text, ability, rowValue, false);
  value->VSetText(text);
  // Stores the unshifted number, so the tooltip starts from the ability of the row.
  SetValueAbility(*value, ability);
}

// With save set, the group argument goes into the header and, if valid, into the configuration.
// Without it, a number already kept in the header replaces the argument, so a plain refresh shows
// the group chosen last.
void SetCharAbilInfo(XUI::CXUI_Wnd* window, int32_t group, const std::string& side, bool save) {
  if (window == nullptr) return;
  bool pet = false;
  XUI::CXUI_Wnd* page = PanelPage(*window, pet);
  Kt::GUID guid;
  if (page == nullptr || !PanelGuid(*page, pet, guid)) return;
  bool saving = false;
  if (XUI::CXUI_Wnd* header = page->GetControl(L"FRM_INFO_TYPE_" + UNI(side))) {
    if (save) {
      header->VSetText(GroupHeaderText(group));
      header->SetCustomData(&group, sizeof group);
      // Groups such as 100 can stand in the header but are not written to the configuration.
      saving = group >= 0 && group < kGroupCount;
    } else if (header->GetCustomDataSize() == sizeof group) {
      header->CopyCustomDataTo(&group, sizeof group);
    }
  }
  // The pet page has its own lines instead of the group rows. Its group is stored whatever the
  // save argument says, and without the 1 that SaveGroup adds.
  if (pet) {
    PetOptionLines::UpdatePetItemOptionLines(guid, page, group);
    PetBonusRows::FillPetBonusRows(guid, page->Parent());
    lwConfig_SetValue("CHARINFO", "PETINFO_LEFT", group);
    return;
  }
  FillRows(*page, guid, group, side);
  if (saving) SaveGroup(group, side);
}

}  // namespace charinfo
