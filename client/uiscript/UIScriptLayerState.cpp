/*
 * Holds one state, built at first use, and resets it by assignment, so references callers hold
 * stay valid.
 */
#include "client/uiscript/UIScriptLayerState.h"

UIScriptLayerState& UIScriptLayer() {
  static UIScriptLayerState state;
  return state;
}

void ResetUIScriptLayer() { UIScriptLayer() = UIScriptLayerState(); }
