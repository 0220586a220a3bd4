/*
 * Lets an event command's script update function read the command's attributes and keep scratch
 * parameters. Attributes and parameters are both text; the typed getters fetch that text and pass
 * it through one shared set of parsers, while the typed setters print to text and go through
 * SetParam. CallUpdate lends the parameter map to the command just for the script call, so
 * parameter access depends on that loan being in force.
 */
#include "client/script/feature/lwEventScriptCmd.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/app/QdError.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/QdEventScriptCmd.h"

namespace {

// Gives "" for no command, no lent map, a null name or an unknown name, so the parsers below
// always get text they can read. A found value is returned as a pointer into the map's own string
// and holds only until that entry is changed or removed.
const char* ParamText(const QdEventScriptCmd* pkCmd, const char* pcName) {
  if (pkCmd == nullptr || pkCmd->GetParams() == nullptr || pcName == nullptr) return "";
  const auto kFound = pkCmd->GetParams()->find(pcName);
  return kFound == pkCmd->GetParams()->end() ? "" : kFound->second.c_str();
}

// atoi reads leading digits and stops: "12abc" gives 12, and text with no number gives 0.
int32_t IntOf(const char* pcText) { return static_cast<int32_t>(std::atoi(pcText)); }

float FloatOf(const char* pcText) { return static_cast<float>(std::atof(pcText)); }

// Components not in the text read 0.
lwPoint3 PointOf(const char* pcText) {
  // Zeroed first because sscanf leaves alone what it can't match: "1.5,2" gives (1.5, 2, 0).
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::sscanf(pcText, "%f,%f,%f", &x, &y, &z);
  return lwPoint3(x, y, z);
}

// Opaque; components missing are 255 and are not clamped.
int32_t ColorOf(const char* pcText) {
  int r = 255, g = 255, b = 255;
  std::sscanf(pcText, "%d,%d,%d", &r, &g, &b);
  // Packed as alpha, red, green, blue from the top byte down: "255,128,0" gives 0xFFFF8000, which
  // the script sees as -32768. Empty text gives opaque white, 0xFFFFFFFF or -1.
  const uint32_t uiColor = (0xFFu << 24) + (static_cast<uint32_t>(r) << 16) + (static_cast<uint32_t>(g) << 8) +
                           static_cast<uint32_t>(b);
  return static_cast<int32_t>(uiColor);
}

// Only kText is folded to lower case, and only for A to Z, so pcWord must be given in lower case.
bool EqualsNoCase(const std::string& kText, const char* pcWord) {
  size_t i = 0;
  for (; pcWord[i] != '\0'; ++i) {
    if (i >= kText.size()) return false;
    char c = kText[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != pcWord[i]) return false;
  }
  // The lengths must agree too: "trues" matches all of "true" but still fails here.
  return i == kText.size();
}

}  // namespace

bool lwEventScriptCmd::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwEventScriptCmd>(L, "EventScriptCmd")
      .SetConstructor<lua_tinker::Handle<QdEventScriptCmd>>()
      .AddMethod("IsNil", &lwEventScriptCmd::IsNil)
      .AddMethod("GetObject", &lwEventScriptCmd::GetObject)
      .AddMethod("GetType", &lwEventScriptCmd::GetType)
      .AddMethod("GetAttr", &lwEventScriptCmd::GetAttr)
      .AddMethod("GetAttrInt", &lwEventScriptCmd::GetAttrInt)
      .AddMethod("GetAttrFloat", &lwEventScriptCmd::GetAttrFloat)
      .AddMethod("GetAttrPoint3", &lwEventScriptCmd::GetAttrPoint3)
      .AddMethod("GetAttrColor", &lwEventScriptCmd::GetAttrColor)
      .AddMethod("GetAttrBool", &lwEventScriptCmd::GetAttrBool)
      .AddMethod("GetParam", &lwEventScriptCmd::GetParam)
      .AddMethod("GetParamInt", &lwEventScriptCmd::GetParamInt)
      .AddMethod("GetParamFloat", &lwEventScriptCmd::GetParamFloat)
      .AddMethod("GetParamPoint3", &lwEventScriptCmd::GetParamPoint3)
      .AddMethod("GetParamColor", &lwEventScriptCmd::GetParamColor)
      .AddMethod("SetParam", &lwEventScriptCmd::SetParam)
      .AddMethod("SetParamInt", &lwEventScriptCmd::SetParamInt)
      .AddMethod("SetParamFloat", &lwEventScriptCmd::SetParamFloat);
  return true;
}

