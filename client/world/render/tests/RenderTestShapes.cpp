/*
 * Builds minimal scene objects for tests, a one-triangle shape and a texturing property whose base
 * texture has just a file name, and returns them in smart pointers so that the caller holds the
 * reference.
 */
#include "client/world/render/tests/RenderTestShapes.h"

#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace rendertest {

NiPointer<NiTriShape> Triangle(const char* pcName, const NiPoint3& kAt) {
  auto* pkVertices = new NiPoint3[3]{NiPoint3(-1, 0, 0), NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)};
  auto* pkNormals = new NiPoint3[3]{NiPoint3(0, 0, 1), NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)};
  NiPointer<NiTriShape> spShape =
      new NiTriShape(3, pkVertices, pkNormals, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
  spShape->SetName(pcName);
  // This sets only the local translation; the world position follows when the shape is updated.
  spShape->SetTranslate(kAt);
  return spShape;
}

NiPointer<NiTexturingProperty> NamedTexturing(const char* pcFileName) {
  NiPointer<NiSourceTexture> spTexture = new NiSourceTexture;
  spTexture->SetFileName(pcFileName);
  NiPointer<NiTexturingProperty> spTexturing = new NiTexturingProperty;
  spTexturing->SetBaseTexture(spTexture);
  return spTexturing;
}

}  // namespace rendertest
