/*
 * Hands the longer shader fragments to an NiFragmentBuilder, one Begin to End chain for each, with
 * its stages, inputs, outputs and source text. The second string of an In or Out is the variable
 * name the source uses, so both must be renamed together; the C++ compiler cannot check it. Light
 * takes running sums in and hands them out again, and ComputeShadingCoefficients joins such sums
 * with material colours. CalculateFog and ApplyFog share one convention, where 1.0 means unfogged.
 * The order of the chains is the order in which the builder receives the fragments.
 */
#include "engine/material/NiStandardLongFragments.h"

#include <string>

#include "engine/material/NiFragmentBuilder.h"

namespace {

const char* const kLongFragmentBothStages = "vs_1_1/ps_2_0";
const char* const kLongFragmentPixelStage = "ps_2_0";

// The bone blend of the skinning fragments, from the four bone references;
// the fourth weight is what the first three leave.
std::string SkinningCode(const char* const apcBones[4]) {
  // The fourth weight is derived in the shader: weights 0.5, 0.25 and 0.125 leave 0.125. The four
  // therefore sum to 1 whatever the vertex holds, and BlendWeights[3] is not read.
  std::string kCode =
      "    float fWeight3 = 1.0 - BlendWeights[0] - BlendWeights[1] - BlendWeights[2];\n"
      "    float4x3 ShortSkinBoneTransform;\n";
  static const char* const s_apcWeights[4] = {"BlendWeights[0]", "BlendWeights[1]", "BlendWeights[2]", "fWeight3"};
  for (int i = 0; i < 4; ++i) {
    // The first pass must assign, since the shader variable starts undefined; the other three add
    // to it. Pass 1 with indexed bones gives "ShortSkinBoneTransform += Bones[BlendIndices[1]] *
    // BlendWeights[1];".
    kCode +=
        std::string("    ShortSkinBoneTransform ") + (i ? "+= " : "= ") + apcBones[i] + " * " + s_apcWeights[i] + ";\n";
  }
  // Each float4x3 row is a float3, so a fourth column of 0, 0, 0, 1 widens the blend to a full
  // affine matrix. Vectors stand on the left of mul, which puts the translation in row 3. The
  // position goes through the bones first and SkinToWorldTransform second; the SkinBoneTransform
  // output holds the bone blend alone.
  return kCode +
         "    SkinBoneTransform = float4x4(ShortSkinBoneTransform[0], 0.0,\n"
         "        ShortSkinBoneTransform[1], 0.0,\n"
         "        ShortSkinBoneTransform[2], 0.0,\n"
         "        ShortSkinBoneTransform[3], 1.0);\n"
         "    WorldPos.xyz = mul(float4(Position, 1.0), ShortSkinBoneTransform);\n"
         "    WorldPos = mul(float4(WorldPos.xyz, 1.0), SkinToWorldTransform);";
}

// The bump offset of both code blocks.
const char* const kBumpOffsetCode =
    "    BumpOffset.x = DuDv.x * BumpMatrix[0] + DuDv.y * BumpMatrix[2];\n"
    "    BumpOffset.y = DuDv.x * BumpMatrix[1] + DuDv.y * BumpMatrix[3];";

}  // namespace

void AddStandardSkinningFragments(NiFragmentBuilder& kBuilder) {
  static const char* const s_apcIndexed[4] = {"Bones[BlendIndices[0]]", "Bones[BlendIndices[1]]",
                                              "Bones[BlendIndices[2]]", "Bones[BlendIndices[3]]"};
  // Without indices, weight i belongs to bone i, so the Bones array of that fragment needs just
  // four entries.
  static const char* const s_apcInOrder[4] = {"Bones[0]", "Bones[1]", "Bones[2]", "Bones[3]"};
  // The string from SkinningCode is a temporary that lives to the end of this whole statement, so
  // its c_str() pointer is still valid when End runs.
  kBuilder
      .Begin("Vertex/Pixel", "TransformSkinnedPosition",
             "Blends up to four indexed bones and moves the position into world space.")
      .In({"float3", "Position", "Position", "Local"})
      .In({"int4", "BlendIndices", "BlendIndices"})
      .In({"float4", "BlendWeights", "BlendWeight", "Local"})
      .In({"float4x3", "Bones", "SkinBoneMatrix", "World", nullptr, 30})
      .In({"float4x4", "SkinToWorldTransform", "WorldMatrix"})
      .Out({"float4", "WorldPos", "Position", "World"})
      .Out({"float4x4", "SkinBoneTransform", "WorldMatrix"})
      .Code(kLongFragmentBothStages, SkinningCode(s_apcIndexed).c_str())
      .End();
  kBuilder
      .Begin("Vertex/Pixel", "TransformSkinnedPositionNoIndices",
             "Blends the first four bones and moves the position into world space.")
      .In({"float3", "Position", "Position", "Local"})
      .In({"float4", "BlendWeights", "BlendWeight", "Local"})
      .In({"float4x3", "Bones", "SkinBoneMatrix", "World", nullptr, 4})
      .In({"float4x4", "SkinToWorldTransform", "WorldMatrix"})
      .Out({"float4", "WorldPos", "Position", "World"})
      .Out({"float4x4", "SkinBoneTransform", "WorldMatrix"})
      .Code(kLongFragmentBothStages, SkinningCode(s_apcInOrder).c_str())
      .End();
}

