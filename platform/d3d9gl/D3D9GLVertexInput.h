#pragma once
// Points GL's vertex arrays at a draw's vertices, laid out by the vertex
// format or the declaration: position (float 3 or 4, or pre-transformed
// with RHW), normal (float 3), diffuse and specular colour (packed or
// float 4) and texture coordinates (float 1 to 4) of each stage's set.
// Pre-transformed positions are turned into clip coordinates here, and
// under D3DRS_VERTEXBLEND 1 to 3 positions and normals are blended into
// world space by the vertex weights (the last weight one minus the others)
// between world matrices 0 to 3. The lighting and fog steps read the same
// vertices through it.
#include <cstdint>
#include <vector>

#include "platform/d3d9/D3D9ShaderTranslation.h"
#include "platform/d3d9/D3D9Types.h"
#include "platform/d3d9gl/D3D9GLLighting.h"

// Screen coordinates move by this much to reach GL's pixel centres: half a
// pixel, less one step of the rasteriser's sub-pixel grid, so that edges on
// whole coordinates take in their top and left pixels but not their bottom
// and right ones.
constexpr float kD3D9GLPixelShift = 0.5f - 1.0f / 256.0f;

// The declaration usage of texture coordinates.
constexpr uint32_t kD3D9GLTexCoordUsage = 5;

struct D3D9DeviceState;
struct D3D9DrawCall;

class D3D9GLVertexInput {
 public:
  // The reason when the layout asks for what is not drawn. uiStages texture
  // units take coordinates; uiWidth and uiHeight are the target's size.
  const char* Set(const D3D9DrawCall& kDraw, uint32_t uiStages, uint32_t uiWidth, uint32_t uiHeight);
  // Points a vertex program's inputs (at locations 0, 1, ... in the order
  // given) at the elements of the same usage and index; an input the
  // vertices lack reads (0, 0, 0, 1). The reason when an element cannot be
  // read as its input.
  const char* SetProgramInputs(const D3D9DrawCall& kDraw, const std::vector<D3D9ShaderTranslation::Varying>& kInputs);
  const D3D9GLVertexParts& Parts() const { return m_kParts; }
  // The world matrix of the draw's positions: the identity once blended.
  D3DMATRIX World(const D3D9DeviceState& kState) const;

  // The vertices the draw reads, by their number in the stream.
  uint32_t FirstVertex() const { return m_uiFirst; }
  uint32_t LastVertex() const { return m_uiLast; }
  // A vertex's position (x, y, z), normal (x, y, z) or colour (red, green,
  // blue, alpha from 0 to 1; index 0 diffuse, 1 specular); false where the
  // vertices have none.
  bool ReadPosition(uint32_t uiVertex, float* pfOut) const;
  bool ReadNormal(uint32_t uiVertex, float* pfOut) const;
  bool ReadColour(uint32_t uiIndex, uint32_t uiVertex, float* pfOut) const;

 private:
  struct Element {
    uint32_t uiStream, uiOffset, uiType, uiUsage, uiIndex;
    // Where the element of vertex 0 is, once the draw's streams are known.
    const uint8_t* pucData = nullptr;
    uint32_t uiStride = 0;
  };

  void Collect(const D3D9DeviceState& kState);
  void Locate(const D3D9DrawCall& kDraw);
  const Element* Find(uint32_t uiUsage, uint32_t uiIndex) const;
  const uint8_t* At(const Element& kElement, uint32_t uiVertex) const {
    return kElement.pucData + static_cast<size_t>(uiVertex) * kElement.uiStride;
  }
  void ToClip(const Element& kPosition, uint32_t uiWidth, uint32_t uiHeight);
  const char* Blend(const D3D9DeviceState& kState, const Element& kPosition);

  // Generic arrays enabled for a program's inputs (0 up to this), which
  // the fixed path turns off again: the first would stand for its position.
  uint32_t m_uiProgramInputs = 0;
  std::vector<Element> m_kElements;
  std::vector<float> m_kClip;
  // Three floats a vertex, by vertex number.
  std::vector<float> m_kBlended;
  std::vector<float> m_kBlendedNormals;
  D3D9GLVertexParts m_kParts;
  uint32_t m_uiFirst = 0;
  uint32_t m_uiLast = 0;
};
