/*
 * Answers fetches from a map of prepared bodies; the address is recorded before the lookup, so
 * failed asks count too, and bodies are copied out, so they can be fetched again.
 */
#include "platform/wininet/ScriptedInternetBackend.h"

namespace win32 {

void ScriptedInternetBackend::SetBody(const std::string& kUrl, const std::string& kBody) {
  SetBody(kUrl, Chunks{std::vector<uint8_t>(kBody.begin(), kBody.end())});
}

bool ScriptedInternetBackend::Fetch(const std::string& kUrl, Chunks& kChunks) {
  m_kAsked.push_back(kUrl);
  const auto kFound = m_kBodies.find(kUrl);
  if (kFound == m_kBodies.end()) return false;
  kChunks = kFound->second;
  return true;
}

}  // namespace win32
