#pragma once
// A dropped item box as the pick-up answer uses it.
#include "client/net/ports/IDispatchDropBox.h"

class QdDropBox;

class DispatchDropBox : public IDispatchDropBox {
 public:
  void Bind(QdDropBox* box) { m_pkBox = box; }
  QdDropBox* Box() const { return m_pkBox; }

  // The box hops to the unit that took it.
  void SetPickerGuid(const Kt::GUID& picker) override;
  // The pick-up starts at the world's time; the box then chases its picker.
  // Nothing between maps.
  void PlayOpen(IDispatchActor& looter) override;
  std::string GetSoundId() override;

 private:
  QdDropBox* m_pkBox = nullptr;
};
