/*
 * Passes each option call of the window scripts straight to the QdOption it was built with, adding
 * no state, checks or locking. Edits made through it land in the current map and take effect only
 * when the script applies them, or are dropped when it cancels.
 */
#include "client/app/QdOptionScriptAccess.h"

#include "client/app/QdOption.h"

int32_t QdOptionScriptAccess::GetValue(const std::string &group, const std::string &key) {
  return m_kOptions.GetValue(group, key);
}

std::string QdOptionScriptAccess::GetText(const std::string &group, const std::string &key) {
  return m_kOptions.GetText(group, key);
}

int32_t QdOptionScriptAccess::GetDefaultValue(const std::string &group, const std::string &key) {
  return m_kOptions.GetDefaultValue(group, key);
}

std::string QdOptionScriptAccess::GetDefaultText(const std::string &group, const std::string &key) {
  return m_kOptions.GetDefaultText(group, key);
}

void QdOptionScriptAccess::SetValue(const std::string &group, const std::string &key, int32_t value, const char *text) {
  // The result is dropped, so a script is not told when the map refuses a value, for example
  // because it is full.
  m_kOptions.SetValue(group, key, value, text);
}

void QdOptionScriptAccess::SetSysValue(const std::string &group, const std::string &key, int32_t value,
                                       const char *text) {
  m_kOptions.SetSysValue(group, key, value, text);
}

void QdOptionScriptAccess::ApplyConfig() { m_kOptions.ApplyConfig(); }
bool QdOptionScriptAccess::ApplyKeySet() { return m_kOptions.ApplyKeySet(); }
void QdOptionScriptAccess::CancelConfig() { m_kOptions.CancelConfig(); }
void QdOptionScriptAccess::CancelKeySet() { m_kOptions.CancelKeySet(); }
void QdOptionScriptAccess::DefaultConfig() { m_kOptions.DefaultConfig(); }
void QdOptionScriptAccess::DefaultKeySet() { m_kOptions.DefaultKeySet(); }
bool QdOptionScriptAccess::Save(bool send) { return m_kOptions.Save(send); }
// The action is a unique key; the answer is a key code, or 0 when nothing is bound.
int32_t QdOptionScriptAccess::GetBoundKey(int32_t action) { return m_kOptions.GetBoundKey(action); }
bool QdOptionScriptAccess::IsDisplayHelmet() { return m_kOptions.IsDisplayHelmet(); }
void QdOptionScriptAccess::SetDisplayHelmet(bool show) { m_kOptions.SetDisplayHelmet(show); }
// The number is a key code, while KeyDisplay below takes a unique key, so the two cannot share an
// argument.
bool QdOptionScriptAccess::KeySetName(int32_t number, std::string& name) { return m_kOptions.GetKeyName(number, name); }
bool QdOptionScriptAccess::KeyDisplay(int32_t key, std::wstring& caption, int32_t& icon) {
  return m_kOptions.GetKeyMapInfo(key, caption, icon);
}
