/*
 * Points GL at the vertices of a draw, either through the fixed-function arrays (Set) or through
 * the numbered inputs of a vertex program (SetProgramInputs). Both first run Collect, which turns
 * the declaration or FVF into a list of elements, and then Locate, which gives those elements
 * addresses, strides and the draw's vertex range; Find then looks elements up by usage and index.
 * Where GL cannot use the stream as it is, Set points it at arrays computed here, which stay in
 * member vectors. GL is handed raw client pointers, so stream memory and those vectors must stay
 * put until the draw has been issued. The Read methods and World answer from the state Set left
 * behind. A string returned is the reason for refusing the draw, null meaning success.
 */
#include "platform/d3d9gl/D3D9GLVertexInput.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/D3D9DeviceState.h"
#include "platform/d3d9/D3D9Fvf.h"
#include "platform/d3d9/IDirect3DIndexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexBuffer9.h"
#include "platform/d3d9/IDirect3DVertexDeclaration9.h"
#include "platform/d3d9gl/D3D9GLApi.h"
#include "platform/d3d9gl/D3D9GLMatrix.h"

namespace {

// The numbers are those of D3DDECLUSAGE, because Find compares them with usages copied unchanged
// from declarations.
enum Usage : uint32_t { kPosition = 0, kBlendWeight = 1, kNormal = 3, kTexCoord = 5, kPositionT = 9, kColour = 10 };
// Indices into a stage's texture stage states, and below into the render states.
constexpr uint32_t kTexCoordIndex = 11, kTextureTransformFlags = 24;
constexpr uint32_t kVertexBlendState = 151;

// Floats of a FLOAT1..FLOAT4 type; 0 for others.
GLint FloatCount(uint32_t uiType) { return uiType <= D3DDECLTYPE_FLOAT4 ? static_cast<GLint>(uiType + 1) : 0; }

// How GL reads an element of a declaration type as a program input.
struct AttributeLayout {
  // A count of components, or GL_BGRA, which GL accepts in place of a count for four bytes stored
  // blue first.
  GLint iSize;
  GLenum eType;
  bool bNormalized;
  bool bIntegers;  // whole numbers, which an integer input can take as they are
};

// On false kLayout is left unset, so the caller must not read it.
bool AttributeLayoutOf(uint32_t uiType, AttributeLayout& kLayout) {
  switch (uiType) {
    case D3DDECLTYPE_FLOAT1:
    case D3DDECLTYPE_FLOAT2:
    case D3DDECLTYPE_FLOAT3:
    case D3DDECLTYPE_FLOAT4:
      kLayout = {FloatCount(uiType), GL_FLOAT, false, false};
      return true;
    // GL takes GL_BGRA for bytes only when they are normalized. Being fractions, they cannot feed
    // an integer input.
    case D3DDECLTYPE_D3DCOLOR:
      kLayout = {GL_BGRA, GL_UNSIGNED_BYTE, true, false};
      return true;
    // Not normalized: a byte of 200 reaches a float input as 200.0, where UBYTE4N below gives 200
    // / 255.
    case D3DDECLTYPE_UBYTE4:
      kLayout = {4, GL_UNSIGNED_BYTE, false, true};
      return true;
    case D3DDECLTYPE_SHORT2:
    case D3DDECLTYPE_SHORT4:
      kLayout = {uiType == D3DDECLTYPE_SHORT2 ? 2 : 4, GL_SHORT, false, true};
      return true;
    case D3DDECLTYPE_UBYTE4N:
      kLayout = {4, GL_UNSIGNED_BYTE, true, false};
      return true;
    case D3DDECLTYPE_SHORT2N:
    case D3DDECLTYPE_SHORT4N:
      kLayout = {uiType == D3DDECLTYPE_SHORT2N ? 2 : 4, GL_SHORT, true, false};
      return true;
    case D3DDECLTYPE_USHORT2N:
    case D3DDECLTYPE_USHORT4N:
      kLayout = {uiType == D3DDECLTYPE_USHORT2N ? 2 : 4, GL_UNSIGNED_SHORT, true, false};
      return true;
    case D3DDECLTYPE_FLOAT16_2:
    case D3DDECLTYPE_FLOAT16_4:
      kLayout = {uiType == D3DDECLTYPE_FLOAT16_2 ? 2 : 4, GL_HALF_FLOAT, false, false};
      return true;
    default:
      return false;
  }
}

// The weights of a vertex under D3DRS_VERTEXBLEND n: its first n, then
// what they leave for matrix n.
void BlendWeights(const uint8_t* pucWeights, uint32_t uiWeights, float* pfOut) {
  // Copied rather than read through a float pointer, since an element may lie at any byte offset.
  // pfOut needs room for uiWeights + 1 floats: weights 0.5 and 0.3 become 0.5, 0.3, 0.2.
  std::memcpy(pfOut, pucWeights, 4 * uiWeights);
  pfOut[uiWeights] = 1.0f;
  for (uint32_t i = 0; i < uiWeights; ++i) pfOut[uiWeights] -= pfOut[i];
}

// The sum over the matrices 0 to uiLast of the vector through each, times
// its weight: a point (w = 1) or a direction (w = 0).
void BlendVector(const D3DMATRIX* pkMatrices, const float* pfWeights, uint32_t uiLast, const uint8_t* pucVector,
                 bool bPoint, float* pfOut) {
  float afIn[3];
  std::memcpy(afIn, pucVector, 12);
  for (uint32_t i = 0; i <= uiLast; ++i) {
    float afThrough[4];
    if (bPoint) {
      D3D9GLTransformPoint(pkMatrices[i], afIn, afThrough);
    } else {
      D3D9GLTransformDirection(pkMatrices[i], afIn, afThrough);
    }
    // Adds to what pfOut holds, so the caller must start it at zero, as Blend does by the way it
    // sizes its arrays.
    for (int c = 0; c < 3; ++c) pfOut[c] += pfWeights[i] * afThrough[c];
  }
}

}  // namespace

