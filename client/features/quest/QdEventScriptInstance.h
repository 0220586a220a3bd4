#pragma once
// One playing or waiting run of a loaded event script: the command it is on
// and that command's working parameters. While it exists its script cannot
// be reloaded.
#include <cstdint>
#include <map>
#include <string>

class QdEventScriptData;

class QdEventScriptInstance {
 public:
  explicit QdEventScriptInstance(QdEventScriptData* pkScript);
  ~QdEventScriptInstance();
  QdEventScriptInstance(const QdEventScriptInstance&) = delete;
  QdEventScriptInstance& operator=(const QdEventScriptInstance&) = delete;

  // Runs commands from the current one while they report done; true once
  // the last is done.
  bool Update(float fAccumTime, float fFrameTime);
  int32_t GetEventNo() const;

 private:
  QdEventScriptData* m_pkScript;
  size_t m_uiCmdNo = 0;
  std::map<std::string, std::string> m_kParams;
};