void AddStandardSurfaceFragments(NiFragmentBuilder& kBuilder) {
  // The coefficients weight the terms 1, x, y, z, xz, yz, xy, 3z*z - 1 and x*x - y*y, in that
  // order, so the caller's array must follow it. A normal of (0, 0, 1) gives c0 + c3 + 2 * c7. The
  // sum is not clamped, and alpha is set to 1.
  kBuilder
      .Begin("Vertex/Pixel", "9thOrderSphericalHarmonicLighting",
             "Diffuse light from nine spherical-harmonic coefficients; the normal is used as given.")
      .In({"float3", "WorldNormal", "Normal", "World"})
      .In({"float3", "SHCoefficients", "SHCoefficients", nullptr, nullptr, 9})
      .Out({"float4", "DiffuseColorOut", "Color"})
      .Code(kLongFragmentBothStages,
            "    float3 N = WorldNormal;\n"
            "    float3 Diffuse = SHCoefficients[0] + SHCoefficients[1] * N.x + SHCoefficients[2] * N.y +\n"
            "        SHCoefficients[3] * N.z + SHCoefficients[4] * N.x * N.z + SHCoefficients[5] * N.y * N.z +\n"
            "        SHCoefficients[6] * N.x * N.y + SHCoefficients[7] * (3.0 * N.z * N.z - 1.0) +\n"
            "        SHCoefficients[8] * (N.x * N.x - N.y * N.y);\n"
            "    DiffuseColorOut = float4(Diffuse, 1.0);")
      .End();
  // All channels are first remapped from 0..1 to -1..1, so the later steps work on signed values.
  // Type 2 then moves alpha into red and keeps green. Types 1 and 2 rebuild blue from unit length:
  // red 0.8 and green 0.5 become 0.6 and 0.0, which gives blue 0.8. The max keeps the root real
  // when filtering pushes red and green past unit length. Type 0 uses the stored blue.
  kBuilder
      .Begin("Pixel", "CalculateNormalFromColor",
             "Decodes a normal-map texel (0 standard, 1 two-channel, 2 alpha and green) into a world normal.")
      .In({"float4", "NormalMap", "Color"})
      .In({"float3", "WorldNormalIn", "Normal", "World"})
      .In({"float3", "WorldBinormalIn", "Binormal", "World"})
      .In({"float3", "WorldTangentIn", "Tangent", "World"})
      .In({"int", "NormalMapType", "NormalMapType", nullptr, "(0)"})
      .Out({"float3", "WorldNormalOut", "Normal", "World"})
      .Code(kLongFragmentPixelStage,
            "    NormalMap = NormalMap * 2.0 - 1.0;\n"
            "    if (NormalMapType == 2)\n"
            "    {\n"
            "        NormalMap.rg = NormalMap.ag;\n"
            "    }\n"
            "    if (NormalMapType == 1 || NormalMapType == 2)\n"
            "    {\n"
            "        NormalMap.b = sqrt(max(0.0, 1.0 - NormalMap.r * NormalMap.r - NormalMap.g * NormalMap.g));\n"
            "    }\n"
            "    WorldNormalOut = normalize(NormalMap.r * WorldTangentIn + NormalMap.g * WorldBinormalIn +\n"
            "        NormalMap.b * WorldNormalIn);")
      .End();
  // The bias of half the scale centres the shift, so a height of 0.5 moves nothing. With the
  // default scale 0.05, height 1.0 gives +0.025 and height 0.0 gives -0.025, each then multiplied
  // by the eye vector's x and y.
  kBuilder
      .Begin("Pixel", "CalculateParallaxOffset", "Shifts a texture coordinate by the height seen along the eye vector.")
      .In({"float2", "TexCoord", "TexCoord"})
      .In({"float2", "Height", "Color"})
      .In({"float", "OffsetScale", "ParallaxOffsetScale", nullptr, "(0.05)"})
      .In({"float3", "TangentSpaceEyeVec", "ViewVector", "Tangent", "(1.0, 0.0, 0.0)"})
      .Out({"float2", "ParallaxOffsetUV", "TexCoord"})
      .Code(kLongFragmentPixelStage,
            "    float2 Bias = float2(OffsetScale, OffsetScale) * -0.5;\n"
            "    float2 Offset = Height.rg * OffsetScale + Bias;\n"
            "    ParallaxOffsetUV = TexCoord + Offset * TangentSpaceEyeVec.xy;")
      .End();
  // The PS3 block remaps the texel from 0..1 to -1..1 before the shared offset code; the DX9/Xenon
  // block uses DuDv as it arrives. This string must outlive the chain below, which takes a pointer
  // into it.
  std::string kSignedBumpCode = std::string("    DuDv = DuDv * 2.0 - 1.0;\n") + kBumpOffsetCode;
  kBuilder.Begin("Pixel", "CalculateBumpOffset", "The texture offset of a bump-map texel through the bump matrix.")
      .In({"float2", "DuDv", "Color"})
      .In({"float4", "BumpMatrix", "BumpMatrix", nullptr, "(1.0, 1.0, 1.0, 1.0)"})
      .Out({"float2", "BumpOffset", "UVSet"})
      .Code("hlsl/Cg", "DX9/Xenon", kLongFragmentPixelStage, kBumpOffsetCode)
      .Code("Cg", "PS3", kLongFragmentPixelStage, kSignedBumpCode.c_str())
      .End();
}

