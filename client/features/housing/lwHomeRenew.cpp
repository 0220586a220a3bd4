/*
 * Joins twelve housing window modules behind one call, so that a single Register binds their
 * script functions to one Lua state.
 */
#include "client/features/housing/lwHomeRenew.h"

#include "client/features/housing/HomeServiceWindows.h"
#include "client/features/housing/MyhomeAptWindows.h"
#include "client/features/housing/MyhomeBoardNames.h"
#include "client/features/housing/MyhomeBuffDisplay.h"
#include "client/features/housing/MyhomeChatMenus.h"
#include "client/features/housing/MyhomeChatRoomList.h"
#include "client/features/housing/MyhomeChatWindows.h"
#include "client/features/housing/MyhomeEmoticonPanel.h"
#include "client/features/housing/MyhomeEnterWindow.h"
#include "client/features/housing/MyhomeInvitations.h"
#include "client/features/housing/MyhomePositionMap.h"
#include "client/features/housing/MyhomeVisitLog.h"
#include "client/script/LuaClass.h"

namespace lwHomeRenew {

namespace {

// Layouts call it; there is nothing for it to do.
void DoHomeRenew() {}

}  // namespace

// A module's functions reach the scripts through its line here, so a new window module of this
// group needs its own call. All of them share the state passed in.
void Register(lua_State* L) {
  // Calling a name that Lua does not know is a script error, so the empty function has to stay
  // bound for as long as a layout calls it.
  lua_tinker::def(L, "DoHomeRenew", &DoHomeRenew);
  MyhomeEnterWindow::Register(L);
  MyhomeAptWindows::Register(L);
  MyhomeChatWindows::Register(L);
  MyhomeChatRoomList::Register(L);
  MyhomeChatMenus::Register(L);
  MyhomeVisitLog::Register(L);
  MyhomeInvitations::Register(L);
  MyhomePositionMap::Register(L);
  MyhomeBoardNames::Register(L);
  HomeServiceWindows::Register(L);
  MyhomeEmoticonPanel::Register(L);
  MyhomeBuffDisplay::Register(L);
}

}  // namespace lwHomeRenew
