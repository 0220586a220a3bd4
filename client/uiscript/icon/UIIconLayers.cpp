/*
 * Turns item and resource numbers into draw requests for the UI scene. The DrawIconDetail
 * overloads find the item's definition, then ask for the count, the overlay layers and the icon in
 * that order, which is also the stacking order, so calls must not be swapped. The lower helpers
 * only fill in position, size, cut and gray state. The inventory item overload also sets the
 * window's gray state, which the later draws read back. A missing definition or resource row leads
 * to skipped draws, not to an error for the caller.
 */
#include "client/uiscript/icon/UIIconLayers.h"

#include <algorithm>
#include <string>

#include "client/ui/QdUIScene.h"
#include "client/uiscript/IUIQuestPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/WorldRecords.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SDrawRecord.h"
#include "xui/base/STextDrawRecord.h"

namespace {

constexpr int32_t kQuestMarkIcon = 1005;
constexpr int32_t kMiscellaneousBag = 3;
constexpr uint32_t kOutlined = 8;

// The quest mark of an item: in the miscellaneous bag for an item that
// starts quests not all finished, gray unless a running quest needs it;
// elsewhere only for an item a running quest needs.
void QuestMark(int32_t group, int32_t itemNo, const POINT2& at) {
  // The quest port is optional; without it no item gets a mark.
  IUIQuestPort* quests = FeaturePorts().quests;
  if (quests == nullptr) return;
  const bool needed = quests->IsNeededByRunningQuest(itemNo);
  if (group == kMiscellaneousBag && quests->StartsUnfinishedQuest(itemNo)) {
    UIIconLayers::Icon(kQuestMarkIcon, at, UIIconLayers::kIconSize, UIIconLayers::kIconSize, !needed);
  } else if (needed) {
    // Also reached in bag 3, for a needed item that starts no unfinished quest.
    UIIconLayers::Icon(kQuestMarkIcon, at, UIIconLayers::kIconSize, UIIconLayers::kIconSize, false);
  }
}

// Only logs; the callers return by themselves. Both DrawIconDetail overloads report through here,
// so the logged line number is the same for both.
void MissingDefinition() { NiLogger(16, "[ASSERT](%s-%d) pItemDef\n", "lwUIWnd::DrawIconDetail_sub", __LINE__); }

}  // namespace

