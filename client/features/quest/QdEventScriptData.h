#pragma once
// One loaded event script: its commands in file order, read from the event's
// XML or from the cache file the client writes beside it. A script that runs
// or waits to run cannot be reloaded.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QdEventScriptCmd;
class TiXmlDocument;

class QdEventScriptData {
 public:
  QdEventScriptData();
  ~QdEventScriptData();
  QdEventScriptData(const QdEventScriptData&) = delete;
  QdEventScriptData& operator=(const QdEventScriptData&) = delete;

  // Takes the command; null is reported and refused.
  QdEventScriptCmd* AddNewCmd(QdEventScriptCmd* pkCmd);
  // The cache when it is usable and not older than the XML, else the XML,
  // which is then cached.
  bool LoadFromFile(int32_t iEventNo);
  bool LoadFromXml(const std::string& kPath);
  // The commands of a parsed event file, appended in file order; elements
  // other than CMD are reported and skipped.
  void ReadXml(const TiXmlDocument& kDocument);
  bool LoadFromBin(const std::string& kPath);
  // Writes nothing when a text is too long for the cache's length bytes.
  void WriteBin(const std::string& kPath) const;
  bool IsXmlNewer() const;
  // Refused while an instance exists.
  bool Reload();
  void Clear();

  int32_t GetEventNo() const { return m_iEventNo; }
  size_t GetCmdCount() const { return m_kCmds.size(); }
  QdEventScriptCmd* GetCmd(size_t uiCmdNo) const { return m_kCmds[uiCmdNo].get(); }
  int32_t GetInstanceCount() const { return m_iInstanceCount; }
  void IncInstanceCount() { ++m_iInstanceCount; }
  void DecInstanceCount();

  // "../XML/EventScript/Event<N>.BIN" and "EventScript/Event<N>.XML".
  static std::string BinPath(int32_t iEventNo);
  static std::string XmlPath(int32_t iEventNo);

 private:
  std::vector<std::unique_ptr<QdEventScriptCmd>> m_kCmds;
  int32_t m_iEventNo = -1;
  int32_t m_iInstanceCount = 0;
};
