/*
 * Answers questions about PvP grounds from the game tables and fills the option lists of the room
 * windows. One table gives a ground's name, preview and type bits; the other is nested, from a
 * type mask to player counts to grounds. The random pick and both list loaders walk the nested
 * table in that order, starting with FindByType, and stop where a level has no entry.
 */
#include "client/features/pvp/PvPGrounds.h"

#include <iterator>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "rules/tables/DefString.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/SPvPGroundDef.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr int32_t kListPadding = 5;
constexpr int32_t kOptionBackgroundRise = 4;

const CTableDataManager& Tables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

bool FindDef(int32_t ground, SPvPGroundDef& def) {
  // A negative number is refused before the cast, which would turn it into a huge key.
  return ground >= 0 && Tables().GetPvPGroundDef(static_cast<uint32_t>(ground), def);
}

std::wstring DefText(int32_t number) {
  const wchar_t* text = nullptr;
  return GetDefString(number, text) && text != nullptr ? std::wstring(text) : std::wstring();
}

// The first entry, in key order, sharing a bit with the mask: there is no
// exact-key lookup. Null without one.
const CONT_PVP_GROUND_LIST::mapped_type* FindByType(const CONT_PVP_GROUND_LIST& table, uint32_t typeMask) {
  // With entries 1, 2 and 4, a mask of 6 stops at 2 and never reaches 4.
  for (const auto& [mask, counts] : table) {
    if ((mask & typeMask) != 0) return &counts;
  }
  return nullptr;
}

template <typename Map>
typename Map::const_iterator RandomEntry(const Map& map) {
  // The map must not be empty, since there would be no entry to land on; GetRandomPvPGround tests
  // this before both calls.
  return std::next(map.begin(), Kt::RandomBelow(static_cast<int32_t>(map.size())));
}

// One item per entry with its text and key; then the list and its parent
// take the items' size and the option background moves below them.
template <typename Map, typename TextOf>
bool FillList(XUI::CXUI_List* list, const Map& entries, TextOf textOf) {
  int32_t width = 0;
  int32_t height = kListPadding;
  for (const auto& entry : entries) {
    const std::wstring text = textOf(entry);
    // An entry without text gets no row and adds no height.
    if (text.empty()) continue;
    XUI::tagListItem* item = list->AddItem(text, static_cast<int32_t>(entry.first));
    if (item == nullptr || item->pWnd == nullptr) continue;
    item->pWnd->VSetText(text);
    width = item->pWnd->Width();
    height += item->pWnd->Height();
  }
  const POINT2 size(width, height);
  list->VSetSize(size, true);
  if (XUI::CXUI_Wnd* parent = list->Parent()) {
    parent->VSetSize(size, true);
    if (XUI::CXUI_Wnd* background = parent->GetControl(L"FRM_Option_BG")) {
      const POINT3INT at = background->Location();
      // Two items 20 high make the list 5 + 40 = 45 high, and the background then starts at 41,
      // overlapping the list by 4.
      background->VSetLocation3(at.x, height - kOptionBackgroundRise, at.z, true);
    }
  }
  return true;
}

}  // namespace

std::wstring GetPvPGroundName(int32_t ground) {
  SPvPGroundDef def;
  return FindDef(ground, def) ? DefText(def.nameNo) : std::wstring();
}

std::wstring GetPreviewImgPath(int32_t ground) {
  SPvPGroundDef def;
  return FindDef(ground, def) ? def.previewPath : std::wstring();
}

void ResolvePvPType(int32_t ground, uint16_t& type, bool pick) {
  SPvPGroundDef def;
  if (!FindDef(ground, def)) {
    type = 0;
    return;
  }
  // Without pick a known ground leaves the caller's type alone; only an unknown ground clears it.
  if (!pick) return;
  std::vector<uint16_t> bits;
  // The counter is wider than the type on purpose of the loop's end: after 0x8000 it reaches
  // 0x10000 and stops, where 16 bits would wrap to 0 and loop forever. A mask of 0x5 collects 1
  // and 4.
  for (uint32_t bit = 1; bit <= 0x8000; bit <<= 1) {
    if ((def.typeMask & bit) != 0) bits.push_back(static_cast<uint16_t>(bit));
  }
  // Shuffled and the first taken: a uniform pick of one.
  type = bits.empty() ? 0 : bits[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(bits.size())))];
}

int32_t GetRandomPvPGround(bool none, uint32_t typeMask, bool useCount, int32_t count) {
  if (none) return 0;
  CONT_PVP_GROUND_LIST table;
  Tables().GetPvPGroundList(table);
  const auto* counts = FindByType(table, typeMask);
  if (counts == nullptr || counts->empty()) return 0;
  // Only the low byte of the count is looked up, so 0x108 searches for 8. end() serves as "not
  // chosen" for both a skipped and a failed search.
  auto grounds = useCount ? counts->find(static_cast<uint32_t>(count) & 0xFF) : counts->end();
  // The count is drawn first and the ground within it second, so a ground listed under a short
  // entry comes up more often than one in a long entry.
  if (grounds == counts->end()) grounds = RandomEntry(*counts);
  if (grounds->second.empty()) return 0;
  return static_cast<int32_t>(RandomEntry(grounds->second)->first);
}

bool LoadPvPMaxPlayer(XUI::CXUI_List* list, uint32_t typeMask) {
  CONT_PVP_GROUND_LIST table;
  if (list == nullptr || !Tables().GetPvPGroundList(table)) return false;
  // Cleared before the lookup, so a type without an entry leaves an empty list and not the old
  // choices.
  list->ClearList();
  const auto* counts = FindByType(table, typeMask);
  if (counts == nullptr) return false;
  return FillList(list, *counts, [](const auto& entry) { return std::to_wstring(entry.first); });
}

bool LoadPvPGroundList(XUI::CXUI_List* list, uint32_t typeMask, int32_t count) {
  CONT_PVP_GROUND_LIST table;
  if (list == nullptr || !Tables().GetPvPGroundList(table)) return false;
  list->ClearList();
  const auto* counts = FindByType(table, typeMask);
  if (counts == nullptr) return false;
  const auto grounds = counts->find(static_cast<uint32_t>(count));
  // Unlike the random pick, a count without grounds has no fallback here.
  if (grounds == counts->end()) return false;
  return FillList(list, grounds->second, [](const auto& entry) { return DefText(entry.second); });
}
