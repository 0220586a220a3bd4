#pragma once
// A backend for tests: each address answers with the chunks set for it, or
// fails to open; every address asked is recorded. No network.
#include <map>
#include <string>
#include <vector>

#include "platform/wininet/InternetBackend.h"

namespace win32 {

class ScriptedInternetBackend : public InternetBackend {
 public:
  void SetBody(const std::string& kUrl, Chunks kChunks) { m_kBodies[kUrl] = std::move(kChunks); }
  void SetBody(const std::string& kUrl, const std::string& kBody);
  // An address with no body set fails to open.
  void Forget(const std::string& kUrl) { m_kBodies.erase(kUrl); }
  const std::vector<std::string>& Asked() const { return m_kAsked; }

  bool Fetch(const std::string& kUrl, Chunks& kChunks) override;

 private:
  std::map<std::string, Chunks> m_kBodies;
  std::vector<std::string> m_kAsked;
};

}  // namespace win32
