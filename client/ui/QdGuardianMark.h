#pragma once
// The level mark of a guardian entity at the left of its name: one cell of
// the mark sheet facing the camera. The module also turns the map
// message of a guardian result into a warning line.
#include <cstdint>

#include "client/ui/QdOverlayGeometry.h"

class NiBillboardNode;
class NiScreenTexture;

namespace Kt {
class Stream;
}

class QdGuardianMark : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* SHEET = "../Data/6_UI/mission/msMarkLv.tga";
  static constexpr float CELL_WIDTH = 50.0f;
  static constexpr float CELL_HEIGHT = 40.0f;
  static constexpr int32_t COLUMNS = 4;
  static constexpr float COLUMN_UV = 0.25f;

  QdGuardianMark();
  ~QdGuardianMark() override;

  // Mark 1 is the first cell (4 columns); 0 and marks outside the sheet
  // draw nothing.
  void SetMark(uint8_t ucMark, float fTextOffset);
  NiBillboardNode* MarkNode() const;

  static void ReleaseShared();

 protected:
  void DrawOverlay() override;

 private:
  uint8_t m_ucMark = 0;
  float m_fTextOffset = 0.0f;
  NiPointer<NiBillboardNode> m_spMarkNode;
  NiPointer<NiScreenTexture> m_spSheet;
};

// Map message 12802: a result code, and for codes 13, 81, 82 and 83 a name
// and a signed 16-bit value, shown as a warning line (texts 99001 to 99003
// by the value's sign); answers 0 then. Any other code is answered as it
// is and shows nothing, as does a message too short for its fields.
int32_t ShowResultNotice(Kt::Stream& kMessage);
