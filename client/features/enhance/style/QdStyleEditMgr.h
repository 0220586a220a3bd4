#pragma once
// The style change window: the style items in the player's bags that fit
// the character, one map per style kind, a preview of the character
// ("STYLEINFO") wearing the chosen items, at most one choice per kind, and
// the item use of each choice on confirmation. Nothing is sent before it.
#include <array>
#include <cstdint>
#include <map>

#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"

struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

class QdStyleEditMgr {
 public:
  static constexpr int32_t kKinds = 3;
  static constexpr int32_t kSlots = 36;

  static QdStyleEditMgr& Instance();

  void Reset();
  // True from the window's opening until "CloseStyleUI": the layout's close
  // event must call it.
  bool IsOpen() const;
  // The icon logic's hand-off of a used style item of that kind.
  void OpenStyleEditWindow(int32_t iKind);
  void FillStyleList(XUI::CXUI_Wnd& kWindow, int32_t iKind);
  void FillStyleIcons(XUI::CXUI_Wnd& kListItem, int32_t iKind);
  bool SetStyleItem(XUI::CXUI_Wnd& kWindow, int32_t iKind, int32_t iItemNo, bool bPreviewOnly);
  void ClearStyleItem(XUI::CXUI_Wnd& kWindow);
  void SendStyleItems();
  int32_t Chosen(int32_t iKind) const { return IsKind(iKind) ? m_aiChosen[iKind] : 0; }

  // The window's script functions.
  static void StyleChangeTabControl(lwUIWnd kTab);
  static void SetChangeStyleConfirm(lwUIWnd kButton);
  static void CloseStyleUI();
  static void SelectStyleItem(lwUIWnd kIcon);
  static void ClearStyleItemScript(lwUIWnd kButton);
  // The image shows the icon of the item number it keeps; no icon, no
  // image.
  static void DrawStyleItem(lwUIWnd kImage);
  // The tooltip of one item of the kept number, in its usual count.
  static void CallStyleItemToolTip(lwUIWnd kIcon);
  static void RegisterScript(lua_State* L);

 private:
  using ItemMap = std::map<SItemPos, int32_t>;

  static bool IsKind(int32_t iKind) { return iKind >= 0 && iKind < kKinds; }
  static XUI::CXUI_Wnd* Window();
  static void SelectTab(XUI::CXUI_Wnd& kWindow, int32_t iKind);
  bool BuildMaps();

  std::array<ItemMap, kKinds> m_akItems;
  bool m_bOpen = false;
  std::array<int32_t, kKinds> m_aiChosen{};
  std::array<int32_t, kKinds> m_aiInitial{};
};
