/*
 * Binds the help system, the help book and the character GUID to Lua. Nearly all calls go through
 * Help() to the one global system, and the pointer in a script's value serves only IsNil,
 * GetObject and the handle bookkeeping. A session loads a character's progress, activates objects
 * and saves; loading does nothing while a loaded GUID is set, and saving does nothing without one.
 * The page functions hand the script's window on to HelpBook.
 */
#include "client/features/help/lwHelpSystem.h"

#include <string>

#include "client/features/help/HelpBook.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/script/LuaClass.h"

namespace {

QdHelpSystem& Help() { return g_kHelpSystem; }

// Building a std::string from a null pointer is undefined, so a null argument becomes an empty
// text before it reaches the system.
std::string Text(const char* pcText) { return pcText != nullptr ? pcText : std::string(); }

lwHelpSystem GetHelpSystem() { return lwHelpSystem(&Help()); }

void RegistHelperGuid(lwGUID kGuid) { Help().SetHelperGuid(kGuid.GetGUID()); }

// The next LoadHelpInfoFile reads the character's file again.
void RemoveHelperGuid() {
  Help().SetHelperGuid(Kt::GUID());
  // LoadHelpInfoFile returns at once while this GUID is set, so it must be cleared too.
  // SaveHelpInfoFile then writes nothing until the next load, so progress worth keeping has to be
  // saved before this call.
  Help().SetLoadedPlayerGuid(Kt::GUID());
}

lwGUID GetHelperGuid() { return lwGUID(Help().GetHelperGuid()); }

}  // namespace

void lwHelpSystem::RegisterWrapper(lua_State* L) {
  // Registered along with the system, whose GetActivatedObject returns a HelpObject value.
  lwHelpObject::RegisterWrapper(L);
  lua_tinker::ClassChain<lwHelpSystem>(L, "HelpSystem")
      .SetConstructor<lua_tinker::Handle<QdHelpSystem>>()
      .AddMethod("IsNil", &lwHelpSystem::IsNil)
      .AddMethod("GetObject", &lwHelpSystem::GetObject)
      .AddMethod("ActivateByConditionString", &lwHelpSystem::ActivateByConditionString)
      .AddMethod("ActivateByConditionInt", &lwHelpSystem::ActivateByConditionInt)
      .AddMethod("ActivateNextObject", &lwHelpSystem::ActivateNextObject)
      .AddMethod("ActivatePrevObject", &lwHelpSystem::ActivatePrevObject)
      .AddMethod("LoadHelpInfoFile", &lwHelpSystem::LoadHelpInfoFile)
      .AddMethod("SaveHelpInfoFile", &lwHelpSystem::SaveHelpInfoFile)
      .AddMethod("GetActivatedObject", &lwHelpSystem::GetActivatedObject)
      .AddMethod("ResetActivatingCount", &lwHelpSystem::ResetActivatingCount)
      .AddMethod("InitHelpMain", &lwHelpSystem::InitHelpMain)
      .AddMethod("OnClickHelpBeginPage", &lwHelpSystem::OnClickHelpBeginPage)
      .AddMethod("OnClickHelpEndPage", &lwHelpSystem::OnClickHelpEndPage)
      .AddMethod("OnClickHelpNextPage", &lwHelpSystem::OnClickHelpNextPage)
      .AddMethod("OnClickHelpPage", &lwHelpSystem::OnClickHelpPage);
  lua_tinker::def(L, "GetHelpSystem", &GetHelpSystem);
  lua_tinker::def(L, "RegistHelperGuid", &RegistHelperGuid);
  lua_tinker::def(L, "RemoveHelperGuid", &RemoveHelperGuid);
  lua_tinker::def(L, "GetHelperGuid", &GetHelperGuid);
}

void lwHelpSystem::ActivateByConditionString(const char* pcName, const char* pcValue) {
  Help().ActivateByConditionString(Text(pcName), Text(pcValue));
}

void lwHelpSystem::ActivateByConditionInt(const char* pcName, int32_t iValue) {
  Help().ActivateByConditionInt(Text(pcName), iValue);
}

void lwHelpSystem::ActivateNextObject() { Help().ActivateNextObject(); }

void lwHelpSystem::ActivatePrevObject() { Help().ActivatePrevObject(); }

void lwHelpSystem::LoadHelpInfoFile(lwGUID kGuid) { Help().LoadHelpInfoFile(kGuid.GetGUID()); }

void lwHelpSystem::SaveHelpInfoFile(lwGUID kGuid) { Help().SaveHelpInfoFile(kGuid.GetGUID()); }

lwHelpObject lwHelpSystem::GetActivatedObject() const { return lwHelpObject(Help().GetActivatedObject()); }

void lwHelpSystem::ResetActivatingCount() {
  // Taken as a copy, because the system's own reset clears the member. With the GUID put back, a
  // later LoadHelpInfoFile does not bring the old counts back from the file, and SaveHelpInfoFile
  // can still store the zeros.
  const Kt::GUID kKept = Help().GetLoadedPlayerGuid();
  Help().ResetActivatingCount();
  Help().SetLoadedPlayerGuid(kKept);
}

void lwHelpSystem::InitHelpMain(lwUIWnd kWnd) { HelpBook::InitHelpMain(kWnd.GetWnd()); }

void lwHelpSystem::OnClickHelpBeginPage(lwUIWnd kWnd) { HelpBook::OnClickHelpBeginPage(kWnd.GetWnd()); }

void lwHelpSystem::OnClickHelpEndPage(lwUIWnd kWnd) { HelpBook::OnClickHelpEndPage(kWnd.GetWnd()); }

// With bBack the book moves to the group of pages before, otherwise to the one after.
void lwHelpSystem::OnClickHelpNextPage(lwUIWnd kWnd, bool bBack) {
  HelpBook::OnClickHelpNextPage(kWnd.GetWnd(), bBack);
}

void lwHelpSystem::OnClickHelpPage(lwUIWnd kWnd) { HelpBook::OnClickHelpPage(kWnd.GetWnd()); }
