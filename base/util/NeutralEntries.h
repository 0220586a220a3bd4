#pragma once
// The entries of a hand-off table that nobody filled, by name. A table lists
// its entries once, in its own listing function:
//   return NEUTRAL_ENTRIES_OF(QdClientHooks, playerPilotGuid, askToQuit);
// The program's neutral-seams list is made of these answers, which each
// table registers (base/util/NeutralRegistry.h). For a table
// of functions only, the listing must name every entry: a table that grows
// without its list does not compile. A service table (an interface whose
// answers default to neutral) lists the answers its program implementation
// leaves to the default:
//   return neutral::Defaulted({NEUTRAL_SERVICE(P, T, HasBloom), ...});
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace neutral {

// The names of "a, b, c" whose entry is empty, in their order.
template <typename... E>
std::vector<std::string> Empty(const char* pcNames, const E&... kEntries) {
  const bool abEmpty[] = {!static_cast<bool>(kEntries)...};
  const std::string kList(pcNames);
  std::vector<std::string> kNames;
  size_t uiStart = 0;
  for (const bool bEmpty : abEmpty) {
    const size_t uiComma = kList.find(',', uiStart);
    const size_t uiEnd = uiComma == std::string::npos ? kList.size() : uiComma;
    const size_t uiFirst = kList.find_first_not_of(' ', uiStart);
    if (bEmpty) kNames.push_back(kList.substr(uiFirst, kList.find_last_not_of(' ', uiEnd - 1) + 1 - uiFirst));
    uiStart = uiEnd + 1;
  }
  return kNames;
}

template <typename Table, typename... E>
std::vector<std::string> EmptyOf(const char* pcNames, const E&... kEntries) {
  static_assert(sizeof(Table) == sizeof...(E) * sizeof(std::function<void()>), "every entry of the table is listed");
  return Empty(pcNames, kEntries...);
}

// The names of the answers that are still the table's own.
inline std::vector<std::string> Defaulted(std::initializer_list<std::pair<const char*, bool>> kAnswers) {
  std::vector<std::string> kNames;
  for (const auto& [pcName, bDefaulted] : kAnswers) {
    if (bDefaulted) kNames.emplace_back(pcName);
  }
  return kNames;
}

}  // namespace neutral

#define NEUTRAL_ENTRIES(...) ::neutral::Empty(#__VA_ARGS__, __VA_ARGS__)
#define NEUTRAL_ENTRIES_OF(Table, ...) ::neutral::EmptyOf<Table>(#__VA_ARGS__, __VA_ARGS__)
// An answer the program's class does not override: its member address is
// still of the table's type.
#define NEUTRAL_SERVICE(Program, Table, Name) \
  std::pair<const char*, bool> { #Name, std::is_same_v<decltype(&Program::Name), decltype(&Table::Name)> }