namespace UIIconLayers {

POINT2 ScreenPosition(const XUI::CXUI_Wnd& window) {
  const POINT3INT at = window.TotalLocation();
  return POINT2(at.x, at.y);
}

void Icon(int32_t resourceNo, const POINT2& at, uint16_t width, uint16_t height, bool gray) {
  TheUIScene().RenderIcon(resourceNo, at, false, width, height, gray);
}

void IconClippedToParent(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at) {
  XUI::SDrawRecord record;
  record.position = POINT3INT(at.x, at.y, 0);
  record.imageSize = POINT2(kIconSize, kIconSize);
  record.grayscale = window.GrayScale();
  // Without a parent the cut stays as the record was constructed.
  if (XUI::CXUI_Wnd* parent = window.Parent()) {
    const POINT3INT corner = parent->TotalLocation();
    // Each side is cut by as much as the icon sticks out there, never by less than 0. With a
    // parent at x 100 and 200 wide, an icon at x 90 loses 10 on the left, and one at x 280 loses
    // 280 + 40 - 300 = 20 on the right.
    record.cut.left = std::max(0, corner.x - at.x);
    record.cut.top = std::max(0, corner.y - at.y);
    record.cut.right = std::max(0, at.x + kIconSize - (corner.x + parent->Width()));
    record.cut.bottom = std::max(0, at.y + kIconSize - (corner.y + parent->Height()));
  }
  TheUIScene().RenderIcon(resourceNo, record);
}

void IconAtWindowSize(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at) {
  // Negative sizes become 0 before the narrowing; a width of -1 would otherwise turn into 65535.
  const auto Extent = [](int32_t size) { return static_cast<uint16_t>(size > 0 ? size : 0); };
  Icon(resourceNo, at, Extent(window.Width()), Extent(window.Height()), window.GrayScale());
}

void IconInWindowsLook(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at) {
  XUI::SDrawRecord record;
  record.position = POINT3INT(at.x, at.y, 0);
  record.imageSize = POINT2(std::max(window.Width(), 0), std::max(window.Height(), 0));
  record.grayscale = window.GrayScale();
  record.color = window.Color();
  TheUIScene().RenderIcon(resourceNo, record);
}

// Widening to 64 bits first keeps counts above 2147483647 positive in the text.
void CountText(uint32_t count, const POINT2& at) { AmountText(int64_t{count}, at); }

void AmountText(int64_t amount, const POINT2& at) {
  XUI::STextDrawRecord text;
  text.text = std::to_wstring(amount);
  text.fontName = L"Font_Text";
  text.position = POINT3INT(at.x, at.y, 0);
  text.fontFlags = kOutlined;
  TheUIScene().VRenderText(text);
}

const CItemDef* ItemDefinition(int32_t itemNo) {
  // The cast gives null for a missing definition as well as for one of another type, so callers
  // must check the result.
  return dynamic_cast<const CItemDef*>(UIScriptServices().ItemDef(itemNo));
}

bool IsStackable(const CItemDef& definition) {
  // The comparison is unsigned: 0 and 1 fail, 2 passes, and a negative value would count as a
  // large one.
  return definition.IsHugeMaxAmount() && static_cast<uint32_t>(definition.GetAbil(5010)) > 1;
}

void DrawIconLayers(const XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at, uint16_t width,
                    uint16_t height) {
  DrawIconLayers(resourceNo, at, width, height, window.GrayScale());
}

void DrawIconLayers(int32_t resourceNo, const POINT2& at, uint16_t width, uint16_t height, bool gray) {
  tagTblDefRes row;
  if (!UIScriptServices().ResourceRow(resourceNo, row)) return;
  // Entries 5, 4 and 3 are asked for in falling order, so entry 5 ends up on top.
  for (int32_t layer = 5; layer >= 3; --layer) {
    tagTblDefRes own;
    const int32_t number = row.f4[layer];
    // 0 means no layer. The second lookup only tests that the layer's number has a row; what it
    // puts into own is not used.
    if (number != 0 && UIScriptServices().ResourceRow(number, own)) Icon(number, at, width, height, gray);
  }
}

void DrawItemIcon(const XUI::CXUI_Wnd& window, int32_t itemNo, const POINT2& at) {
  DrawItemIcon(itemNo, at, window.GrayScale());
}

void DrawItemIcon(int32_t itemNo, const POINT2& at, bool gray) {
  const CItemDef* definition = ItemDefinition(itemNo);
  if (definition == nullptr) return;
  DrawIconLayers(definition->GetResNo(), at, kIconSize, kIconSize, gray);
  Icon(definition->GetResNo(), at, kIconSize, kIconSize, gray);
}

void DrawIconDetail(XUI::CXUI_Wnd& window, int32_t group, const QdBase_Item& item, const POINT2& at,
                    bool greyed) {
  // An empty item returns before the gray state is set, so the window keeps the one it had.
  if (item.IsEmpty()) return;
  const CItemDef* definition = ItemDefinition(item.ItemNo());
  if (definition == nullptr) {
    MissingDefinition();
    return;
  }
  if (IsStackable(*definition)) CountText(item.Count(), at);
  QuestMark(group, item.ItemNo(), at);
  // Must come before the next two draws, which both take their gray from the window. Either greyed
  // or an expired use time is enough, and the state stays on the window after the call.
  window.SetGrayScale(greyed || item.IsUseTimeOver());
  DrawIconLayers(window, definition->GetResNo(), at, kIconSize, kIconSize);
  Icon(definition->GetResNo(), at, kIconSize, kIconSize, window.GrayScale());
}

void DrawIconDetail(XUI::CXUI_Wnd& window, int32_t itemNo, uint32_t count, const POINT2& at) {
  const CItemDef* definition = ItemDefinition(itemNo);
  if (definition == nullptr) {
    MissingDefinition();
    return;
  }
  if (IsStackable(*definition)) CountText(count, at);
  // The layers are fixed at 40 by 40 while the icon below follows the window's size. The window's
  // gray state is read here but not changed.
  DrawIconLayers(window, definition->GetResNo(), at, kIconSize, kIconSize);
  IconAtWindowSize(window, definition->GetResNo(), at);
}

void DrawItemCountText(uint32_t count, const CItemDef* definition, const POINT2& at) {
  // Accepts a null definition and, unlike DrawIconDetail for an item number, shows nothing for a
  // count of 0.
  if (definition != nullptr && count != 0 && IsStackable(*definition)) CountText(count, at);
}

}  // namespace UIIconLayers
