/*
 * Produces the text around an item's name: the name with its seal and plus prefixes, the grade
 * colour, and the classes or pet level that may use it. Most functions append to a string the
 * caller is building, while MakeItemName and AppendFirstClassName replace theirs. Grades come from
 * the item option manager, where -2 and -1 stand for the two seal states. Class limits are bit
 * masks tested against the local player's class number.
 */
#include "client/features/tooltips/ItemNameTexts.h"

#include "base/memory/TSingleton.h"
#include "base/filter/CLocal.h"
#include "client/features/chat/QdFontSwitchTable.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/DefinitionTexts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/ClassBit.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCreation.h"
#include "rules/skills/CSkillDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/DefString.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint64_t kEveryClass = 0x1FFFFFFFFEull;
constexpr uint64_t kSecondClasses = 0xFFF8000000000000ull;  // bits 51 to 63
constexpr uint64_t kAllMasks = ~0ull;
constexpr size_t kTagUnits = 260;
// The region that colours only equippable items' names.
constexpr int32_t kRegionEquipColoursOnly = 2;

bool HasClassBit(uint64_t mask, int32_t classNo) { return (mask & ClassBit(classNo)) != 0; }

// Names are numbered from a base: bit 3 gives text 30003 from base 30000 and 30053 from base
// 30050. A space follows each name.
void AppendClassNames(uint64_t mask, int32_t firstText, std::wstring& out) {
  for (int32_t i = 1; i <= 58; ++i) {
    if (HasClassBit(mask, i)) out += TTW(firstText + i) + L" ";
  }
}

}  // namespace

void AppendNameColor(const QdBase_Item& item, std::wstring& title, std::wstring& colourOut) {
  const QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  const CItemDef* def = hub.GetItemDefMgr().GetDef(item.ItemNo());
  if (def == nullptr) return;
  title += TTW(40002);
  // An item of type 2 for equip position 13 carries its grade in its own ability 4007, so the
  // option manager is not asked.
  const bool ownGrade = def->IsType(2) && def->GetEquipPos() == 13;
  const int32_t grade = ownGrade ? def->GetAbil(4007) : hub.GetItemOptionMgr().GradeOf(item);
  // Text 40002 is already in the title here, while colourOut is still untouched.
  if (grade == -2) return;
  const bool typeFlag = HasTypeFlag32(item);
  std::wstring colour;
  const int32_t markNo = def->GetAbil(5033);
  // The icon goes to the title in front of the colour tag; colourOut receives the tag without it.
  if (markNo != 0) colour += QdFontSwitchTable::Instance().GetSysEmoText(markNo);
  if (Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion() == kRegionEquipColoursOnly) {
    if (def->CanEquip()) {
      AppendGradeColor(grade, false, colour);
      // In this region the title tag ignores the type flag, while the tag handed back through
      // colourOut still honours it.
      AppendGradeColor(grade, typeFlag, colourOut);
    }
  } else {
    AppendGradeColor(grade, typeFlag, colour);
    AppendGradeColor(grade, typeFlag, colourOut);
  }
  title += colour;
}

bool MakeItemName(int32_t itemNo, const SEnchantInfo& enchant, std::wstring& out) {
  const QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  const CItemDef* def = hub.GetItemDefMgr().GetDef(itemNo);
  if (def == nullptr) return false;
  // The grade is worked out from a whole item, so a temporary one is put together from the number
  // and the enchant data.
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetEnchantInfo(enchant);
  const int32_t grade = hub.GetItemOptionMgr().GradeOf(item);
  const wchar_t* name = nullptr;
  if (!GetDefString(def->GetNameNo(), name)) return true;
  // Cleared once the name is known to resolve, because the earlier exits promise to leave the
  // output alone.
  out.clear();
  if (grade == -2) out += TTW(50381) + L" ";
  if (grade == -1) out += TTW(50380) + L" ";
  // Grade -2 hides the plus level, grade -1 does not: at +7 the latter reads text 50380, then
  // "+7", then the name.
  if (grade != -2 && enchant.HasPlusEnchant()) out += L"+" + std::to_wstring(enchant.GetPlusLevel()) + L" ";
  out += name;
  if (TextNumberDisplay().VisibleClassNo()) out += std::to_wstring(itemNo);
  return true;
}

