#include "client/net/records/SEffectNotify.h"

#include "base/text/Stream.h"

namespace {

// Packed fields are read through a copy: a pop that fails keeps the value.
template <class T>
void PopEffectField(Kt::Stream& stream, T& field) {
  T value = field;
  stream.Pop(value);
  field = value;
}

}  // namespace

bool SEffectNotify::ReadFromPacket(Kt::Stream& stream) {
  if (stream.RemainSize() < sizeof(SEffectNotify)) return false;
  PopEffectField(stream, kKey.kTargetGuid);
  PopEffectField(stream, iValueA);
  PopEffectField(stream, kKey.iEffectNo);
  PopEffectField(stream, kCasterGuid);
  PopEffectField(stream, iValueB);
  PopEffectField(stream, iValueC);
  PopEffectField(stream, dwValueD);
  PopEffectField(stream, dwValueE);
  PopEffectField(stream, kTime);
  return true;
}
