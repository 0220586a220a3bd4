#pragma once
// A drop box in the world.
#include <string>

class IDispatchActor;

namespace Kt {
class GUID;
}

class IDispatchDropBox {
 public:
  virtual ~IDispatchDropBox() = default;

  virtual void SetPickerGuid(const Kt::GUID& picker) = 0;
  // The box opens and the looter plays its catch action.
  virtual void PlayOpen(IDispatchActor& looter) = 0;
  virtual std::string GetSoundId() = 0;
};
