#pragma once
// What the box answers and the item icons ask of mail, the market, the
// vendor, the shops' calculator, the cash shop and the message items.
#include <cstdint>

#include "base/text/GUID.h"

struct SItemPos;
struct UICalculatorRequest;
class QdBase_Item;
namespace XUI {
class CXUI_Wnd;
}

class IUIShopPort {
 public:
  virtual ~IUIShopPort() = default;

  virtual void ReqTakeLetterContents(int32_t letter, bool all) = 0;
  virtual void ReqTakeMarkedLetters() = 0;
  virtual void ReqDeleteMarkedLetters() = 0;
  virtual void ReqLetterCommand4(int32_t letter) = 0;
  virtual void ReqDeleteLetter(int32_t letter) = 0;
  // The attachment of the shown page's letter at the index; false when the
  // page has no letter there.
  virtual bool PageLetterItem(int32_t letter, QdBase_Item& item) = 0;
  // Where the item the letter being written carries lies.
  virtual SItemPos PostSendItemPos() const = 0;
  // The bag item at the position becomes the letter's attachment; false
  // when the post refuses it (it says why).
  virtual bool AttachPostItem(const SItemPos& position) = 0;
  virtual void RevertMarketGrade() = 0;
  // Whether the market would take the bag item, asked without messages.
  virtual bool IsMarketSellable(const QdBase_Item& item) = 0;
  // The bag item at the position goes onto the registration window's slot.
  virtual void SetMarketRegItem(XUI::CXUI_Wnd* icon, const SItemPos& position) = 0;
  virtual void RequestVendorExit() = 0;
  // Yes to the visit question of a shop's title balloon: its owner's shop.
  virtual void RequestVendorVisit(const Kt::GUID& owner) = 0;
  // The cash shop's basket takes a goods, or lets go of the one in a slot.
  virtual void AddBasketGoods(int32_t goods) = 0;
  virtual void RemoveBasketGoods(int32_t slot, int32_t goods) = 0;
  // Opens the quantity calculator for a shop purchase, a sale or a split.
  virtual void OpenCalculator(const UICalculatorRequest& request) = 0;
  // The message form of a message item: its number, GUID and place, and
  // its definition's icon kind and form kind.
  virtual void OpenMessageForm(int32_t itemNo, const Kt::GUID& item, const SItemPos& position, int32_t iconKind,
                               int32_t formKind) = 0;
};
