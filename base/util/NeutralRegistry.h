#pragma once
// The one registry of the program's hand-offs: every table through which a
// lower part reaches a higher one (hook tables, slot tables, service
// tables, port tables) and every setter or accessor that keeps such a hook
// registers itself once, in the file that holds its storage, with the way
// to list what nobody filled:
//   NEUTRAL_TABLE(QdClientHooks, "ClientHooks", [] { return ClientHooks().NeutralEntries(); });
//   NEUTRAL_HOOK(QdOption, SetApplyHook, [] { return Hooks().pfnApply != nullptr; });
// The neutral-seams test (client/join/tests) walks the registry and
// compares what it lists with the committed list of what stays neutral. It
// also reads the client's and the rules' headers: a class holding a
// std::function or a function aliased in its header, a static or free
// Set.../Install... that keeps a function, a hook-named type or an
// interface pointer, and an accessor handing out a std::function&, fail the
// test unless they register here or are named, with the reason, among the
// declarations that hand nothing on (data/not-hand-offs.txt).
#include <string>
#include <vector>

namespace neutral {

// The names of a table's entries nobody filled.
using Listing = std::vector<std::string> (*)();
// Whether the hook a setter keeps is filled.
using Probe = bool (*)();

struct Registration {
  // The name the neutral-seams list gives the table ("ClientHooks"), or the
  // owner of a setter ("QdOption").
  std::string kTable;
  // What the headers declare: the table's type ("QdClientHooks") or the
  // setter with its owner ("QdOption::SetApplyHook").
  std::string kDeclared;
  // A table's listing; empty for a setter.
  Listing pfnListing = nullptr;
  // A setter's probe; empty for a table.
  Probe pfnProbe = nullptr;
  // A setter's entry: its own name.
  std::string kEntry;
};

class Registry {
 public:
  static Registry& Instance();

  // Each returns true, so that a file-scope constant can hold the answer.
  bool AddTable(const char* pcDeclared, const char* pcTable, Listing pfnListing);
  bool AddHook(const char* pcOwner, const char* pcName, Probe pfnProbe);

  const std::vector<Registration>& Registrations() const { return m_kRegistrations; }
  // "Table.entry" for every entry nobody filled, sorted.
  std::vector<std::string> NeutralEntries() const;
  // Declarations registered more than once.
  std::vector<std::string> Repeated() const;

 private:
  std::vector<Registration> m_kRegistrations;
};

}  // namespace neutral

#define NEUTRAL_TABLE(Type, Table, ...)                       \
  [[maybe_unused]] static const bool s_bNeutralTable_##Type = \
      ::neutral::Registry::Instance().AddTable(#Type, Table, __VA_ARGS__)
// A setter that keeps several hooks (one per slot, step or kind), listed as
// one table.
#define NEUTRAL_HOOKS(Owner, Name, Table, ...)                          \
  [[maybe_unused]] static const bool s_bNeutralHooks_##Owner##_##Name = \
      ::neutral::Registry::Instance().AddTable(#Owner "::" #Name, Table, __VA_ARGS__)
#define NEUTRAL_HOOK(Owner, Name, ...)                                 \
  [[maybe_unused]] static const bool s_bNeutralHook_##Owner##_##Name = \
      ::neutral::Registry::Instance().AddHook(#Owner, #Name, __VA_ARGS__)
