/*
 * Lets the player pick one of several items in a list window and then uses the picked one. Opening
 * the window serializes a whole request into each list line. A click copies the clicked line's
 * packet to the OK button, and OK rebuilds the request from that packet, so no state is kept in
 * this code between the steps. OK then closes the window, looks up where the item lies at that
 * moment and carries out the use by the request's mode and the item's custom type. Writing and
 * reading a request must keep the same field order, since the window data is the only link between
 * the steps.
 */
#include "client/uiscript/icon/UICustomItemsSelector.h"

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUIEnhancementPort.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/IUIPetPort.h"
#include "client/uiscript/IUIPlusUpgradePort.h"
#include "client/uiscript/IUIRarityUpgradePort.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIItemUseGlobals.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/icon/UIInvExtendItems.h"
#include "client/uiscript/icon/UIItemRequests.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/items/SItemPos.h"
#include "rules/store/ShopInfoChangeRequest.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"

namespace UICustomItemsSelector {
namespace {

constexpr uint16_t kCustomTypeAbil = 5019;
constexpr int32_t kProtectionType = 49;
constexpr int32_t kBoxType = 27;
constexpr int32_t kNotFoundText = 2851;
constexpr int32_t kExtendText = 21;
const wchar_t kSelectorId[] = L"SFRM_USE_CUSTOM_ITEMS_SELECTER";
const wchar_t kCheckId[] = L"CBTN_ITEM_SELECT";

// Despite the name, this sets the check to whatever is passed. Selection and check state are set
// together so that they agree; a null parent or one without the check button is ignored.
void ClearCheck(XUI::CXUI_Wnd* parent, bool on) {
  auto* check = parent != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(parent->GetControl(kCheckId)) : nullptr;
  if (check == nullptr) return;
  check->SetSelected(on);
  check->SetCheckState(on);
}

// Leaves the value untouched when the name is missing, so what the caller put there beforehand
// serves as the default.
template <typename T>
bool Find(const std::map<std::string, T>& values, const char* name, T& value) {
  const auto found = values.find(name);
  if (found == values.end()) return false;
  value = found->second;
  return true;
}

// Climbs to the window without a parent; the argument must not be null.
XUI::CXUI_Wnd* TopWindow(XUI::CXUI_Wnd* window) {
  while (window->Parent() != nullptr) window = window->Parent();
  return window;
}

// The chosen request carried out: one that needs the player's yes is asked
// for, else sent at once.
class ChosenUse {
 public:
  ChosenUse(const SelectorRequest& request, const SItemPos& position) : request_(request), position_(position) {}

  void Run() {
    // A request without this entry asks the player; only an explicit 0 skips the question.
    int32_t confirm = 1;
    Find(request_.numbers, "CallYesNoBox", confirm);
    if (request_.mode == 0) {
      // Sent once: the question would carry the same request again.
      SendItemUse(position_);
      return;
    }
    // Must run before the packet and text are read, because it fills them or acts by itself. For
    // example, type 15 with INV_TYPE 3 and no CallYesNoBox entry builds packet 16331 and text
    // 2907, and the box below receives both. With CallYesNoBox 0 the packet goes out without a
    // box.
    if (request_.mode != 1 || !ByCustomType()) return;
    if (confirm == 0) {
      if (packet_.Size() != 0) UIScriptServices().SendPacket(packet_);
      return;
    }
    CallOkCancelBox(text_, 96, 97, packet_.Size() != 0 ? &packet_ : nullptr, true, kBoxType, nullptr, true);
  }

 private:
  // The enhancement port's answer comes before the definition: an item it names as a rate-up item
  // counts as type 49 whatever its own ability 5019 says.
  int32_t CustomType(const CAbilObject& def) const {
    IUIEnhancementPort* shift = FeaturePorts().enhancement;
    if (shift != nullptr && shift->IsEnchantShiftRateUpItem(request_.itemNo)) return kProtectionType;
    return def.GetAbil(kCustomTypeAbil);
  }

