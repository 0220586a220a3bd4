#pragma once
// Counts how often each resource is requested, by name and type, with the
// engine times of the first and last request and the mean gap between
// requests, and writes the table to the statistics log. Any thread.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class QdResourceMonitor {
 public:
  enum ResourceType : int32_t { GENERAL = 0, NIF = 1, TEXTURE = 2, PARTICLE = 3, AUDIO = 4, ACTION = 5, ALL = 6 };

  struct Counter {
    uint32_t uiCount = 0;
    float fFirst = 0.0f;
    float fLast = 0.0f;
    float fAverageGap = 0.0f;
    int32_t eResourceType = GENERAL;
  };

  static QdResourceMonitor& Instance();

  // Counts one request under the name as given (an empty name and a type
  // outside 0-5 are ignored). A later request of another type keeps the
  // first type and logs the mismatch.
  void IncreaseResourceCounter(const std::string& kName, int32_t eType);
  // The same under the upper-cased name; nothing for null.
  void IncreaseResourceCounter(const char* pcName, int32_t eType);
  // Type ALL writes every row, 0-5 the rows of that type.
  void WriteReport(int32_t eType);

  bool GetCounter(const std::string& kName, Counter& kOut) const;
  void Clear();
  // The clock in engine seconds; null puts the engine clock back. Tests.
  void SetClock(float (*pfnSeconds)());

  static const char* TypeName(int32_t eType);

 private:
  mutable std::mutex m_kLock;
  std::map<std::string, Counter> m_kCounters;
  float (*m_pfnSeconds)() = nullptr;
};
