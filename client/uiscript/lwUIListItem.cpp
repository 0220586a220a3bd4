/*
 * Lets scripts hold a list or tree entry and step from it to its window. An entry is made from a
 * raw handle through ListItemOfHandle, and the value only borrows the pointer.
 */
#include "client/uiscript/lwUIListItem.h"

#include "client/script/LuaClass.h"
#include "client/uiscript/UIScriptClasses.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/tagListItem.h"

namespace {

lwUIListItem ListItemOfHandle(XUI::tagListItem* item) { return lwUIListItem(item); }

}  // namespace

bool lwUIListItem::Register(lua_State* L) {
  lua_tinker::AddClass<lwUIListItem>(L, "UIListItem");
  SetHandleConstructor<lwUIListItem, XUI::tagListItem, &ListItemOfHandle>(L);
  lua_tinker::AddMethod<lwUIListItem>(L, "IsNil", &lwUIListItem::IsNil);
  lua_tinker::AddMethod<lwUIListItem>(L, "GetWnd", &lwUIListItem::GetWnd);
  return true;
}

// A nil entry and an entry without a window both give a nil window value and one warning line in
// the log.
lwUIWnd lwUIListItem::GetWnd() const { return lwUIWnd(item_ != nullptr ? item_->pWnd : nullptr, true); }