  // False when the use ended here.
  bool ByCustomType() {
    const CAbilObject* def = UIScriptServices().ItemDef(request_.itemNo);
    if (def == nullptr) return false;
    int32_t kind = 0;
    const bool hasKind = Find(request_.numbers, "INV_TYPE", kind);
    switch (CustomType(*def)) {
      case 15: case 80: case 130:
        if (hasKind) {
          // Types 80 and 130 share text 2922, while 15 has its own. The kind is pushed before the
          // position here, and the push order is the packet's layout.
          Kt::Stream& packet = Prepare(16331, CustomType(*def) == 15 ? 2907 : 2922);
          packet.Push(kind);
          packet.Push(position_);
        }
        return true;
      case 7: SendVendorShop(); return false;
      case kProtectionType: ChooseProtection(); return false;
      case 41:
        if (IUISocketPort* socket = FeaturePorts().socket) socket->SetMaterialFromUse(1, position_);
        return false;
      case 62:
        if (IUIItemMixPort* mixing = FeaturePorts().itemMixing) mixing->ChooseMixCreatorRateUp(position_);
        return true;
      case UIInvExtendItems::kKindFromItem:
        // The request is built only if the check passes; otherwise the packet stays empty and
        // nothing can be sent.
        if (UIInvExtendItems::CheckInvExtendItem(UIInvExtendItems::kKindFromItem, 0, position_)) {
          packet_ = ItemUseRequest(position_);
          text_ = TTW(kExtendText);
        }
        return true;
      case UIInvExtendItems::kKindFromCaller:
        if (hasKind && UIInvExtendItems::CheckInvExtendItem(UIInvExtendItems::kKindFromCaller, kind, position_)) {
          Kt::Stream& packet = Prepare(16273, kExtendText);
          // Position first, then kind: the reverse of the 16331 packet above, so the two cases
          // cannot share their pushes.
          packet.Push(position_);
          packet.Push(kind);
        }
        return true;
      case 58: FeedPet(); return true;
      // Ends the use with neither a packet nor a box.
      case 51: return false;
      // The types without a case ask with nothing to send.
      default: return true;
    }
  }

  Kt::Stream& Prepare(uint16_t type, int32_t textNo) {
    packet_ = Kt::Stream(type);
    text_ = TTW(textNo);
    return packet_;
  }

  // Needs both the grade and the name; if either is missing, nothing is sent. It sends directly,
  // so the caller ends the use without a question.
  void SendVendorShop() const {
    int32_t grade = 0;
    std::wstring name;
    if (!Find(request_.numbers, "SHOP_GRADE", grade) || !Find(request_.texts, "SHOP_NAME", name)) return;
    Kt::Stream packet = market::ShopInfoChangeRequest(market::kPaidChange, position_, name, grade);
    UIScriptServices().SendPacket(packet);
  }

  void FeedPet() const {
    // The start value of -1 makes a missing index fail the range check; slots 0 to 4 are accepted.
    int32_t slot = -1;
    if (!Find(request_.numbers, "Index", slot) || slot < 0 || slot > 4) return;
    if (IUIPetPort* pets = FeaturePorts().pets) pets->FeedChosenCareItem(position_, slot);
  }

  // CALL_UI picks which feature receives the item. Values 1 and 2 pass its bag position, 4 passes
  // only its item number, and a missing or different value does nothing.
  void ChooseProtection() const {
    int32_t window = 0;
    Find(request_.numbers, "CALL_UI", window);
    if (window == 1) {
      if (IUIPlusUpgradePort* plus = FeaturePorts().plusUpgrade) plus->ChooseProtection(position_);
    } else if (window == 2) {
      if (IUIRarityUpgradePort* rarity = FeaturePorts().rarityUpgrade) rarity->ChooseInsurance(position_);
    } else if (window == 4) {
      if (IUIEnhancementPort* shift = FeaturePorts().enhancement) shift->ChooseEnchantShiftRateUp(request_.itemNo);
    }
  }

