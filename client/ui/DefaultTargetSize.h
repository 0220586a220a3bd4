#pragma once
// The pixel size of the current renderer's default render target (its
// first buffer), which screen overlays measure the screen by; (0, 0)
// without a renderer.
#include "base/util/POINT2.h"

POINT2 DefaultTargetSize();