void AppendClassLimitPair(const CUnit* player, uint64_t mask1, uint64_t mask2, std::wstring& out) {
  if (player != nullptr) {
    const int32_t classNo = player->GetAbil(2);
    // Classes from 51 up live in the second mask, counted from 1 again: class 53 is bit 3 of
    // mask2, while class 50 is still looked up in mask1.
    const bool allowed = classNo >= 51 ? HasClassBit(mask2, classNo - 50) : HasClassBit(mask1, classNo);
    if (!allowed) out += TTW(89999);
  }
  if (mask1 == kEveryClass && mask2 == kEveryClass) {
    out += TTW(30253) + L"\n";
    return;
  }
  // When one mask allows its whole group, a single text stands for that group and just the names
  // from the other mask are listed.
  if (mask1 == kEveryClass) {
    out += TTW(30254) + L" ";
    AppendClassNames(mask2, 30050, out);
  } else if (mask2 == kEveryClass) {
    out += TTW(30255) + L" ";
    AppendClassNames(mask1, 30000, out);
  } else {
    AppendClassNames(mask1, 30000, out);
    AppendClassNames(mask2, 30050, out);
  }
  out += L"\n" + TTW(40011);
}

void MakeClassLimitText(const CItemDef* def, std::wstring& out) {
  if (def == nullptr) return;
  const uint64_t classes = static_cast<uint64_t>(def->GetAbil64(2024));
  const uint64_t narrowing = static_cast<uint64_t>(def->GetAbil64(1101));
  // A narrowing of 0 means none is set; used as a mask it would remove every class.
  const uint64_t mask = narrowing != 0 ? classes & narrowing : classes;
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (HighestBitIndex(mask) == 0 || player == nullptr) return;
  // This and the next two shortcuts look at the classes before narrowing, and they return before
  // the player's class is tested.
  if (classes == (kEveryClass | kSecondClasses)) {
    out += TTW(30253);
    return;
  }
  if (classes == kEveryClass) {
    out += TTW(30254);
    return;
  }
  if (classes == kSecondClasses) {
    out += TTW(30255);
    return;
  }
  const bool allowed = HasClassBit(mask, player->GetAbil(2));
  if (!allowed) out += TTW(89999);
  bool first = true;
  for (int32_t i = 1; i <= 59; ++i) {
    if (!HasClassBit(mask, i)) continue;
    // The separator goes before each name except the first, so none is left hanging at the end.
    if (!first) out += L", ";
    out += TTW(30000 + i);
    first = false;
    // A narrowing with all bits set removes nothing from the mask and serves as a switch instead:
    // the list stops after the lowest allowed class.
    if (narrowing == kAllMasks) break;
  }
  if (!allowed) out += TTW(40011);
}

void AppendClassLimitText(const CItemDef* def, std::wstring& out) {
  if (def == nullptr || HighestBitIndex(static_cast<uint64_t>(def->GetAbil64(2024))) == 0) return;
  const wchar_t* heading = nullptr;
  // Resolved before anything is appended, so a missing heading leaves the output unchanged.
  if (!GetDefString(9500, heading)) return;
  out += std::wstring(heading) + L":   ";
  MakeClassLimitText(def, out);
  out += L"\n";
}

bool AppendFirstClassName(const CSkillDef& skill, std::wstring& out) {
  out.clear();
  return AppendLowestClassName(static_cast<uint64_t>(skill.ClassLimit), out);
}

void AppendPetLevelLimitText(const CItemDef& def, std::wstring& out) {
  // The ability read elsewhere as a class mask holds a plain zero-based level here.
  const uint32_t value = static_cast<uint32_t>(def.GetAbil64(2024));
  out += TTW(349) + L":   ";
  uint32_t step = value + 1;
  if (value > 9) {
    const wchar_t* stage = nullptr;
    // The tens pick the stage name and the units the step in it: 23 gives definition string 20 and
    // step 4. Values up to 9 take text 351 instead, so 5 gives step 6.
    if (!GetDefString(static_cast<int>(value / 10 * 10), stage)) return;
    out += std::wstring(stage) + L" " + std::to_wstring(value % 10 + 1);
    step = value % 10 + 1;
  } else {
    out += TTW(351) + L" " + std::to_wstring(step);
  }
  out += FormatTTW(350, kTagUnits, static_cast<int32_t>(step)) + L" " + TTW(1804) + L"\n";
}
