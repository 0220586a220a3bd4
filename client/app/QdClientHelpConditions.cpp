// The happenings the window layer, the window scripts and the world raise
// reach the help system as its named conditions.
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/help/QdHelpSystem.h"

void QdClientUIScriptServices::RaiseHelpCondition(const std::string& kName, int32_t iValue) {
  g_kHelpSystem.ActivateByConditionInt(kName, iValue);
}

void QdClientUIServices::HelpEvent(const std::string& kEvent, const std::string& kDetail) {
  g_kHelpSystem.ActivateByConditionString(kEvent, kDetail);
}

void QdClientWorldServices::NotifyHelp(const std::string& kCondition, const std::string& kValue) {
  g_kHelpSystem.ActivateByConditionString(kCondition, kValue);
}
