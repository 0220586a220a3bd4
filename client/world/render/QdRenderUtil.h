#pragma once
// Functions that change how a scene subtree is drawn: fog and depth state,
// alpha testing in place of blending, and the lights of a node.
#include <cstdint>

class NiAVObject;
class NiFogProperty;
class NiGeometry;
class NiNode;

namespace QdRenderUtil {

// Lights of the directional, point and spot kinds attached to the node.
uint32_t CountLights(NiAVObject* pkObject);
// A fog property with the settings (start, end and density at least 0),
// attached to the node.
NiFogProperty* CreateFogProperty(NiNode* pkNode, bool bEnable, uint32_t uiFunction, float fStart, float fEnd,
                                 float fDensity, bool bUpdate);
// Gives the node a clone of the template when it has no fog property, then
// switches its fog.
void SetFog(NiNode* pkNode, bool bEnable, const NiFogProperty* pkTemplate, bool bUpdate);
// Creates the node's depth property when it has none (test and write on).
void SetZBuffer(NiNode* pkNode, bool bTest, bool bWrite, bool bUpdate);
// Alpha testing in place of blending where the base texture's alpha is
// none or one bit; true when the geometry draws as opaque from now on.
bool ConvertAlphaBlendToTest(NiGeometry* pkGeometry);

}  // namespace QdRenderUtil
