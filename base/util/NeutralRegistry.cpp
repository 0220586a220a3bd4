/*
 * Keeps one list of registered tables and hooks and reports which of their entries are unfilled.
 * Registering only stores a function pointer; NeutralEntries calls it, so the answer reflects the
 * hooks as they stand at that moment.
 */
#include "base/util/NeutralRegistry.h"

#include <algorithm>
#include <map>
#include <utility>

namespace neutral {

Registry& Registry::Instance() {
  // Built on first use, so file-scope constants in other files can register whatever order those
  // files are initialised in.
  static Registry s_kRegistry;
  return s_kRegistry;
}

bool Registry::AddTable(const char* pcDeclared, const char* pcTable, Listing pfnListing) {
  Registration kTable;
  kTable.kTable = pcTable;
  kTable.kDeclared = pcDeclared;
  kTable.pfnListing = pfnListing;
  m_kRegistrations.push_back(std::move(kTable));
  return true;
}

bool Registry::AddHook(const char* pcOwner, const char* pcName, Probe pfnProbe) {
  Registration kHook;
  kHook.kTable = pcOwner;
  kHook.kDeclared = std::string(pcOwner) + "::" + pcName;
  kHook.pfnProbe = pfnProbe;
  kHook.kEntry = pcName;
  m_kRegistrations.push_back(std::move(kHook));
  return true;
}

std::vector<std::string> Registry::NeutralEntries() const {
  std::vector<std::string> kNames;
  for (const Registration& kOne : m_kRegistrations) {
    // A table may add several names; a hook adds its own name, as in "QdOption.SetApplyHook", when
    // its probe answers false.
    if (kOne.pfnListing != nullptr) {
      for (const std::string& kEntry : kOne.pfnListing()) kNames.push_back(kOne.kTable + "." + kEntry);
    } else if (kOne.pfnProbe != nullptr && !kOne.pfnProbe()) {
      kNames.push_back(kOne.kTable + "." + kOne.kEntry);
    }
  }
  // Registration order across files is not fixed, so sorting keeps the list comparable between
  // builds.
  std::sort(kNames.begin(), kNames.end());
  return kNames;
}

std::vector<std::string> Registry::Repeated() const {
  // The map yields each repeated declaration once, in alphabetical order.
  std::map<std::string, int> kCounts;
  for (const Registration& kOne : m_kRegistrations) ++kCounts[kOne.kDeclared];
  std::vector<std::string> kRepeated;
  for (const auto& [kDeclared, iCount] : kCounts) {
    if (iCount > 1) kRepeated.push_back(kDeclared);
  }
  return kRepeated;
}

}  // namespace neutral