  // Held by reference, so the request must outlive this object.
  const SelectorRequest& request_;
  SItemPos position_;
  // Stays empty until a case prepares it; a size of 0 is how Run knows there is nothing to send.
  Kt::Stream packet_;
  std::wstring text_;
};

void FillLine(XUI::CXUI_Wnd& line, const SelectorRequest& request, int32_t count) {
  Kt::Stream stream;
  request.WriteTo(stream);
  line.SetCustomDataAsPacket(stream);
  if (XUI::CXUI_Wnd* icon = line.GetControl(L"IMG_ICON")) {
    // The icon carries the bare item number besides the line's packet, because its draw handler
    // reads exactly that and does not parse the request.
    icon->SetCustomData(&request.itemNo, sizeof request.itemNo);
    icon->VSetText(std::to_wstring(count));
    // Lines are reused between openings, so a check left from an earlier choice has to be removed.
    ClearCheck(icon, false);
  }
  if (XUI::CXUI_Wnd* name = line.GetControl(L"SFRM_ITEM_NAME")) {
    const std::wstring text = UIScriptServices().ItemName(request.itemNo);
    if (!text.empty()) name->VSetText(text);
  }
}

}  // namespace

// Layout: mode, item number, then each map as a count followed by name and value pairs in key
// order. Numbers {CALL_UI 1, CallYesNoBox 0} without texts give mode, item, 2, "CALL_UI", 1,
// "CallYesNoBox", 0, 0. Names travel as wide strings and are converted back on reading.
void SelectorRequest::WriteTo(Kt::Stream& stream) const {
  stream.Push(mode);
  stream.Push(itemNo);
  stream.Push(static_cast<int32_t>(numbers.size()));
  for (const auto& [name, value] : numbers) {
    stream.Push(UNI(name));
    stream.Push(value);
  }
  stream.Push(static_cast<int32_t>(texts.size()));
  for (const auto& [name, value] : texts) {
    stream.Push(UNI(name));
    stream.Push(value);
  }
}

// Drops earlier entries first, so an object can be read into again. On false the request may be
// half filled and must not be used. A name that occurs twice keeps its last value.
bool SelectorRequest::ReadFrom(Kt::Stream& stream) {
  numbers.clear();
  texts.clear();
  uint32_t count = 0;
  if (!stream.Pop(mode) || !stream.Pop(itemNo) || !stream.PopCount(count, 8)) return false;
  for (uint32_t n = 0; n < count; ++n) {
    std::wstring name;
    int32_t value = 0;
    if (!stream.Pop(name) || !stream.Pop(value)) return false;
    numbers[MB(name)] = value;
  }
  if (!stream.PopCount(count, 8)) return false;
  for (uint32_t n = 0; n < count; ++n) {
    std::wstring name;
    std::wstring value;
    if (!stream.Pop(name) || !stream.Pop(value)) return false;
    texts[MB(name)] = value;
  }
  return true;
}

void Register(lua_State* L) {
  lua_tinker::def(L, "OnClickCustomTypeItem", &OnClickCustomTypeItem);
  lua_tinker::def(L, "OnDrawCustomTypeItemIcon", &OnDrawCustomTypeItemIcon);
  lua_tinker::def(L, "OnOKUseCustomTypeItem", &OnOKUseCustomTypeItem);
}

void Install() { AddScriptRegistration(&Register); }

void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& items, int32_t mode,
                                const std::map<std::string, int32_t>& numbers,
                                const std::map<std::string, std::wstring>& texts) {
  XUI::CXUI_Wnd* selector = XUI::CXUI_Manager::Instance().Activate(kSelectorId, true, std::wstring());
  auto* list = selector != nullptr ? dynamic_cast<XUI::CXUI_List*>(selector->GetControl(L"LIST_CUSTOM_ITEMS")) : nullptr;
  if (list == nullptr) return;
  while (list->VGetItemCount() < static_cast<int32_t>(items.size())) list->AddItem(std::wstring(), 0);
  while (list->VGetItemCount() > static_cast<int32_t>(items.size())) list->DeleteItem(list->VGetItemAt(list->VGetItemCount() - 1));
  // The list now has one line per item: with 5 old lines and 3 items, the last two were deleted.
  // Lines are filled in ascending item number, the map's order.
  XUI::tagListItem* entry = list->FirstItem();
  for (const auto& [itemNo, count] : items) {
    // A line without a window ends the filling.
    if (entry == nullptr || entry->pWnd == nullptr) break;
    FillLine(*entry->pWnd, SelectorRequest{mode, itemNo, numbers, texts}, count);
    entry = list->NextItem(entry);
  }
}

