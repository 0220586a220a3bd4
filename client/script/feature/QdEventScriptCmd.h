#pragma once
// One command of an event as the scripts see it: its type, its attributes as
// text and the scratch parameters of the running event, lent only for the
// length of one update call.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

class TiXmlAttribute;

class QdEventScriptCmd {
 public:
  using Params = std::map<std::string, std::string>;

  QdEventScriptCmd(int32_t iEventNo, int32_t iCmdNo) : m_iEventNo(iEventNo), m_iCmdNo(iCmdNo) {}
  ~QdEventScriptCmd();
  QdEventScriptCmd(const QdEventScriptCmd&) = delete;
  QdEventScriptCmd& operator=(const QdEventScriptCmd&) = delete;

  // A command from the attributes of a CMD element, or from its record in an
  // event's cache file; null when the record is short or damaged.
  static QdEventScriptCmd* CreateFromXml(const TiXmlAttribute* pkFirst, int32_t iEventNo, int32_t iCmdNo);
  static QdEventScriptCmd* CreateFromBin(std::istream& kFile, int32_t iEventNo, int32_t iCmdNo);

  bool ParseXml(const TiXmlAttribute* pkFirst);
  // Texts as held, no case change.
  bool ReadBin(std::istream& kFile);
  bool WriteBin(std::ostream& kFile) const;
  // Every text fits the cache's one length byte.
  bool FitsBin() const;

  // Names are kept in upper case, values too except those of the names whose
  // values are ids or script text. "TYPE" sets the type; a name already held
  // keeps its first value.
  void SetAttr(const std::string& kName, const std::string& kValue);
  // The value of the name in any case; "" when absent.
  const std::string& GetAttr(const char* pcName) const;
  const std::string& GetType() const { return m_kType; }
  int32_t GetEventNo() const { return m_iEventNo; }
  int32_t GetCmdNo() const { return m_iCmdNo; }

  // Runs the type's script function once with the running instance's
  // parameters; true when the command is done.
  bool Update(float fAccumTime, float fFrameTime, Params& kParams);

  void LendParams(Params* pkParams) { m_pkParams = pkParams; }
  // Null outside an update call.
  Params* GetParams() const { return m_pkParams; }

 private:
  int32_t m_iEventNo;
  int32_t m_iCmdNo;
  std::string m_kType;
  std::map<std::string, std::string> m_kAttrs;
  Params* m_pkParams = nullptr;
};