// FogRange picks the depth measure before the type is looked at, so it applies to all three
// curves. Linear fog from 10 to 110 gives 0.5 at depth 60; start and end must differ, as their
// difference is the divisor. With density 0.01, both exponential types give about 0.37 at depth
// 100, but nearer than that the squared one fogs less.
void AddStandardFogFragment(NiFragmentBuilder& kBuilder) {
  // Range fog measures the distance in three components; an unknown fog
  // type gives no fog.
  kBuilder
      .Begin("Vertex/Pixel", "CalculateFog",
             "Fog factor (1.0 no fog) of type 0 none, 1 exponential, 2 squared exponential, 3 linear.")
      .In({"int", "FogType", "FogType"})
      .In({"float", "FogDensity", "FogDensity", nullptr, "(1.0)"})
      .In({"float4", "ViewPosition", "Position", "View", "(0.0, 0.0, 0.0, 0.0)"})
      .In({"bool", "FogRange", "FogRange", nullptr, "(false)"})
      .In({"float2", "FogStartEnd", "FogStartEnd", nullptr, "(0.0, 1.0)"})
      .Out({"float", "FogOut", "Fog"})
      .Code(kLongFragmentBothStages,
            "    float fDepth = FogRange ? length(ViewPosition.xyz) : ViewPosition.z;\n"
            "    float fDensityDepth = fDepth * FogDensity;\n"
            "    FogOut = 1.0;\n"
            "    if (FogType == 1)\n"
            "    {\n"
            "        FogOut = 1.0 / exp(fDensityDepth);\n"
            "    }\n"
            "    else if (FogType == 2)\n"
            "    {\n"
            "        FogOut = 1.0 / exp(fDensityDepth * fDensityDepth);\n"
            "    }\n"
            "    else if (FogType == 3)\n"
            "    {\n"
            "        FogOut = saturate((FogStartEnd.y - fDepth) / (FogStartEnd.y - FogStartEnd.x));\n"
            "    }")
      .End();
}