bool lwEventScriptCmd::CallUpdate(QdEventScriptCmd& kCmd, std::map<std::string, std::string>& kParams,
                                  float fAccumTime, float fFrameTime) {
  // The command's type picks the script function: type "Move" would call
  // "EventScript_Move_OnUpdate".
  const std::string kFunction = "EventScript_" + kCmd.GetType() + "_OnUpdate";
  // The map stays the caller's. It must be lent before the call, or the script's parameter reads
  // would be empty and its sets lost.
  kCmd.LendParams(&kParams);
  const bool bDone = CallScriptBool(kFunction.c_str(), lwEventScriptCmd(&kCmd), fAccumTime, fFrameTime);
  // Taken back before returning, so a command value the script has stored can't reach the caller's
  // map later.
  kCmd.LendParams(nullptr);
  return bDone;
}

const char* lwEventScriptCmd::GetType() const { return m_pkCmd != nullptr ? m_pkCmd->GetType().c_str() : ""; }

const char* lwEventScriptCmd::GetAttr(const char* pcName) const {
  return m_pkCmd != nullptr ? m_pkCmd->GetAttr(pcName).c_str() : "";
}

// A value with no command reads as empty text, so this gives 0.
int32_t lwEventScriptCmd::GetAttrInt(const char* pcName) const { return IntOf(GetAttr(pcName)); }

float lwEventScriptCmd::GetAttrFloat(const char* pcName) const { return FloatOf(GetAttr(pcName)); }

lwPoint3 lwEventScriptCmd::GetAttrPoint3(const char* pcName) const { return PointOf(GetAttr(pcName)); }

// Without a command this gives opaque white, not 0, because ColorOf starts from 255.
int32_t lwEventScriptCmd::GetAttrColor(const char* pcName) const { return ColorOf(GetAttr(pcName)); }

bool lwEventScriptCmd::GetAttrBool(const char* pcName) const {
  if (m_pkCmd == nullptr) return false;
  const std::string& kValue = m_pkCmd->GetAttr(pcName);
  // "true" and "false" match in any letter case, and an empty value counts as false without a
  // message. Anything else, "1" and "yes" included, shows a message box naming the event and
  // command, then reads as false.
  if (EqualsNoCase(kValue, "true")) return true;
  if (kValue.empty() || EqualsNoCase(kValue, "false")) return false;
  _QdMessageBox("EventScriptCommand Bool Parameter Error", "[Event %d CmdNum %d] Invalid Bool Value Attr:%s Value:%s",
                m_pkCmd->GetEventNo(), m_pkCmd->GetCmdNo(), pcName != nullptr ? pcName : "", kValue.c_str());
  return false;
}

const char* lwEventScriptCmd::GetParam(const char* pcName) const { return ParamText(m_pkCmd, pcName); }

int32_t lwEventScriptCmd::GetParamInt(const char* pcName) const { return IntOf(GetParam(pcName)); }

float lwEventScriptCmd::GetParamFloat(const char* pcName) const { return FloatOf(GetParam(pcName)); }

lwPoint3 lwEventScriptCmd::GetParamPoint3(const char* pcName) const { return PointOf(GetParam(pcName)); }

int32_t lwEventScriptCmd::GetParamColor(const char* pcName) const { return ColorOf(GetParam(pcName)); }

void lwEventScriptCmd::SetParam(const char* pcName, const char* pcValue) {
  // A set is silently ignored when no map is lent, so scripts can store values only while
  // CallUpdate is running.
  if (m_pkCmd == nullptr || m_pkCmd->GetParams() == nullptr || pcName == nullptr) return;
  (*m_pkCmd->GetParams())[pcName] = pcValue != nullptr ? pcValue : "";
}

void lwEventScriptCmd::SetParamInt(const char* pcName, int32_t iValue) {
  char acText[256];
  std::snprintf(acText, sizeof acText, "%d", iValue);
  SetParam(pcName, acText);
}

void lwEventScriptCmd::SetParamFloat(const char* pcName, float fValue) {
  char acText[256];
  // "%f" keeps six decimals: 0.5 is stored as "0.500000", and 0.0000001 reads back as 0. Even the
  // largest float needs under 50 characters, so the buffer is large enough.
  std::snprintf(acText, sizeof acText, "%f", static_cast<double>(fValue));
  SetParam(pcName, acText);
}
