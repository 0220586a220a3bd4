/*
 * Registers the script class of a friend entry and holds the two methods that do more than read a
 * field. Both work on the entry's own copy: a new group name stays in it, and the home button is
 * set from its home state.
 */
#include "client/features/community/lwFriendItem.h"

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Button.h"

bool lwFriendItem::RegisterWrapper(lua_State* L) {
  using C = lwFriendItem;
  lua_tinker::ClassChain<C>(L, "FriendItem")
      .SetConstructor<lwFriendItem>()
      .AddMethod("CharacterName", &C::CharacterName)
      .AddMethod("GroupName", &C::GroupName)
      .AddMethod("SetGroupName", &C::SetGroupName)
      .AddMethod("Guid", &C::Guid)
      .AddMethod("IsOnline", &C::IsOnline)
      .AddMethod("IsOffline", &C::IsOffline)
      .AddMethod("IsLinkStatus", &C::IsLinkStatus)
      .AddMethod("Location", &C::Location)
      .AddMethod("IsBlock_HeCanTalk", &C::IsBlock_HeCanTalk)
      .AddMethod("IsBlock_HeCanListen", &C::IsBlock_HeCanListen)
      .AddMethod("IsHaveHome", &C::IsHaveHome)
      .AddMethod("SetMyHomeStatus", &C::SetMyHomeStatus)
      .AddMethod("IsRequester", &C::IsRequester)
      .AddMethod("IsAccepter", &C::IsAccepter)
      .AddMethod("IsNil", &C::IsNil)
      .AddMethod("Level", &C::Level)
      .AddMethod("Channel", &C::Channel)
      .AddMethod("Class", &C::Class);
  return true;
}

void lwFriendItem::SetGroupName(const char* pcName) {
  // A null name leaves the group unchanged, while an empty one clears it.
  if (pcName != nullptr) m_kItem.groupName = UNI(pcName);
}

bool lwFriendItem::SetMyHomeStatus(lwUIWnd kWnd) const {
  XUI::CXUI_Wnd* pkWnd = kWnd.GetWnd();
  // A null window, a missing control and a control that is not a button all end as a null pointer
  // here, so one check covers them.
  auto* pkButton = pkWnd != nullptr ? dynamic_cast<XUI::CXUI_Button*>(pkWnd->GetControl(L"BTN_MYHOME_GO_NONE")) : nullptr;
  if (pkButton == nullptr) return false;
  pkButton->VDisable(!m_kItem.HasHome());
  return true;
}