void AddStandardBloomFragment(NiFragmentBuilder& kBuilder) {
  // The dot product with the half vector is squared, a fixed exponent of 2, then scaled by the
  // diffuse intensity. A surface turned away from the light gives zero. The result is clamped
  // before it is copied to red, green and blue, with alpha 1.
  kBuilder.Begin("Vertex/Pixel", "GenerateBloomFactor", "The specular highlight of one fixed light, for bloom.")
      .In({"float3", "WorldNrm", "Normal", "World", "(0.0, 0.0, 0.0)"})
      .In({"float3", "WorldViewVector", "ViewVector", "World", "(0.0, 0.0, 0.0)"})
      .Out({"float4", "BloomFactorAccumOut", "Color", "BloomFactor"})
      .Code(kLongFragmentBothStages,
            "    float3 LightVector = float3(1.0, -1.0, 1.0);\n"
            "    float NdotL = dot(LightVector, WorldNrm);\n"
            "    float fIntensity = max(0.0, NdotL);\n"
            "    float3 HalfVector = normalize(LightVector + WorldViewVector);\n"
            "    float fSpec = max(0.0, dot(WorldNrm, HalfVector));\n"
            "    fSpec = fIntensity * fSpec * fSpec * (NdotL > 0.0 ? 1.0 : 0.0);\n"
            "    BloomFactorAccumOut = float4(saturate(fSpec).xxx, 1.0);")
      .End();
}

