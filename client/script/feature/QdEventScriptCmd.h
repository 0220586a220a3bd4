#pragma once
// One command of an event as the scripts see it: its type, its attributes as
// text and the scratch parameters of the running event, lent only for the
// length of one update call.
#include <cstdint>
#include <map>
#include <string>

class QdEventScriptCmd {
 public:
  using Params = std::map<std::string, std::string>;

  QdEventScriptCmd(int32_t iEventNo, int32_t iCmdNo) : m_iEventNo(iEventNo), m_iCmdNo(iCmdNo) {}
  ~QdEventScriptCmd();
  QdEventScriptCmd(const QdEventScriptCmd&) = delete;
  QdEventScriptCmd& operator=(const QdEventScriptCmd&) = delete;

  // Names are kept in upper case, values too except those of the names whose
  // values are ids or script text. "TYPE" sets the type.
  void SetAttr(const std::string& kName, const std::string& kValue);
  // The value of the name in any case; "" when absent.
  const std::string& GetAttr(const char* pcName) const;
  const std::string& GetType() const { return m_kType; }
  int32_t GetEventNo() const { return m_iEventNo; }
  int32_t GetCmdNo() const { return m_iCmdNo; }

  void LendParams(Params* pkParams) { m_pkParams = pkParams; }
  // Null outside an update call.
  Params* GetParams() const { return m_pkParams; }

  // True the first time only: a bad value is shown once, then logged.
  bool FirstBoolError();

 private:
  int32_t m_iEventNo;
  int32_t m_iCmdNo;
  std::string m_kType;
  std::map<std::string, std::string> m_kAttrs;
  Params* m_pkParams = nullptr;
  bool m_bBoolErrorShown = false;
};
