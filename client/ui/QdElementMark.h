#pragma once
// A monster's element: one cell of a sheet of element icons beside its name,
// facing the camera. The monster actor sets the sheet once and the cell and
// the name's width on every name update; the quad is rebuilt on the first
// drawing after a change.
#include <cstdint>
#include <string>

#include "client/ui/QdOverlayGeometry.h"

class NiBillboardNode;
class NiScreenTexture;

class QdElementMark : public QdOverlayGeometry {
  NiDeclareTypeRecord

 public:
  static constexpr const char* DEFAULT_SHEET = "../Data/6_UI/icon/iconAttribute.tga";

  QdElementMark();
  ~QdElementMark() override;

  // Nothing for a cell size of (0, 0); an empty path takes the default
  // sheet, which is loaded only once.
  void SetTexture(const std::string& kPath, float fCellWidth, float fCellHeight);
  // The cell and the name width + 2 beside which it stands.
  void SetCell(uint8_t ucCell, float fOffset);
  uint8_t GetCell() const { return m_ucCell; }
  NiBillboardNode* Billboard() const;

  static void ReleaseShared();

 protected:
  void DrawOverlay() override;

 private:
  NiPointer<NiScreenTexture> m_spSheet;
  NiPointer<NiBillboardNode> m_spBillboard;
  uint8_t m_ucCell = 0;
  float m_fOffset = 0.0f;
  float m_fScale = 1.0f;
  float m_fCellWidth = 0.0f;
  float m_fCellHeight = 0.0f;
};