// Lights are chained by feeding one Light's sums into the next; the zero defaults start the chain.
// Directional lights keep attenuation 1. For the others the max holds it at 1 or below: the
// default (0, 1, 0) gives 0.25 at distance 4 and 1 at distance 0.5. A spot fades from full at
// cosine x to none at cosine y, so x 0.9, y 0.7 and a cosine of 0.8 give 0.5, raised to the power
// z. Shadow scales diffuse and specular but not ambient.
void AddStandardLightingFragments(NiFragmentBuilder& kBuilder) {
  // Light type 0 directional, 1 point, 2 spot. Spot cone cosines of -1
  // switch the cone off: the quotient saturates to 1.
  kBuilder.Begin("Vertex/Pixel", "Light", "Adds one light's ambient, diffuse and specular terms to the running sums.")
      .In({"float4", "WorldPos", "Position", "World"})
      .In({"float3", "WorldNrm", "Normal", "World"})
      .In({"int", "LightType", "LightType", nullptr, "(0)"})
      .In({"bool", "SpecularEnable", "Specularity", nullptr, "(false)"})
      .In({"float", "Shadow", "Shadow", nullptr, "(1.0)"})
      .In({"float3", "WorldViewVector", "ViewVector", "World", "(0.0, 0.0, 0.0)"})
      .In({"float4", "LightPos", "LightPos", "World", "(0.0, 0.0, 0.0, 0.0)"})
      .In({"float3", "LightAmbient", "LightAmbient", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float3", "LightDiffuse", "LightDiffuse", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float3", "LightSpecular", "LightSpecular", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float3", "LightAttenuation", "LightAttenuation", nullptr, "(0.0, 1.0, 0.0)"})
      .In({"float3", "LightSpotAttenuation", "LightSpotAttenuation", nullptr, "(-1.0, -1.0, 0.0)"})
      .In({"float3", "LightDirection", "LightDirection", nullptr, "(1.0, 0.0, 0.0)"})
      .In({"float4", "SpecularPower", "Color", "Specular", "(1.0, 1.0, 1.0, 1.0)"})
      .In({"float3", "AmbientAccum", "Color", "Ambient", "(0.0, 0.0, 0.0)"})
      .In({"float3", "DiffuseAccum", "Color", "Diffuse", "(0.0, 0.0, 0.0)"})
      .In({"float3", "SpecularAccum", "Color", "Specular", "(0.0, 0.0, 0.0)"})
      .Out({"float3", "AmbientAccumOut", "Color", "Ambient"})
      .Out({"float3", "DiffuseAccumOut", "Color", "Diffuse"})
      .Out({"float3", "SpecularAccumOut", "Color", "Specular"})
      .Code(kLongFragmentBothStages,
            "    float3 LightVector = -LightDirection;\n"
            "    float fDistance = 0.0;\n"
            "    if (LightType != 0)\n"
            "    {\n"
            "        LightVector = LightPos.xyz - WorldPos.xyz;\n"
            "        fDistance = length(LightVector);\n"
            "        LightVector = normalize(LightVector);\n"
            "    }\n"
            "    float NdotL = dot(LightVector, WorldNrm);\n"
            "    float fIntensity = max(0.0, NdotL);\n"
            "    float fAttenuate = 1.0;\n"
            "    if (LightType != 0)\n"
            "    {\n"
            "        fAttenuate = 1.0 / max(1.0, LightAttenuation.x + LightAttenuation.y * fDistance +\n"
            "            LightAttenuation.z * fDistance * fDistance);\n"
            "        if (LightType == 2)\n"
            "        {\n"
            "            float fSpotCos = dot(-LightVector, LightDirection);\n"
            "            float fSpot = saturate((fSpotCos - LightSpotAttenuation.y) /\n"
            "                (LightSpotAttenuation.x - LightSpotAttenuation.y));\n"
            "            fAttenuate *= pow(fSpot, LightSpotAttenuation.z);\n"
            "        }\n"
            "        fIntensity *= fAttenuate;\n"
            "    }\n"
            "    DiffuseAccumOut = DiffuseAccum + LightDiffuse * fIntensity * Shadow;\n"
            "    AmbientAccumOut = AmbientAccum + LightAmbient * fAttenuate;\n"
            "    SpecularAccumOut = SpecularAccum;\n"
            "    if (SpecularEnable)\n"
            "    {\n"
            "        float3 HalfVector = normalize(LightVector + WorldViewVector);\n"
            "        float fSpec = pow(max(0.0, dot(WorldNrm, HalfVector)), SpecularPower.x);\n"
            "        // A select, not a branch: the branch form compiles wrongly.\n"
            "        fSpec *= fAttenuate * (NdotL > 0.0 ? 1.0 : 0.0);\n"
            "        SpecularAccumOut += Shadow * fSpec * LightSpecular;\n"
            "    }")
      .End();
  // Two blends in a row: FogAmount mixes the colours, then FogAlpha sets how much of that mix is
  // used. Colour 1.0, fog 0.0, amount 0.25 and alpha 0.5 give 0.25, then 0.625. With the defaults
  // the colour passes through unchanged.
  kBuilder.Begin("Pixel/Vertex", "ApplyFog", "Blends the colour toward the fog colour (amount 1.0 is unfogged).")
      .In({"float3", "UnfoggedColor", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "FogColor", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float", "FogAmount", "Fog", nullptr, "(1.0)"})
      .In({"float", "FogAlpha", "FogAlpha", nullptr, "(1.0)"})
      .Out({"float3", "FoggedColor", "Color"})
      .Code(kLongFragmentBothStages,
            "    float3 FogBlend = FogColor + (UnfoggedColor - FogColor) * FogAmount;\n"
            "    FoggedColor = UnfoggedColor + (FogBlend - UnfoggedColor) * FogAlpha;")
      .End();
  // Emissive is added without any light, so it shows in the dark. Diffuse and specular are clamped
  // apart, so their later sum can still pass 1. Emissive 0.2, ambient 0.5 * 0.4 and diffuse 1.0 *
  // 0.9 reach 1.3 and are stored as 1.0 while Saturate is on.
  kBuilder.Begin("Pixel/Vertex", "ComputeShadingCoefficients", "Combines material colours with the light sums.")
      .In({"float3", "MatEmissive", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "MatDiffuse", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "MatAmbient", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "MatSpecular", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "LightSpecularAccum", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "LightDiffuseAccum", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "LightAmbientAccum", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"bool", "Saturate", nullptr, nullptr, "(true)"})
      .Out({"float3", "Diffuse", "Color"})
      .Out({"float3", "Specular", "Color"})
      .Code(kLongFragmentBothStages,
            "    Diffuse = MatEmissive + MatAmbient * LightAmbientAccum + MatDiffuse * LightDiffuseAccum;\n"
            "    Specular = MatSpecular * LightSpecularAccum;\n"
            "    if (Saturate)\n"
            "    {\n"
            "        Diffuse = saturate(Diffuse);\n"
            "        Specular = saturate(Specular);\n"
            "    }")
      .End();
}

void AddStandardBloomCompositeFragment(NiFragmentBuilder& kBuilder) {
  // Opacity is clamped first because the bloom line reads it back from OutputColor.a. Colour 0.8,
  // opacity 0.5 and bloom 0.5 give 0.2 in a colour channel. The default bloom input of zero gives
  // zero bloom.
  kBuilder
      .Begin("Pixel/Vertex", "CompositeFinalRGBAColorBloom", "Joins the final colour and opacity and its bloom factor.")
      .In({"float3", "FinalColor", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float", "FinalOpacity", "Color", nullptr, "(1.0)"})
      .In({"float4", "BloomFactorIn", "Color", nullptr, "(0.0, 0.0, 0.0, 0.0)"})
      .Out({"float4", "OutputColor", "Color"})
      .Out({"float4", "OutputBloomFactor", "Color"})
      .Code(kLongFragmentBothStages,
            "    OutputColor.rgb = FinalColor;\n"
            "    OutputColor.a = saturate(FinalOpacity);\n"
            "    OutputBloomFactor = OutputColor * BloomFactorIn * OutputColor.a;")
      .End();
}
