/*
 * Answers the couple name through an installed function, or an empty string while none is set.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

// Returned by reference, so the install assigns to the same object CoupleName calls.
std::function<std::wstring()>& CoupleNameFn() {
  static std::function<std::wstring()> s_fnName;
  return s_fnName;
}

}  // namespace

std::wstring QdClientUIScriptServices::CoupleName() { return CoupleNameFn() ? CoupleNameFn()() : std::wstring(); }

void QdClientUIScriptServices::InstallCoupleName(std::function<std::wstring()> fnName) {
  CoupleNameFn() = std::move(fnName);
}

NEUTRAL_HOOK(QdClientUIScriptServices, InstallCoupleName, [] { return static_cast<bool>(CoupleNameFn()); });
