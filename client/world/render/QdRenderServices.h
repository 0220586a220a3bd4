#pragma once
// What the client's render helpers need of the client application: the
// resource statistics and the debugger lines of the application's reports.
// The application sets the hooks of QdRenderServices::Get() at start-up;
// until it does, nothing is counted and debugger lines go to the debugger
// output.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct QdRenderServices {
  // Resource kinds of the statistics.
  enum ResourceType : int32_t { GENERAL = 0, NIF = 1, TEXTURE = 2, PARTICLE = 3, AUDIO = 4, ACTION = 5 };

  // One request of a resource by name and kind.
  std::function<void(const std::string& name, int32_t type)> countResource;
  // A line for the debugger and the client log.
  std::function<void(const std::string& text)> outputDebug;

  static QdRenderServices& Get();

  static void CountResource(const std::string& kName, int32_t eType);
  // The formats are the program's own literals; texts from data go in as %s.
  static void OutputDebug(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
