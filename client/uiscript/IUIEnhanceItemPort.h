#pragma once
// The item enhancement windows the item-use code hands a used item to, the
// item the player chooses while one of them is open, and what they add to
// a drawn bag slot.
class QdBase_Item;
struct SItemPos;
namespace XUI {
class CXUI_Wnd;
}

class IUIEnhanceItemPort {
 public:
  virtual ~IUIEnhanceItemPort() = default;

  // A used accumulated experience card (use kind 59) is switched on or
  // off, or spent when full.
  virtual void UseAccumulateExpCard(const SItemPos& position) = 0;
  // A slot drawn with its item: the card overlay beside it, its gauge named
  // after the slot's build index or not, with its toggle image or not.
  virtual void UpdateExpCardIconForm(XUI::CXUI_Wnd& slot, const QdBase_Item& item, bool withBuildIndex,
                                     bool withToggle) = 0;
  // A used unlock item (use kind 200) opens the special unlock window.
  virtual void UseSpecialUnlockItem(const SItemPos& position) = 0;
  // An item chosen while the special unlock window is open.
  virtual void RegSpecialUnlockTarget(const SItemPos& position) = 0;
  // A used lucky item (use kind 40) opens the lucky changer.
  virtual void CallLuckyChangerUI() = 0;
  // Whether a bag item may be placed on the lucky changer; a placed one's
  // position is the icon's data, and the changer lists its options.
  virtual bool CheckLuckyChangerItem(const SItemPos& position) = 0;
  virtual void RegLuckyChangerItem(XUI::CXUI_Wnd& icon) = 0;
  // A used monster card (use kind 118) opens its skill extension window.
  virtual void UseMonsterCard(const SItemPos& position) = 0;
  // The craft option changer opened (empty for a used soul item, use kind
  // 104) or given the item at the position.
  virtual void RegSoulOptionItem(const SItemPos& position) = 0;
};