// Lists the elements without addresses, so Locate must follow before any data is read. A
// declaration takes precedence over the FVF; FVF elements all lie in stream 0, and their offsets
// are built up by walking the fields in the fixed FVF order.
void D3D9GLVertexInput::Collect(const D3D9DeviceState& kState) {
  m_kElements.clear();
  if (kState.pkDeclaration) {
    for (const D3DVERTEXELEMENT9& kElement : kState.pkDeclaration->Elements()) {
      // The placeholder's usage matches none of those in Usage, and its stream 0 keeps the index
      // Locate uses in range.
      if (kElement.Method != 0) {
        // Tessellation methods make no vertex data the fixed pipeline reads.
        m_kElements.push_back({0, 0, D3DDECLTYPE_UNUSED, 0xFF, 0});
        continue;
      }
      m_kElements.push_back({kElement.Stream, kElement.Offset, kElement.Type, kElement.Usage, kElement.UsageIndex});
    }
    return;
  }
  const uint32_t uiFVF = kState.uiFVF;
  const uint32_t uiPosition = uiFVF & D3DFVF_POSITION_MASK;
  if (uiPosition == D3DFVF_XYZRHW) {
    m_kElements.push_back({0, 0, D3DDECLTYPE_FLOAT4, kPositionT, 0});
  } else {
    m_kElements.push_back({0, 0, uiPosition == D3DFVF_XYZW ? D3DDECLTYPE_FLOAT4 : D3DDECLTYPE_FLOAT3, kPosition, 0});
  }
  // Blend weights follow the position; a last beta of matrix indices is
  // not a weight.
  uint32_t uiOffset = D3D9FvfSize(uiPosition);
  // What the position field holds beyond its 12 bytes of x, y, z is betas: D3DFVF_XYZB3 takes 24
  // bytes, so three betas, of which two are weights if the last holds indices. In XYZRHW and XYZW
  // the fourth float belongs to the position itself.
  const uint32_t uiBetas = uiPosition == D3DFVF_XYZRHW || uiPosition == D3DFVF_XYZW ? 0 : (uiOffset - 12) / 4;
  const bool bLastIndices = (uiFVF & (D3DFVF_LASTBETA_UBYTE4 | D3DFVF_LASTBETA_D3DCOLOR)) != 0;
  const uint32_t uiWeights = uiBetas > 0 && bLastIndices ? uiBetas - 1 : uiBetas;
  // The float types are numbered in sequence, so two weights give FLOAT1 + 1, which is FLOAT2.
  // Four is the widest type; uiOffset has already passed all the betas, so the cap does not shift
  // later fields.
  if (uiWeights > 0) m_kElements.push_back({0, 12, D3DDECLTYPE_FLOAT1 + std::min(uiWeights, 4u) - 1, kBlendWeight, 0});
  if (uiFVF & D3DFVF_NORMAL) {
    m_kElements.push_back({0, uiOffset, D3DDECLTYPE_FLOAT3, kNormal, 0});
    uiOffset += 12;
  }
  // Point size is not listed, but its four bytes must be stepped over or the colours and
  // coordinates after it would be read from the wrong place.
  if (uiFVF & D3DFVF_PSIZE) uiOffset += 4;
  if (uiFVF & D3DFVF_DIFFUSE) {
    m_kElements.push_back({0, uiOffset, D3DDECLTYPE_D3DCOLOR, kColour, 0});
    uiOffset += 4;
  }
  if (uiFVF & D3DFVF_SPECULAR) {
    m_kElements.push_back({0, uiOffset, D3DDECLTYPE_D3DCOLOR, kColour, 1});
    uiOffset += 4;
  }
  const uint32_t uiSets = std::min<uint32_t>((uiFVF & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT, 8);
  // Indexed by the two-bit size code each set has from bit 16 up, where code 0 means two floats
  // and code 3 means one. Set 1 with code 3 in bits 18 and 19 is a FLOAT1 and moves the offset by
  // 4 bytes.
  static constexpr uint32_t kSetTypes[] = {D3DDECLTYPE_FLOAT2, D3DDECLTYPE_FLOAT3, D3DDECLTYPE_FLOAT4,
                                           D3DDECLTYPE_FLOAT1};
  for (uint32_t i = 0; i < uiSets; ++i) {
    const uint32_t uiType = kSetTypes[(uiFVF >> (16 + 2 * i)) & 3];
    m_kElements.push_back({0, uiOffset, uiType, kTexCoord, i});
    uiOffset += 4 * (uiType + 1);
  }
}

// The first match wins if a layout repeats a usage and index. The pointer is good until the next
// Collect, and the element found may still have null data, which callers check separately.
const D3D9GLVertexInput::Element* D3D9GLVertexInput::Find(uint32_t uiUsage, uint32_t uiIndex) const {
  for (const Element& kElement : m_kElements) {
    if (kElement.uiUsage == uiUsage && kElement.uiIndex == uiIndex) return &kElement;
  }
  return nullptr;
}

void D3D9GLVertexInput::Locate(const D3D9DrawCall& kDraw) {
  for (Element& kElement : m_kElements) {
    const uint8_t* pucBase = nullptr;
    // Vertices passed from user memory form a single block that stands for stream 0. An element of
    // another stream gets no data, and the draw is refused if that element is needed.
    if (kDraw.pvUserVertices) {
      kElement.uiStride = kDraw.uiUserStride;
      if (kElement.uiStream == 0) pucBase = static_cast<const uint8_t*>(kDraw.pvUserVertices);
    } else {
      const D3D9StreamSource& kSource = kDraw.pkState->akStreams[kElement.uiStream];
      kElement.uiStride = kSource.uiStride;
      if (kSource.pkBuffer) pucBase = kSource.pkBuffer->Data() + kSource.uiOffset;
    }
    // Null stays null instead of becoming null plus an offset, so that the later checks for
    // missing data work.
    kElement.pucData = pucBase ? pucBase + kElement.uiOffset : nullptr;
  }
  // An indexed draw with base vertex 100, lowest index 4 and 20 vertices covers vertices 104 to
  // 123.
  m_uiFirst = kDraw.bIndexed ? kDraw.iBaseVertex + kDraw.uiMinIndex : (kDraw.pvUserVertices ? 0 : kDraw.uiStartVertex);
  const uint32_t uiCount =
      kDraw.bIndexed ? kDraw.uiNumVertices : D3D9PrimitiveVertexCount(kDraw.uiPrimitiveType, kDraw.uiPrimitiveCount);
  // The range includes its last vertex; a count of zero gives last equal to first instead of
  // wrapping round below it.
  m_uiLast = m_uiFirst + (uiCount > 0 ? uiCount - 1 : 0);
}

// Gives world space once Blend has run and the stream's own coordinates otherwise; World returns
// the matrix that matches either case. Pre-transformed vertices give false, as their position has
// another usage.
bool D3D9GLVertexInput::ReadPosition(uint32_t uiVertex, float* pfOut) const {
  if (m_kParts.bBlended) {
    std::memcpy(pfOut, &m_kBlended[static_cast<size_t>(uiVertex) * 3], 12);
    return true;
  }
  const Element* pkPosition = Find(kPosition, 0);
  if (!pkPosition || !pkPosition->pucData) return false;
  std::memcpy(pfOut, At(*pkPosition, uiVertex), 12);
  return true;
}

// The element is looked up even when blended, because without a normal in the layout
// m_kBlendedNormals is empty. Blended normals are plain weighted sums and are not scaled back to
// unit length.
bool D3D9GLVertexInput::ReadNormal(uint32_t uiVertex, float* pfOut) const {
  const Element* pkNormal = Find(kNormal, 0);
  if (!pkNormal || !pkNormal->pucData) return false;
  if (m_kParts.bBlended) {
    std::memcpy(pfOut, &m_kBlendedNormals[static_cast<size_t>(uiVertex) * 3], 12);
    return true;
  }
  std::memcpy(pfOut, At(*pkNormal, uiVertex), 12);
  return true;
}

// A type other than FLOAT4 is read as a packed colour, which relies on Set having refused the
// rest. The bytes 00 80 FF FF give red 1, green 0.502, blue 0, alpha 1.
bool D3D9GLVertexInput::ReadColour(uint32_t uiIndex, uint32_t uiVertex, float* pfOut) const {
  const Element* pkColour = Find(kColour, uiIndex);
  if (!pkColour || !pkColour->pucData) return false;
  const uint8_t* pucColour = At(*pkColour, uiVertex);
  if (pkColour->uiType == D3DDECLTYPE_FLOAT4) {
    std::memcpy(pfOut, pucColour, 16);
    return true;
  }
  // Bytes blue, green, red, alpha.
  for (int i = 0; i < 3; ++i) pfOut[i] = pucColour[2 - i] / 255.0f;
  pfOut[3] = pucColour[3] / 255.0f;
  return true;
}

// Undoes the viewport mapping and the divide by w in advance, so that GL's own steps bring the
// vertex back to its screen position. On a target 64 wide, x = 32 with w = 1 becomes 32.496 * 2 /
// 64 - 1 = 0.0155, which GL maps back to 32.496. Multiplying by w keeps interpolation
// perspective-correct, and y is flipped because D3D's runs downwards.
void D3D9GLVertexInput::ToClip(const Element& kPosition, uint32_t uiWidth, uint32_t uiHeight) {
  // Sized from vertex 0 rather than from m_uiFirst, so that the draw's vertex numbers index this
  // array just as they do the stream; the entries before m_uiFirst stay zero.
  m_kClip.assign((static_cast<size_t>(m_uiLast) + 1) * 4, 0.0f);
  for (uint32_t i = m_uiFirst; i <= m_uiLast; ++i) {
    float afVertex[4];
    std::memcpy(afVertex, At(kPosition, i), sizeof(afVertex));
    // Screen position with pixel centres on whole numbers; RHW is 1/w.
    const float fW = afVertex[3] != 0.0f ? 1.0f / afVertex[3] : 1.0f;
    float* pfClip = &m_kClip[static_cast<size_t>(i) * 4];
    pfClip[0] = ((afVertex[0] + kD3D9GLPixelShift) * 2.0f / static_cast<float>(uiWidth) - 1.0f) * fW;
    pfClip[1] = (1.0f - (afVertex[1] + kD3D9GLPixelShift) * 2.0f / static_cast<float>(uiHeight)) * fW;
    pfClip[2] = afVertex[2] * fW;
    pfClip[3] = fW;
  }
}

// Blended positions are already in world space, and a world matrix applied on top would transform
// them twice.
D3DMATRIX D3D9GLVertexInput::World(const D3D9DeviceState& kState) const {
  return m_kParts.bBlended ? kD3D9GLIdentity : D3D9GLTransform(kState, D3DTS_WORLD);
}

const char* D3D9GLVertexInput::Blend(const D3D9DeviceState& kState, const Element& kPosition) {
  const uint32_t uiWeights = kState.auiRenderStates[kVertexBlendState];
  // 0 and D3DVBF_0WEIGHTS both draw by world matrix 0 alone; the render
  // states refused the other values.
  if (uiWeights == 0 || uiWeights > 3) return nullptr;
  const Element* pkWeights = Find(kBlendWeight, 0);
  // FloatCount gives 0 for packed types, so weights not stored as floats are refused here as well.
  if (!pkWeights || FloatCount(pkWeights->uiType) < static_cast<GLint>(uiWeights))
    return "vertex blending with fewer weights than D3DRS_VERTEXBLEND asks for";
  if (!pkWeights->pucData) return "vertex stream without data";
  const Element* pkNormal = Find(kNormal, 0);
  // A normal that cannot be blended does not stop the positions; Set refuses it afterwards with
  // its own reason.
  const bool bNormals = pkNormal && pkNormal->pucData && pkNormal->uiType == D3DDECLTYPE_FLOAT3;
  D3DMATRIX akWorld[4], akNormals[4];
  // n weights need n + 1 matrices, the last taking the remainder. The limit of 3 above keeps this
  // within the four entries of the arrays.
  for (uint32_t i = 0; i <= uiWeights; ++i) {
    akWorld[i] = D3D9GLTransform(kState, D3DTS_WORLD + i);
    akNormals[i] = D3D9GLNormalMatrix(akWorld[i]);
  }
  const size_t stFloats = (static_cast<size_t>(m_uiLast) + 1) * 3;
  m_kBlended.assign(stFloats, 0.0f);
  m_kBlendedNormals.assign(bNormals ? stFloats : 0, 0.0f);
  for (uint32_t v = m_uiFirst; v <= m_uiLast; ++v) {
    float afWeights[4];
    BlendWeights(At(*pkWeights, v), uiWeights, afWeights);
    BlendVector(akWorld, afWeights, uiWeights, At(kPosition, v), true, &m_kBlended[static_cast<size_t>(v) * 3]);
    if (bNormals)
      BlendVector(akNormals, afWeights, uiWeights, At(*pkNormal, v), false,
                  &m_kBlendedNormals[static_cast<size_t>(v) * 3]);
  }
  m_kParts.bBlended = true;
  return nullptr;
}

// Collect and Locate must come first, since all the rest goes through Find and the addresses. A
// reason can be returned after some arrays have been changed, so the GL state is then not fit for
// drawing.
const char* D3D9GLVertexInput::Set(const D3D9DrawCall& kDraw, uint32_t uiStages, uint32_t uiWidth, uint32_t uiHeight) {
  for (uint32_t uiLocation = 0; uiLocation < m_uiProgramInputs; ++uiLocation) glDisableVertexAttribArray(uiLocation);
  m_uiProgramInputs = 0;
  const D3D9DeviceState& kState = *kDraw.pkState;
  Collect(kState);
  Locate(kDraw);
  // Cleared before Blend, which only ever turns bBlended on: a value left from an earlier draw
  // would send ReadPosition and World to old blended data.
  m_kParts = D3D9GLVertexParts();
  // Position.
  const Element* pkPosition = Find(kPositionT, 0);
  // A pre-transformed position is preferred if the layout has both kinds.
  m_kParts.bPretransformed = pkPosition != nullptr;
  if (!pkPosition) pkPosition = Find(kPosition, 0);
  if (!pkPosition || FloatCount(pkPosition->uiType) < 3) return "vertex position not drawn by the GL backend";
  if (!pkPosition->pucData) return "vertex stream without data";
  glEnableClientState(GL_VERTEX_ARRAY);
  if (m_kParts.bPretransformed) {
    // ToClip reads 16 bytes a vertex, so a shorter type must not get through.
    if (pkPosition->uiType != D3DDECLTYPE_FLOAT4) return "pre-transformed position not of four floats";
    ToClip(*pkPosition, uiWidth, uiHeight);
    glVertexPointer(4, GL_FLOAT, 0, m_kClip.data());
  } else {
    if (const char* pcReason = Blend(kState, *pkPosition)) return pcReason;
    if (m_kParts.bBlended) {
      glVertexPointer(3, GL_FLOAT, 0, m_kBlended.data());
    } else {
      glVertexPointer(FloatCount(pkPosition->uiType), GL_FLOAT, static_cast<GLsizei>(pkPosition->uiStride),
                      pkPosition->pucData);
    }
  }
  // Normal.
  if (const Element* pkNormal = Find(kNormal, 0)) {
    // No GL normal array is set up here: the normal is checked and noted in m_kParts, and its
    // values are fetched through ReadNormal.
    if (pkNormal->uiType != D3DDECLTYPE_FLOAT3) return "vertex normal not of three floats";
    if (!pkNormal->pucData) return "vertex stream without data";
    m_kParts.bNormal = true;
  }
  // Diffuse and specular colour.
  for (uint32_t uiIndex = 0; uiIndex < 2; ++uiIndex) {
    const GLenum eArray = uiIndex == 0 ? GL_COLOR_ARRAY : GL_SECONDARY_COLOR_ARRAY;
    const Element* pkColour = Find(kColour, uiIndex);
    if (!pkColour) {
      // With the array off GL uses its current colour, which may be left over from other drawing;
      // white leaves a modulated texture unchanged and black adds no specular.
      glDisableClientState(eArray);
      if (uiIndex == 0) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
      if (uiIndex == 1) glSecondaryColor3f(0.0f, 0.0f, 0.0f);
      continue;
    }
    if (!pkColour->pucData) return "vertex stream without data";
    GLint iSize = GL_BGRA;
    GLenum eType = GL_UNSIGNED_BYTE;
    // Four floats are taken for diffuse alone, as glSecondaryColorPointer accepts three components
    // or GL_BGRA but not four.
    if (pkColour->uiType == D3DDECLTYPE_FLOAT4 && uiIndex == 0) {
      iSize = 4;
      eType = GL_FLOAT;
    } else if (pkColour->uiType != D3DDECLTYPE_D3DCOLOR) {
      return "vertex colour type not drawn by the GL backend";
    }
    glEnableClientState(eArray);
    const GLsizei iStride = static_cast<GLsizei>(pkColour->uiStride);
    if (uiIndex == 0) {
      glColorPointer(iSize, eType, iStride, pkColour->pucData);
    } else {
      glSecondaryColorPointer(iSize, eType, iStride, pkColour->pucData);
    }
    (uiIndex == 0 ? m_kParts.bDiffuse : m_kParts.bSpecular) = true;
  }
  // Texture coordinates: each stage reads the set it names.
  for (uint32_t uiStage = 0; uiStage < 8; ++uiStage) {
    // Selects the unit that the texture coordinate array calls below act on, so it has to come
    // before them.
    glClientActiveTexture(GL_TEXTURE0 + uiStage);
    // Several stages may name the same set and then share its data. The bits above the low 16 ask
    // for generated coordinates, hence the test against 0xFFFF.
    const uint32_t uiSet = kState.auiStageStates[uiStage][kTexCoordIndex];
    const Element* pkSet = uiStage < uiStages ? Find(kTexCoord, uiSet) : nullptr;
    if (uiStage < uiStages && (uiSet > 0xFFFF || kState.auiStageStates[uiStage][kTextureTransformFlags] != 0))
      return "generated or transformed texture coordinates are not drawn by the GL backend";
    // Units from uiStages up are switched off here too, so none keeps a pointer from an earlier
    // draw.
    if (!pkSet) {
      glDisableClientState(GL_TEXTURE_COORD_ARRAY);
      glMultiTexCoord4f(GL_TEXTURE0 + uiStage, 0.0f, 0.0f, 0.0f, 1.0f);
      continue;
    }
    const GLint iCount = FloatCount(pkSet->uiType);
    if (iCount == 0) return "texture coordinate type not drawn by the GL backend";
    if (!pkSet->pucData) return "vertex stream without data";
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(iCount, GL_FLOAT, static_cast<GLsizei>(pkSet->uiStride), pkSet->pucData);
  }
  return nullptr;
}

// The position of an input in kInputs is its attribute location, so the order must agree with the
// locations in the program.
const char* D3D9GLVertexInput::SetProgramInputs(const D3D9DrawCall& kDraw,
                                                const std::vector<D3D9ShaderTranslation::Varying>& kInputs) {
  Collect(*kDraw.pkState);
  Locate(kDraw);
  if (Find(kPositionT, 0)) return "pre-transformed vertices with a vertex shader are not drawn by the GL backend";
  // Client memory is read through the default vertex array object only;
  // its fixed-function arrays are off, the programs reading none of them.
  static constexpr GLenum kFixedArrays[] = {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY,
                                            GL_SECONDARY_COLOR_ARRAY, GL_FOG_COORD_ARRAY};
  for (GLenum eArray : kFixedArrays) glDisableClientState(eArray);
  for (uint32_t uiUnit = 0; uiUnit < 8; ++uiUnit) {
    glClientActiveTexture(GL_TEXTURE0 + uiUnit);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  for (uint32_t uiLocation = 0; uiLocation < kInputs.size(); ++uiLocation) {
    const D3D9ShaderTranslation::Varying& kInput = kInputs[uiLocation];
    const Element* pkElement = Find(kInput.uiUsage, kInput.uiIndex);
    if (!pkElement) {
      glDisableVertexAttribArray(uiLocation);
      glVertexAttrib4f(uiLocation, 0.0f, 0.0f, 0.0f, 1.0f);
      continue;
    }
    if (!pkElement->pucData) return "vertex stream without data";
    AttributeLayout kLayout;
    if (!AttributeLayoutOf(pkElement->uiType, kLayout)) return "vertex element type not drawn by the GL backend";
    // GLSL's integer types begin with i or u (int, ivec4, uint, uvec4), its float types with
    // neither.
    const bool bIntegerInput = kInput.kType[0] == 'i' || kInput.kType[0] == 'u';
    if (bIntegerInput && !kLayout.bIntegers)
      return "an integer vertex input from an element of fractions is not drawn by the GL backend";
    const GLsizei iStride = static_cast<GLsizei>(pkElement->uiStride);
    if (bIntegerInput) {
      glVertexAttribIPointer(uiLocation, kLayout.iSize, kLayout.eType, iStride, pkElement->pucData);
    } else {
      glVertexAttribPointer(uiLocation, kLayout.iSize, kLayout.eType, kLayout.bNormalized ? GL_TRUE : GL_FALSE,
                            iStride, pkElement->pucData);
    }
    glEnableVertexAttribArray(uiLocation);
  }
  // Switches off what the previous program used beyond this one's inputs: after five inputs and
  // now three, locations 3 and 4. Left on, they would keep pointing at an earlier draw's memory.
  for (uint32_t uiLocation = static_cast<uint32_t>(kInputs.size()); uiLocation < m_uiProgramInputs; ++uiLocation)
    glDisableVertexAttribArray(uiLocation);
  m_uiProgramInputs = static_cast<uint32_t>(kInputs.size());
  return nullptr;
}
