/*
 * Holds the single revive function that scripts reach by kind number; it is installed from
 * elsewhere, and GetReviver hands out a copy of it.
 */
#include <utility>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdClientUIScriptServices.h"

namespace {

QdClientUIScriptServices::Reviver& InstalledReviver() {
  static QdClientUIScriptServices::Reviver s_fnReviver;
  return s_fnReviver;
}

}  // namespace

// False means either that no reviver is installed or that the reviver itself refused.
bool QdClientUIScriptServices::ReviveForMoney(int32_t iKind) {
  return InstalledReviver() ? InstalledReviver()(iKind) : false;
}

void QdClientUIScriptServices::InstallReviver(Reviver fnReviver) { InstalledReviver() = std::move(fnReviver); }

NEUTRAL_HOOK(QdClientUIScriptServices, InstallReviver, [] { return static_cast<bool>(InstalledReviver()); });

QdClientUIScriptServices::Reviver QdClientUIScriptServices::GetReviver() { return InstalledReviver(); }
