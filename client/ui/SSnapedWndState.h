#pragma once
// One snapped window's saved layout, and a group's layouts by window id, in
// the byte form the quest list keeps them in: holder id, snapped byte, the
// child id lists of the positions top, bottom, left and right, location.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/text/Stream.h"
#include "base/util/POINT3INT.h"

struct SSnapedWndState {
  std::wstring kHolderID;
  bool bSnapped = false;
  std::array<std::list<std::wstring>, 4> akChildren;
  POINT3INT kLocation;

  void WriteToStream(Kt::Stream& kStream) const;
  // False, this record left partly read, when the bytes run out.
  bool ReadFromStream(Kt::Stream& kStream);
};

using SnapGroupLayout = std::map<std::wstring, SSnapedWndState>;

void WriteSnapGroupLayout(Kt::Stream& kStream, const SnapGroupLayout& kLayout);
// Nothing is kept from a cut or bad stream; counts are bounded by the bytes
// left.
bool ReadSnapGroupLayout(Kt::Stream& kStream, SnapGroupLayout& kLayout);
