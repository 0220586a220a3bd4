/*
 * Lets the player spread free stat points over four stats and use the items that reset them.
 * Register binds the script globals to the one shared instance. Call loads the free points, opens
 * the window and draws it; ModifyStat then moves points between remaining_ and pending_ without
 * telling the server, and SendModifyAddStatus sends what is pending and starts over. RecvAnswer
 * turns the server's result code into a chat line or a warning. The reset items take a separate
 * path through a yes/no box.
 */
#include "client/uiscript/QdActiveStatus.h"

#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwPacket.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Per stat type 1 to 4: the player's ability, the class definition's
// maximum ability and the reset item.
struct StatRow {
  // An ability number that SendModifyAddStatus pushes as it is, so this 16-bit type is part of the
  // packet's layout.
  uint16_t ability;
  uint16_t maximum;
  int32_t resetItem;
};
constexpr StatRow kStats[] = {{10, 11, 98004350}, {13, 14, 98004360}, {16, 17, 98004370}, {19, 20, 98004380}};
constexpr int32_t kResetAllItem = 98004390;
// The order the server reads the pending points in: type 4 before type 3.
constexpr int32_t kSendOrder[] = {1, 2, 4, 3};

bool IsStatType(int32_t type) { return type >= 1 && type <= 4; }

// Does not check its argument: the type must be 1 to 4, so script input has to pass IsStatType
// first.
const StatRow& RowOf(int32_t type) { return kStats[type - 1]; }

XUI::CXUI_Wnd* StatusWindow() {
  return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ACTIVE_STATUS");
}

// The controls count from 0 and the types from 1, so type 3 is FRM_ELEM2. A closed window gives
// null.
XUI::CXUI_Wnd* StatControl(XUI::CXUI_Wnd* window, int32_t type) {
  return window != nullptr ? window->GetControl(L"FRM_ELEM" + std::to_wstring(type - 1)) : nullptr;
}

void SetNumber(XUI::CXUI_Wnd* parent, const wchar_t* id, int32_t value) {
  if (XUI::CXUI_Wnd* control = parent->GetControl(id)) control->VSetText(std::to_wstring(value));
}

void StatusWarning(int32_t number) { UIScriptServices().AddWarnData(TTW(number), 1, 0); }

}  // namespace

QdActiveStatus& QdActiveStatus::Instance() {
  static QdActiveStatus status;
  return status;
}

void QdActiveStatus::Register(lua_State* L) {
  using lua_tinker::def;
  def(L, "InitUIData_AS", +[] { return Instance().InitUIData(); });
  def(L, "Call_AS", +[] { Instance().Call(); });
  def(L, "Update_AS", +[] { Instance().Update(); });
  def(L, "ModifyStat_AS", +[](int32_t type, bool increase) { Instance().ModifyStat(type, increase); });
  def(L, "SendModifyAddStatus_AS", +[] { return Instance().SendModifyAddStatus(); });
  def(L, "UseInitStatusItem_AS", +[](int32_t type) { return Instance().UseInitStatusItem(type); });
  def(L, "UseInitAllStatusItem_AS", +[] { return Instance().UseInitAllStatusItem(); });
  def(L, "GetAddtionlaStatus_AS", +[](int32_t type) { return Instance().GetAdditionalStatus(type); });
  def(L, "IsModifiedStatusInUI_AS", +[] { return Instance().IsModifiedStatusInUI(); });
}

int32_t QdActiveStatus::InitUIData() {
  pending_.fill(0);
  CUnit* player = UIScriptServices().PlayerUnit();
  // Ability 21 holds the player's unspent points.
  remaining_ = player != nullptr ? player->GetAbil(21) : 0;
  return remaining_;
}

void QdActiveStatus::Call() {
  InitUIData();
  UIWindowGlobals::ActivateUI("SFRM_ACTIVE_STATUS", false, nullptr);
  // Has to follow ActivateUI, because Redraw looks the controls up in the open window and draws
  // nothing without them.
  Update();
}

void QdActiveStatus::Update() {
  for (int32_t type = 1; type <= 4; ++type) Redraw(type);
}

void QdActiveStatus::Redraw(int32_t type) {
  CUnit* player = UIScriptServices().PlayerUnit();
  XUI::CXUI_Wnd* window = StatusWindow();
  XUI::CXUI_Wnd* control = StatControl(window, type);
  if (player == nullptr || control == nullptr) return;
  const int32_t pending = pending_[type - 1];
  SetNumber(control, L"SFRM_BNS", pending);
  SetNumber(control, L"SFRM_ACC_BNS", player->GetAbil(RowOf(type).ability) + pending);
  SetNumber(window, L"FRM_REMAIN_STAT_VALUE", remaining_);
}

