/*
 * Builds the standard fragment library, in which each fragment is a named piece of HLSL with typed
 * inputs and outputs. The helpers write through one shared builder, and each fragment runs from
 * Begin through its inputs, outputs and code to End before the next one starts. The HLSL refers to
 * inputs and outputs by their declared names, so renaming one means changing the text as well.
 * Matrices are applied to row vectors, as mul(vector, matrix), except in the step into tangent
 * space.
 */
#include "engine/material/NiStandardFragmentLibrary.h"

#include <string>

#include "engine/material/NiFragmentBuilder.h"
#include "engine/material/NiStandardLongFragments.h"

namespace {

// Shader model targets the code text is given for. Text under the first constant serves vertex and
// pixel programs alike, so it must stay within what both accept.
const char* const kFragmentBothStages = "vs_1_1/ps_2_0";
const char* const kFragmentPixelStage = "ps_2_0";

using FragmentIO = NiFragmentBuilder::Resource;

void AddTransformFragments(NiFragmentBuilder& kBuilder) {
  // The cast to float3x3 drops the translation row, which must not move a direction. Scale stays
  // in the result: with a world scale of 2, (0, 0, 1) becomes (0, 0, 2), so users needing unit
  // length must normalise.
  kBuilder.Begin("Vertex/Pixel", "TransformNormal", "Moves a local normal into world space, not normalised.")
      .In({"float3", "Normal", "Normal", "Local"})
      .In({"float4x4", "World", "WorldMatrix"})
      .Out({"float3", "WorldNrm", "Normal", "World"})
      .Code(kFragmentBothStages, "    WorldNrm = mul(Normal, (float3x3)World);")
      .End();
  // Does the work of TransformNormal for three vectors with the same matrix, so whatever scale the
  // matrix has shows in all three results.
  kBuilder
      .Begin("Vertex/Pixel", "TransformNBT",
             "Moves a local normal, binormal and tangent into world space, not normalised.")
      .In({"float3", "Normal", "Normal", "Local"})
      .In({"float3", "Binormal", "Binormal", "Local"})
      .In({"float3", "Tangent", "Tangent", "Local"})
      .In({"float4x4", "World", "WorldMatrix"})
      .Out({"float3", "WorldNrm", "Normal", "World"})
      .Out({"float3", "WorldBinormal", "Normal", "World"})
      .Out({"float3", "WorldTangent", "Normal", "World"})
      .Code(kFragmentBothStages,
            "    WorldNrm = mul(Normal, (float3x3)World);\n"
            "    WorldBinormal = mul(Binormal, (float3x3)World);\n"
            "    WorldTangent = mul(Tangent, (float3x3)World);")
      .End();
  // The added w of 1 lets the translation row take effect: (1, 2, 3) moved by (10, 0, 0) gives
  // (11, 2, 3, 1). The result stays a float4, the form the projection fragments take in.
  kBuilder.Begin("Vertex/Pixel", "TransformPosition", "Moves a local position into world space.")
      .In({"float3", "Position", "Position", "Local"})
      .In({"float4x4", "World", "WorldMatrix"})
      .Out({"float4", "WorldPos", "Position", "World"})
      .Code(kFragmentBothStages, "    WorldPos = mul(float4(Position, 1.0), World);")
      .End();
  // The matrix rows are tangent, binormal and normal, and mul(matrix, vector) takes the dot
  // product with each row. With unit, mutually perpendicular axes, a vector equal to the normal
  // therefore becomes (0, 0, 1). Swapping the arguments would apply the opposite rotation, and the
  // row order decides which component is which.
  kBuilder.Begin("Vertex/Pixel", "WorldToTangent", "Moves a world-space vector into tangent space.")
      .In({"float3", "VectorIn", nullptr, "World"})
      .In({"float3", "WorldNormalIn", "Normal", "World"})
      .In({"float3", "WorldBinormalIn", "Binormal", "World"})
      .In({"float3", "WorldTangentIn", "Tangent", "World"})
      .Out({"float3", "VectorOut", nullptr, "Tangent"})
      .Code(kFragmentBothStages,
            "    float3x3 TangentSpace = float3x3(WorldTangentIn, WorldBinormalIn, WorldNormalIn);\n"
            "    VectorOut = mul(TangentSpace, VectorIn);")
      .End();
}

void AddProjectionFragments(NiFragmentBuilder& kBuilder) {
  // Uses one combined matrix, for programs that have no need of the view-space position.
  kBuilder.Begin("Vertex/Pixel", "ProjectPositionWorldToProj", "Projects a world position.")
      .In({"float4", "WorldPosition", "Position", "World"})
      .In({"float4x4", "ViewProjection", "ViewProjMatrix"})
      .Out({"float4", "ProjPos", "Position", "Proj"})
      .Code(kFragmentBothStages, "    ProjPos = mul(WorldPosition, ViewProjection);")
      .End();
  // Takes view and projection as separate matrices so that the view-space position comes out as a
  // second output. The second line of the code reads ViewPos, so the two must keep their order.
  kBuilder
      .Begin("Vertex/Pixel", "ProjectPositionWorldToViewToProj",
             "Moves a world position into view space, then projects it.")
      .In({"float4", "WorldPosition", "Position", "World"})
      .In({"float4x4", "ViewTransform", "ViewMatrix"})
      .In({"float4x4", "ProjTransform", "ProjMatrix"})
      .Out({"float4", "ViewPos", "Position", "View"})
      .Out({"float4", "ProjPos", "Position", "Proj"})
      .Code(kFragmentBothStages,
            "    ViewPos = mul(WorldPosition, ViewTransform);\n"
            "    ProjPos = mul(ViewPos, ProjTransform);")
      .End();
}

void AddTexCoordFragments(NiFragmentBuilder& kBuilder) {
  struct OffsetForm {
    const char* pcName;
    const char* pcType;
    const char* pcCode;
  };
  // The offset has two components in each form. The wider forms pad it with zeros, so (0.2, 0.3,
  // 5) offset by (0.1, 0.1) gives (0.3, 0.4, 5) and the third component is untouched.
  static const OffsetForm s_akOffsets[] = {
      {"OffsetUVFloat2", "float2", "    TexCoordOut = TexCoordIn + TexCoordOffset;"},
      {"OffsetUVFloat3", "float3", "    TexCoordOut = TexCoordIn + float3(TexCoordOffset.x, TexCoordOffset.y, 0.0);"},
      {"OffsetUVFloat4", "float4",
       "    TexCoordOut = TexCoordIn + float4(TexCoordOffset.x, TexCoordOffset.y, 0.0, 0.0);"},
  };
  for (const OffsetForm& kForm : s_akOffsets) {
    kBuilder.Begin("Vertex/Pixel", kForm.pcName, "Offsets a texture coordinate.")
        .In({kForm.pcType, "TexCoordIn", "TexCoord"})
        .In({"float2", "TexCoordOffset", "TexCoord"})
        .Out({kForm.pcType, "TexCoordOut", "UVSet"})
        .Code(kFragmentBothStages, kForm.pcCode)
        .End();
  }
  // The coordinate is widened to (u, v, 0, 1) so that the fourth matrix row acts as a translation;
  // only x and y of the product are kept.
  kBuilder.Begin("Vertex/Pixel", "TexTransformApply", "Transforms a 2D texture coordinate.")
      .In({"float2", "TexCoord", "TexCoord"})
      .In({"float4x4", "TexTransform", "TexTransform"})
      .Out({"float2", "TexCoordOut", "TexCoord"})
      .Code(kFragmentBothStages, "    TexCoordOut = mul(float4(TexCoord.x, TexCoord.y, 0.0, 1.0), TexTransform).xy;")
      .End();
  // Keeps all four components and does not divide by w, which is left to whoever samples with the
  // result.
  kBuilder.Begin("Vertex/Pixel", "ProjectTextureCoordinates", "Makes projected texture coordinates from a vector.")
      .In({"float3", "TexCoord", "TexCoord"})
      .In({"float4x4", "TexTransform", "TexTransform"})
      .Out({"float4", "TexCoordOut", "TexCoord"})
      .Code(kFragmentBothStages, "    TexCoordOut = mul(float4(TexCoord, 1.0), TexTransform);")
      .End();
}

// Shared shape of the sampling fragments. The sample argument is an HLSL expression that has to
// use the names TexCoord and Sampler and yield the given colour type, because it is pasted into
// the code as it stands.
void AddSampleFragment(NiFragmentBuilder& kBuilder, const char* pcName, const char* pcDescription,
                       const char* pcCoordType, const char* pcSamplerType, const char* pcColorType,
                       const std::string& kSample) {
  // The clamp covers the components of the output type, alpha included for float4: (1.5, 0.5,
  // -0.2, 2) becomes (1, 0.5, 0, 1). The Saturate input, "(true)" below, switches it.
  std::string kCode = "    ColorOut = " + kSample +
                      ";\n"
                      "    if (Saturate)\n"
                      "    {\n"
                      "        ColorOut = saturate(ColorOut);\n"
                      "    }";
  kBuilder.Begin("Pixel", pcName, pcDescription)
      .In({pcCoordType, "TexCoord", "TexCoord"})
      .In({pcSamplerType, "Sampler", "Texture"})
      .In({"bool", "Saturate", nullptr, nullptr, "(true)"})
      .Out({pcColorType, "ColorOut", "Color"})
      .Code(kFragmentPixelStage, kCode.c_str())
      .End();
}

void AddSampleFragments(NiFragmentBuilder& kBuilder) {
  AddSampleFragment(kBuilder, "TextureRGBSample", "Samples the colour of a 2D texture.", "float2", "sampler2D",
                    "float3", "tex2D(Sampler, TexCoord).rgb");
  AddSampleFragment(kBuilder, "TextureRGBASample", "Samples the colour and alpha of a 2D texture.", "float2",
                    "sampler2D", "float4", "tex2D(Sampler, TexCoord)");
  // tex2Dproj divides by w, so z is repeated there to make a three-component coordinate work: (2,
  // 4, 4) samples at (0.5, 1).
  AddSampleFragment(kBuilder, "TextureRGBProjectSample", "Samples the colour of a 2D texture projectively.", "float3",
                    "sampler2D", "float3",
                    "tex2Dproj(Sampler, float4(TexCoord.x, TexCoord.y, TexCoord.z, TexCoord.z)).rgb");
  AddSampleFragment(kBuilder, "TextureRGBCubeSample", "Samples the colour of a cube map.", "float3", "samplerCUBE",
                    "float3", "texCUBE(Sampler, TexCoord).rgb");
}

void AddViewFragments(NiFragmentBuilder& kBuilder) {
  // reflect expects a vector running towards the surface and a unit normal. The view vector runs
  // from the surface to the camera, hence the minus sign: view (0, 1, 1) on normal (0, 0, 1) gives
  // (0, -1, 1). The normal is normalised by default, since TransformNormal leaves its scale in.
  kBuilder.Begin("Vertex/Pixel", "WorldReflect", "Reflects the view vector on the normal.")
      .In({"float3", "WorldNrm", "Normal", "World"})
      .In({"float3", "WorldViewVector", "ViewVector", "World"})
      .In({"bool", "NormalizeNormal", "NormalizeNormal", nullptr, "(true)"})
      .Out({"float3", "WorldReflect"})
      .Code("ps_2_0/vs_1_1",
            "    if (NormalizeNormal)\n"
            "    {\n"
            "        WorldNrm = normalize(WorldNrm);\n"
            "    }\n"
            "    WorldReflect = reflect(-WorldViewVector, WorldNrm);")
      .End();
  // The length is the distance to the camera: a camera at (0, 0, 10) and a point at (0, 0, 4) give
  // (0, 0, 6).
  kBuilder.Begin("Vertex/Pixel", "CalculateViewVector", "The vector from the surface to the camera, not normalised.")
      .In({"float4", "WorldPos", "Position", "World"})
      .In({"float3", "CameraPos", "CameraPosition", "World", "(0.0, 0.0, 0.0)"})
      .Out({"float3", "WorldViewVector", "ViewVector", "World"})
      .Code(kFragmentBothStages, "    WorldViewVector = CameraPos - WorldPos.xyz;")
      .End();
  // The plane is a normal in xyz and an offset along it in w. For plane (1, 0, 0, 2) a point at x
  // = 5 gives 3 and so 1.0. A point at x = 2 lies on the plane and gives 0.0, because the test is
  // strict; inverted, that point gives 1.0.
  kBuilder.Begin("Vertex/Pixel", "ClippingPlaneTest", "1.0 in front of the plane, else 0.0; inverted on request.")
      .In({"float4", "WorldPos", "Position", "World"})
      .In({"float4", "WorldClipPlane", "ClippingPlane", "World", "(1.0, 0.0, 0.0, 0.0)"})
      .In({"bool", "InvertClip", "InvertClip", nullptr, "(false)"})
      .Out({"float", "Scalar", "Scale", "World"})
      .Code(kFragmentBothStages,
            "    float fDistance = dot(WorldClipPlane.xyz, WorldPos.xyz) - WorldClipPlane.w;\n"
            "    Scalar = (fDistance > 0.0) ? 1.0 : 0.0;\n"
            "    if (InvertClip)\n"
            "    {\n"
            "        Scalar = 1.0 - Scalar;\n"
            "    }")
      .End();
}

void AddCompositeFragments(NiFragmentBuilder& kBuilder) {
  kBuilder.Begin("Pixel/Vertex", "SplitColorAndOpacity", "Splits a colour from its opacity.")
      .In({"float4", "ColorAndOpacity", "Color", nullptr, "(1.0, 1.0, 1.0, 1.0)"})
      .Out({"float3", "Color", "Color"})
      .Out({"float", "Opacity", "Opacity"})
      .Code(kFragmentBothStages, "    Color = ColorAndOpacity.rgb;\n    Opacity = ColorAndOpacity.a;")
      .End();
  // Unlike SplitColorAndOpacity, gives each colour channel as its own float, for graphs that feed
  // a single channel onwards.
  kBuilder.Begin("Pixel/Vertex", "SplitRGBA", "Splits a colour into its four components.")
      .In({"float4", "ColorAndOpacity", "Color", nullptr, "(1.0, 1.0, 1.0, 1.0)"})
      .Out({"float", "Red"})
      .Out({"float", "Green"})
      .Out({"float", "Blue"})
      .Out({"float", "Alpha", "Opacity"})
      .Code(kFragmentBothStages,
            "    Red = ColorAndOpacity.r;\n"
            "    Green = ColorAndOpacity.g;\n"
            "    Blue = ColorAndOpacity.b;\n"
            "    Alpha = ColorAndOpacity.a;")
      .End();
  // The sum is not clamped: 0.8 + 0.5 gives 1.3. Black defaults let either input be left
  // unconnected without changing the other.
  kBuilder.Begin("Pixel/Vertex", "CompositeFinalRGBColor", "Adds the specular colour to the diffuse colour.")
      .In({"float3", "DiffuseColor", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float3", "SpecularColor", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .Out({"float3", "OutputColor", "Color"})
      .Code(kFragmentBothStages, "    OutputColor = DiffuseColor + SpecularColor;")
      .End();
  // Only the opacity is clamped to [0, 1]; colour values above 1 pass through.
  kBuilder.Begin("Pixel/Vertex", "CompositeFinalRGBAColor", "Joins the final colour and its clamped opacity.")
      .In({"float3", "FinalColor", "Color", nullptr, "(0.0, 0.0, 0.0)"})
      .In({"float", "FinalOpacity", "Color", nullptr, "(1.0)"})
      .Out({"float4", "OutputColor", "Color"})
      .Code(kFragmentBothStages, "    OutputColor.rgb = FinalColor;\n    OutputColor.a = saturate(FinalOpacity);")
      .End();
}

// The arithmetic families: one member per type, all of the same shape.
struct FragmentFamily {
  // The start of each member's name; AddFamily appends the type to it.
  const char* pcName;
  const char* pcStage;
  const char* pcDescription;
  // Member types in the order they are added. A null ends the list early, and entries left out of
  // the initialiser are null as well.
  const char* apcTypes[4];
};

// Begins and ends each member itself, so the shape function adds only inputs, outputs and code.
// The shape is a plain function pointer, which means a lambda passed here cannot capture anything.
void AddFamily(NiFragmentBuilder& kBuilder, const FragmentFamily& kFamily,
               void (*pfnShape)(NiFragmentBuilder&, const char*)) {
  for (const char* pcType : kFamily.apcTypes) {
    if (!pcType) break;
    std::string kSuffix = pcType;
    // Capitalises the type for the name: "Add" with "float4" gives "AddFloat4", and with "float"
    // gives "AddFloat". The HLSL type passed on to the shape stays in lower case.
    kSuffix[0] = 'F';
    std::string kName = std::string(kFamily.pcName) + kSuffix;
    kBuilder.Begin(kFamily.pcStage, kName.c_str(), kFamily.pcDescription);
    pfnShape(kBuilder, pcType);
    kBuilder.End();
  }
}

void AddArithmeticFragments(NiFragmentBuilder& kBuilder) {
  AddFamily(kBuilder, {"Add", "Pixel/Vertex", "Adds two values.", {"float4", "float3", "float2", "float"}},
            [](NiFragmentBuilder& kMember, const char* pcType) {
              kMember.In({pcType, "V1"}).In({pcType, "V2"}).Out({pcType, "Output"});
              kMember.Code(kFragmentBothStages, "    Output = V1 + V2;");
            });
  AddFamily(
      kBuilder,
      {"Multiply", "Pixel/Vertex", "Multiplies two values component-wise.", {"float4", "float3", "float2", "float"}},
      [](NiFragmentBuilder& kMember, const char* pcType) {
        kMember.In({pcType, "V1"}).In({pcType, "V2"}).Out({pcType, "Output"});
        kMember.Code(kFragmentBothStages, "    Output = V1 * V2;");
      });
  // The factor is a single float whatever the vector type. The list stops before "float", so there
  // is no scalar member; MultiplyFloat covers that case.
  AddFamily(kBuilder, {"Scale", "Pixel/Vertex", "Scales a vector.", {"float4", "float3", "float2", nullptr}},
            [](NiFragmentBuilder& kMember, const char* pcType) {
              kMember.In({pcType, "V1"}).In({"float", "Scale"}).Out({pcType, "Output"});
              kMember.Code(kFragmentBothStages, "    Output = Scale * V1;");
            });
  AddFamily(kBuilder,
            {"Saturate", "Pixel/Vertex", "Clamps each component to [0, 1].", {"float4", "float3", "float2", "float"}},
            [](NiFragmentBuilder& kMember, const char* pcType) {
              kMember.In({pcType, "V1"}).Out({pcType, "Output"});
              kMember.Code(kFragmentBothStages, "    Output = saturate(V1);");
            });
  // Gives V1 + LerpAmount * (V2 - V1): 2 and 6 with 0.25 give 3, and the default of 0.5 gives the
  // midpoint. The amount is not clamped, so values outside [0, 1] go past the ends.
  AddFamily(kBuilder,
            {"Lerp", "Pixel/Vertex", "Interpolates between two values.", {"float4", "float3", "float2", "float"}},
            [](NiFragmentBuilder& kMember, const char* pcType) {
              kMember.In({pcType, "V1"}).In({pcType, "V2"}).In({"float", "LerpAmount", nullptr, nullptr, "(0.5)"});
              kMember.Out({pcType, "Output"});
              kMember.Code(kFragmentBothStages, "    Output = lerp(V1, V2, LerpAmount);");
            });
  // Only three types are given, so the fourth entry is null and ends the loop. A zero vector has
  // no direction and so no meaningful result.
  AddFamily(kBuilder, {"Normalize", "Vertex/Pixel", "Scales a vector to unit length.", {"float4", "float2", "float3"}},
            [](NiFragmentBuilder& kMember, const char* pcType) {
              kMember.In({pcType, "VectorIn"}).Out({pcType, "VectorOut"});
              kMember.Code(kFragmentBothStages, "    VectorOut = normalize(VectorIn);");
            });
}

void AddConversionFragments(NiFragmentBuilder& kBuilder) {
  // The clamp is on the sum, not on the scalar alone: V1 = 0.5, V2 = 0.8 and Scalar = 0.4 give 0.5
  // * saturate(1.2) = 0.5.
  kBuilder.Begin("Pixel", "MultiplyScalarSatAddFloat3", "Multiplies by a second colour raised by a clamped scalar.")
      .In({"float3", "V1", "Color", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float3", "V2", "Color", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float", "Scalar", "Scalar", nullptr, "(0.0)"})
      .Out({"float3", "Output", "Color"})
      .Code(kFragmentPixelStage, "    Output = V1 * saturate(V2 + Scalar);")
      .End();
  // Nothing is clamped here: 0.5 * 0.5 + 0.9 gives 1.15.
  kBuilder.Begin("Vertex/Pixel", "MultiplyAddFloat3", "Multiplies two colours and adds a third.")
      .In({"float3", "V1", "Color", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float3", "V2", "Color", nullptr, "(1.0, 1.0, 1.0)"})
      .In({"float3", "V3", "Scalar", nullptr, "(1.0, 1.0, 1.0)"})
      .Out({"float3", "Output", "Color"})
      .Code(kFragmentPixelStage, "    Output = V1 * V2 + V3;")
      .End();
  struct Conversion {
    const char* pcName;
    const char* pcFrom;
    const char* pcDefault;
    const char* pcTo;
    const char* pcCode;
  };
  // Widening repeats the float in each component, so 0.5 becomes (0.5, 0.5, 0.5). Narrowing keeps
  // x and ignores the rest, so (0.2, 0.4, 0.6) becomes 0.2; it is neither an average nor a
  // brightness.
  static const Conversion s_akConversions[] = {
      {"FloatToFloat3", "float", "(1.0)", "float3", "    Output = Input.xxx;"},
      {"FloatToFloat4", "float", "(1.0)", "float4", "    Output = Input.xxxx;"},
      {"Float4ToFloat", "float4", "(1.0, 1.0, 1.0, 1.0)", "float", "    Output = Input.x;"},
      {"Float3ToFloat", "float3", "(1.0, 1.0, 1.0)", "float", "    Output = Input.x;"},
  };
  for (const Conversion& kConversion : s_akConversions) {
    kBuilder.Begin("Vertex/Pixel", kConversion.pcName, "Converts between a float and a vector.")
        .In({kConversion.pcFrom, "Input", nullptr, nullptr, kConversion.pcDefault})
        .Out({kConversion.pcTo, "Output", "Color"})
        .Code(kFragmentPixelStage, kConversion.pcCode)
        .End();
  }
}

}  // namespace

// Makes a new library on each call and returns it as a raw pointer that nothing here keeps or
// releases, so the caller must take hold of it.
NiFragmentLibrary* CreateStandardFragmentLibrary() {
  NiFragmentLibrary* pkLibrary = new NiFragmentLibrary(1);
  // One builder serves the whole run and ends with this function. Each helper has to close its
  // last fragment with End before the next helper begins another.
  NiFragmentBuilder kBuilder(pkLibrary);
  AddTransformFragments(kBuilder);
  AddStandardSkinningFragments(kBuilder);
  AddProjectionFragments(kBuilder);
  AddStandardSurfaceFragments(kBuilder);
  AddTexCoordFragments(kBuilder);
  AddSampleFragments(kBuilder);
  AddStandardFogFragment(kBuilder);
  AddViewFragments(kBuilder);
  AddStandardBloomFragment(kBuilder);
  AddStandardLightingFragments(kBuilder);
  AddCompositeFragments(kBuilder);
  AddStandardBloomCompositeFragment(kBuilder);
  AddArithmeticFragments(kBuilder);
  AddConversionFragments(kBuilder);
  return pkLibrary;
}
