#pragma once
// Finds the hand-offs a header declares, so that the neutral-seams test
// can tell one that does not register: a class or struct holding a
// std::function (or a function type aliased in the same header) as a data
// member, a static setter that keeps a hook (Set...Hook, Set...Reader,
// Set...Factory, Set...Callback, Install...; a parameter beyond plain
// numbers and flags), and an accessor handing out a std::function&. Read
// from the text alone, comments, literals and preprocessor lines left out.
#include <string>
#include <vector>

struct SHandOff {
  // The class ("QdUIScene"), or the setter or accessor with its class or
  // namespace ("QdOption::SetApplyHook").
  std::string kDeclared;
  std::string kFile;
};

std::vector<SHandOff> ScanHandOffs(const std::string& kHeaderText, const std::string& kFile);
// Every header below the folders of the root, tests/ folders left out.
std::vector<SHandOff> ScanHeaders(const std::string& kRoot, const std::vector<std::string>& kFolders);
