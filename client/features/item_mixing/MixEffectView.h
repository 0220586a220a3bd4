#pragma once
// The spin and result effect of the enhancement windows that spin before a
// request (rarity amplify, rarity upgrade, socket system): one UI model view
// holding the spin, the success and the failure scene.
#include "base/util/POINT2.h"

namespace MixEffectView {

constexpr const char* kViewName = "ef_UImix_01";

enum class EResult { None, Success, Failure };

// Makes the view and loads its three scenes once; nothing without a renderer.
void Init();
// Shows or hides the spin; shown, it starts from its beginning and the two
// result scenes hide.
void ShowSpin(bool bShow);
// The success or the failure scene started from its beginning, or none.
void ShowResult(EResult eResult);
// Renders the view at a screen point and queues it for this frame.
void Draw(const POINT2& kAt);
// Queues the view for this frame when it exists.
void Queue();

}  // namespace MixEffectView
