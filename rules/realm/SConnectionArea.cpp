#include "rules/realm/SConnectionArea.h"

#include "base/text/Stream.h"

void SConnectionArea::WriteToPacket(Kt::Stream& stream) const { stream.Push(*this); }

bool SConnectionArea::ReadFromPacket(Kt::Stream& stream) { return stream.Pop(*this); }

std::wstring SConnectionArea::ToString() const {
  return L"SConnectionArea[A:" + std::to_wstring(nArea) + L",CT:" + std::to_wstring(nCTCode) + L"]";
}
