#pragma once
// Script class "HelpSystem": the scripts' hand on the program's help system,
// and the globals that reach it and keep its character GUID. Every method
// works on the one help system, whatever value it is called on.
#include <cstdint>

#include "client/features/help/lwHelpObject.h"
#include "client/script/LuaValue.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;
class QdHelpSystem;

class lwHelpSystem {
 public:
  lwHelpSystem() = default;
  explicit lwHelpSystem(lua_tinker::Handle<QdHelpSystem> kHandle) : m_pkSystem(kHandle.pointer) {}
  explicit lwHelpSystem(QdHelpSystem* pkSystem) : m_pkSystem(pkSystem) {}

  // Both classes and the globals "GetHelpSystem", "RegistHelperGuid",
  // "RemoveHelperGuid" and "GetHelperGuid".
  static void RegisterWrapper(lua_State* L);

  const void* Borrowed() const { return m_pkSystem; }
  void Forget() { m_pkSystem = nullptr; }

  bool IsNil() const { return m_pkSystem == nullptr; }
  lua_tinker::Handle<QdHelpSystem> GetObject() const { return {m_pkSystem}; }
  void ActivateByConditionString(const char* pcName, const char* pcValue);
  void ActivateByConditionInt(const char* pcName, int32_t iValue);
  void ActivateNextObject();
  void ActivatePrevObject();
  void LoadHelpInfoFile(lwGUID kGuid);
  void SaveHelpInfoFile(lwGUID kGuid);
  lwHelpObject GetActivatedObject() const;
  // The counts go to 0; the character GUID stays.
  void ResetActivatingCount();
  // The help book's pages.
  void InitHelpMain(lwUIWnd kWnd);
  void OnClickHelpBeginPage(lwUIWnd kWnd);
  void OnClickHelpEndPage(lwUIWnd kWnd);
  void OnClickHelpNextPage(lwUIWnd kWnd, bool bBack);
  void OnClickHelpPage(lwUIWnd kWnd);

 private:
  QdHelpSystem* m_pkSystem = nullptr;
};