void OnClickCustomTypeItem(lwUIWnd icon) {
  XUI::CXUI_Wnd* clicked = icon.GetWnd();
  XUI::CXUI_Wnd* line = clicked != nullptr ? clicked->Parent() : nullptr;
  if (line == nullptr) return;
  Kt::Stream request;
  line->GetCustomDataAsPacket(request);
  auto* list = dynamic_cast<XUI::CXUI_List*>(line->Parent());
  if (list == nullptr) return;
  // Clears every line before the clicked icon is checked at the end, so one choice stands at a
  // time; the reverse order would wipe the new check too.
  for (XUI::tagListItem* entry = list->FirstItem(); entry != nullptr; entry = list->NextItem(entry)) {
    if (entry->pWnd != nullptr) ClearCheck(entry->pWnd->GetControl(L"IMG_ICON"), false);
  }
  XUI::CXUI_Wnd* ok = list->Parent() != nullptr ? list->Parent()->GetControl(L"BTN_OK") : nullptr;
  if (ok != nullptr) ok->SetCustomDataAsPacket(request);
  ClearCheck(clicked, true);
}

void OnDrawCustomTypeItemIcon(lwUIWnd icon) {
  auto* image = dynamic_cast<XUI::CXUI_Image*>(icon.GetWnd());
  int32_t itemNo = 0;
  // The size must match exactly, so an icon that has not been given an item number draws nothing.
  if (image == nullptr || image->GetCustomDataSize() != sizeof itemNo || !image->CopyCustomDataTo(&itemNo, sizeof itemNo)) {
    return;
  }
  UIItemUseGlobals::SetItemIconImage(*image, itemNo, 1.0f);
}

void OnOKUseCustomTypeItem(lwUIWnd button) {
  XUI::CXUI_Wnd* ok = button.GetWnd();
  // Without a request on the button nothing happens and the window stays open.
  if (ok == nullptr || ok->GetCustomDataSize() == 0) return;
  Kt::Stream stream;
  ok->GetCustomDataAsPacket(stream);
  SelectorRequest request;
  const bool read = request.ReadFrom(stream);
  // The window closes even if the packet cannot be read. The request was copied out beforehand, so
  // nothing below needs the button's data.
  TopWindow(ok)->VClose();
  if (!read || request.itemNo == 0) return;
  if (UIScriptServices().PlayerUnit() == nullptr || !UIScriptServices().HasInventory()) return;
  SItemPos position;
  // The mere presence of Pet_Item, whatever its value, widens the search; other requests skip
  // items lying in safes.
  const bool found = request.numbers.count("Pet_Item") != 0
                         ? UIScriptServices().FindInventoryItem(request.itemNo, position)
                         : UIScriptServices().FindInventoryItemOutsideSafes(request.itemNo, position);
  if (!found) {
    CallScript("CommonMsgBoxByTextTable", kNotFoundText, 1);
    return;
  }
  ChosenUse(request, position).Run();
}

}  // namespace UICustomItemsSelector
