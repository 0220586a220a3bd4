#include "client/script/feature/QdEventScriptCmd.h"

#include <array>

#include "client/script/ScriptBorrowRegistry.h"

namespace {

std::string UpperAscii(const char* pcText) {
  std::string kText = pcText != nullptr ? pcText : "";
  for (char& c : kText)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return kText;
}

bool KeepsCase(const std::string& kName) {
  static const std::array<const char*, 5> kNames = {"FUNC", "FACEID", "OBJECTID", "CAMERAID", "COMMAND"};
  for (const char* pcName : kNames)
    if (kName == pcName) return true;
  return false;
}

}  // namespace

QdEventScriptCmd::~QdEventScriptCmd() { ScriptBorrowRegistry::Leave(this); }

void QdEventScriptCmd::SetAttr(const std::string& kName, const std::string& kValue) {
  const std::string kUpperName = UpperAscii(kName.c_str());
  const std::string kStored = KeepsCase(kUpperName) ? kValue : UpperAscii(kValue.c_str());
  if (kUpperName == "TYPE")
    m_kType = kStored;
  else
    m_kAttrs[kUpperName] = kStored;
}

const std::string& QdEventScriptCmd::GetAttr(const char* pcName) const {
  static const std::string s_kEmpty;
  const auto kFound = m_kAttrs.find(UpperAscii(pcName));
  return kFound == m_kAttrs.end() ? s_kEmpty : kFound->second;
}

bool QdEventScriptCmd::FirstBoolError() {
  if (m_bBoolErrorShown) return false;
  m_bBoolErrorShown = true;
  return true;
}
