#pragma once
// What the box answers and the icon logic ask of the item enhancement
// windows.
#include <cstdint>
#include <optional>

class QdBase_Item;
struct SItemPos;

namespace XUI {
class CXUI_Wnd;
}

class IUIEnhancementPort {
 public:
  virtual ~IUIEnhancementPort() = default;

  virtual bool UseInsuranceItem() = 0;
  virtual bool IsEndSoulTransProgress() = 0;
  virtual void StartSoulTransProgress(float seconds) = 0;
  // A bag item given to the open soul transfer window.
  virtual void InsertSoulTransItem(const SItemPos& position, const QdBase_Item& item) = 0;
  // Whether the window decides the item's mark, and its answer.
  virtual bool SoulTransDimsItem(const QdBase_Item& item, bool& dimmed) = 0;
  // Whether the enchant shift window decides the mark of the bag item at
  // the position, and its answer; when it does not decide, marked tells
  // whether it still leaves the item marked unless another window decides.
  virtual bool EnchantShiftMarksItem(const SItemPos& position, bool& marked) = 0;
  virtual void SetEnchantShiftState(int32_t state, int32_t detail) = 0;
  virtual void SetEnchantShiftFlag(int32_t flag) = 0;
  // Whether an open exchange form decides the mark of the item, and its
  // answer: marked unless the item is a material of the form's kind.
  virtual bool ExchangeFormMarksItem(int32_t itemNo, bool& marked) = 0;
  virtual bool IsAntiqueMaterial(int32_t storeKind, int32_t itemNo) = 0;
  // The antique table's row of the material under the store kind: how many
  // of the material one change takes and, when the row lists the target,
  // how many of it one change gives; false without the row.
  virtual bool AntiqueRate(int32_t storeKind, int32_t materialNo, int32_t targetNo, int32_t& unit,
                           std::optional<int64_t>& given) = 0;
  virtual void ClickChangeAntiqueButton(XUI::CXUI_Wnd* window) = 0;
  // A bag item placed by itself while the antique window or an exchange
  // form is open: whether it became the material; none when neither decides.
  virtual std::optional<bool> PlaceTradeMaterial(const SItemPos& position, const QdBase_Item& item) = 0;
  virtual void ClickChangeItemButton(XUI::CXUI_Wnd* window, int32_t kind) = 0;
  // The enchant shift window's slots: true when the item was registered.
  virtual bool WaitsForEnchantShiftSource() = 0;
  virtual bool DropEnchantShiftSource(const SItemPos& position) = 0;
  virtual bool DropEnchantShiftTarget(const SItemPos& position, bool warn) = 0;
  // The enchant shift waits for its special rate-up item and this is it:
  // the item selector treats it as a protection item.
  virtual bool IsEnchantShiftRateUpItem(int32_t itemNo) = 0;
  // The rate-up item the player chose in the item selector.
  virtual void ChooseEnchantShiftRateUp(int32_t itemNo) = 0;
  // The item picked up from its slot: the window starts over without it.
  virtual void ClearEnchantShiftSlot(bool target) = 0;
  // A used style item that fits the character, of that style kind.
  virtual void OpenStyleEditWindow(int32_t kind) = 0;
  // A used redice item: its window opens, or closes when it is open.
  virtual void CallRediceItemUI() = 0;
  // The pet item chosen for the open redice window.
  virtual void RegRediceItem(const SItemPos& position) = 0;
  // The open pet upgrade window takes the bag's pet item; false when it
  // refuses it (it says why).
  virtual bool RegPetUpgradeItem(const SItemPos& position) = 0;
};
