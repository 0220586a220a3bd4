/*
 * Lets Lua scripts read a help object and switch it off through a small value that holds a plain
 * pointer to it. RegisterWrapper binds the names scripts use, and the methods below it test the
 * pointer on each call, because Forget can empty a value that a script still holds. The one setter
 * writes into the help object itself, so the next SaveHelpInfoFile puts the flag into the
 * character's file.
 */
#include "client/features/help/lwHelpObject.h"

#include "client/features/help/QdHelpObject.h"
#include "client/script/LuaClass.h"

void lwHelpObject::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwHelpObject>(L, "HelpObject")
      .SetConstructor<lua_tinker::Handle<QdHelpObject>>()
      .AddMethod("IsNil", &lwHelpObject::IsNil)
      .AddMethod("GetObject", &lwHelpObject::GetObject)
      .AddMethod("GetUIType", &lwHelpObject::GetUIType)
      .AddMethod("GetID", &lwHelpObject::GetID)
      .AddMethod("GetTitleTTID", &lwHelpObject::GetTitleTTID)
      .AddMethod("GetMessageTTID", &lwHelpObject::GetMessageTTID)
      .AddMethod("GetHelperMsgTTID", &lwHelpObject::GetHelperMsgTTID)
      .AddMethod("GetRelatedUIName", &lwHelpObject::GetRelatedUIName)
      .AddMethod("GetCallEventID", &lwHelpObject::GetCallEventID)
      .AddMethod("SetDoNotActivateAgain", &lwHelpObject::SetDoNotActivateAgain)
      .AddMethod("GetDoNotActivateAgain", &lwHelpObject::GetDoNotActivateAgain);
}

int32_t lwHelpObject::GetUIType() const { return m_pkObject != nullptr ? m_pkObject->m_iUIType : 0; }

// An object can have ID 0 itself, so scripts tell an empty value by IsNil and not by this 0.
int32_t lwHelpObject::GetID() const { return m_pkObject != nullptr ? m_pkObject->m_iID : 0; }

int32_t lwHelpObject::GetTitleTTID() const { return m_pkObject != nullptr ? m_pkObject->m_iTitle : 0; }

int32_t lwHelpObject::GetMessageTTID() const { return m_pkObject != nullptr ? m_pkObject->m_iMessage : 0; }

int32_t lwHelpObject::GetHelperMsgTTID() const { return m_pkObject != nullptr ? m_pkObject->m_iHelperMsg : 0; }

std::string lwHelpObject::GetRelatedUIName() const {
  return m_pkObject != nullptr ? m_pkObject->m_kRelatedUI : std::string();
}

int32_t lwHelpObject::GetCallEventID() const { return m_pkObject != nullptr ? m_pkObject->m_iCallEventID : 0; }

void lwHelpObject::SetDoNotActivateAgain(bool bSet) {
  if (m_pkObject != nullptr) m_pkObject->m_byDoNotActivateAgain = bSet ? 1 : 0;
}

// A loaded flag byte is stored as read, so a 2 from the file also counts as set.
bool lwHelpObject::GetDoNotActivateAgain() const {
  return m_pkObject != nullptr && m_pkObject->m_byDoNotActivateAgain != 0;
}