void QdActiveStatus::ModifyStat(int32_t type, bool increase) {
  CUnit* player = UIScriptServices().PlayerUnit();
  if (!IsStatType(type) || player == nullptr || StatControl(StatusWindow(), type) == nullptr) return;
  const int32_t delta = increase ? 1 : -1;
  int32_t& pending = pending_[type - 1];
  // Summed in 64 bits so that a large ability value cannot overflow. With ability 50, 2 pending
  // and an increase, the total is 53.
  const int64_t total = int64_t{player->GetAbil(RowOf(type).ability)} + pending + delta;
  // Points can be taken back down to the pending 0, but not out of what the player already has.
  if (total < 0 || pending + delta < 0) return;
  const int32_t maximum = UIScriptServices().ClassDefAbil(player->GetAbil(2), player->GetAbil(1), RowOf(type).maximum);
  if (maximum < total) {
    StatusWarning(790652);
    return;
  }
  // A decrease has delta -1 and so gives a point back. With 1 remaining, an increase passes and
  // leaves 0; the next one would reach -1 and is refused with a warning.
  if (remaining_ - delta < 0) {
    StatusWarning(790651);
    return;
  }
  // Both change by the same delta, so remaining_ plus the pending points stays at the total
  // InitUIData loaded.
  pending += delta;
  remaining_ -= delta;
  Redraw(type);
}

bool QdActiveStatus::SendModifyAddStatus() {
  Kt::Stream packet(kModifyPacket);
  // The number of entries that follow; each is a 16-bit ability number and a 32-bit count, and a
  // stat without pending points is sent as 0. The abilities go out as 10, 13, 19, 16.
  packet.Push(uint32_t{4});
  for (int32_t type : kSendOrder) {
    packet.Push(RowOf(type).ability);
    packet.Push(pending_[type - 1]);
  }
  UIScriptServices().SendPacket(packet);
  // Drops the pending points without waiting for RecvAnswer, so a second call does not send the
  // same points again.
  InitUIData();
  return true;
}

bool QdActiveStatus::UseInitStatusItem(int32_t type) { return IsStatType(type) && UseResetItem(RowOf(type).resetItem); }

bool QdActiveStatus::UseInitAllStatusItem() { return UseResetItem(kResetAllItem); }

bool QdActiveStatus::UseResetItem(int32_t itemNo) {
  QdUIScriptServices& services = UIScriptServices();
  if (services.PlayerUnit() == nullptr || !services.HasInventory()) return false;
  const std::wstring name = services.ItemName(itemNo);
  SItemPos position;
  if (services.FindInventoryItem(itemNo, position)) {
    // The request is built before the question is asked and handed to the box, so it carries the
    // item's position and the server time of this moment.
    Kt::Stream packet(kResetItemPacket);
    packet.Push(position);
    packet.Push(services.ServerTimeStamp32());
    const std::string text = MB(FormatTTW(790650, 260, name.c_str()));
    UIMessageBoxes::CallCommonMsgYesNoBox(text.c_str(), lwPacket(&packet, false), false, 27, nullptr, true);
    return true;
  }
  // Without the item in the inventory, a message box naming it opens instead and no request is
  // made. This still counts as handled, so the result is true.
  XUI::CXUI_Wnd* box = UIWindowGlobals::ActivateUI("SFRM_ACTIVE_MSG_BOX", true, nullptr).GetWnd();
  XUI::CXUI_Wnd* line = box != nullptr ? box->GetControl(L"SFR_SDW") : nullptr;
  if (line != nullptr) line->VSetText(FormatTTW(790649, 260, name.c_str()));
  return true;
}

int32_t QdActiveStatus::GetAdditionalStatus(int32_t type) const { return IsStatType(type) ? pending_[type - 1] : 0; }

bool QdActiveStatus::IsModifiedStatusInUI() const {
  for (int32_t pending : pending_) {
    if (pending != 0) return true;
  }
  return false;
}

bool QdActiveStatus::UseInitStatusItemByNo(int32_t itemNo) {
  if (itemNo == kResetAllItem) return UseInitAllStatusItem();
  for (int32_t type = 1; type <= 4; ++type) {
    // Finds the stat from its item: 98004370 is in the third row and resets type 3.
    if (RowOf(type).resetItem == itemNo) return UseInitStatusItem(type);
  }
  return false;
}

bool QdActiveStatus::RecvAnswer(Kt::Stream& packet) {
  int32_t result = 0;
  if (!packet.Pop(result)) return false;
  // The failure codes have the top bit set and are negative as int32_t; unsigned, they compare
  // directly with the hex constants and the range below.
  const uint32_t code = static_cast<uint32_t>(result);
  if (code == 0) {
    UIScriptServices().AddChatLog(TTW(790653), 14);
  } else if (code == 0x80004025u) {
    StatusWarning(790651);
  } else if (code >= 0x80004026u && code <= 0x80004029u) {
    StatusWarning(790652);
  } else {
    return false;
  }
  return true;
}
