#pragma once
// One flat polygon placed in screen space with its own render properties:
// positions, and optionally texture coordinates and colours, per vertex.
// Screen-space cameras keep lists of them.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiScreenPolygon : public NiObject {
  NiDeclareTypeRecord

 public:
  // No vertices; a fresh property state.
  NiScreenPolygon();
  // Copies the arrays (vertices required, the others may be null).
  NiScreenPolygon(uint16_t usVertices, const NiPoint3* pkVertex, const NiPoint2* pkTexture, const NiColorA* pkColor);
  ~NiScreenPolygon() override;
  NiScreenPolygon(const NiScreenPolygon&) = delete;
  NiScreenPolygon& operator=(const NiScreenPolygon&) = delete;

  uint16_t GetVertexCount() const { return m_usVertices; }
  const NiPoint3* GetVertices() const { return m_pkVertex; }
  const NiPoint2* GetTextures() const { return m_pkTexture; }
  const NiColorA* GetColors() const { return m_pkColor; }
  NiPropertyState* GetPropertyState() const { return m_spPropertyState; }
  // Puts the property into the slot of its type.
  void SetProperty(NiProperty* pkProperty) { m_spPropertyState->SetProperty(pkProperty); }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Takes copies of the arrays in place of those held.
  void CopyArrays(uint16_t usVertices, const NiPoint3* pkVertex, const NiPoint2* pkTexture, const NiColorA* pkColor);
  void FreeArrays();

  NiPointer<NiPropertyState> m_spPropertyState;
  uint16_t m_usVertices = 0;
  NiPoint3* m_pkVertex = nullptr;
  NiPoint2* m_pkTexture = nullptr;
  NiColorA* m_pkColor = nullptr;
};
