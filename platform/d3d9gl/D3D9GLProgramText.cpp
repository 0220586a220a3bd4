/*
 * Assembles GLSL source as strings: a translated vertex stage, a generated one that forwards
 * fixed-function attributes, and a translated pixel stage with fog blended after it. Translated
 * text has its main renamed, so that a new main appended at the end can call it and then work on
 * its outputs. Both vertex variants walk the pixel stage's inputs, so that each input finds an
 * output at its location. The caller has to say whether the vertex stage writes fog, since the
 * pixel text is built without seeing that stage.
 */
#include "platform/d3d9gl/D3D9GLProgramText.h"

#include <vector>

#include "platform/d3d9/D3D9ShaderTranslation.h"

namespace {

constexpr uint32_t kProgramUsagePosition = 0, kProgramUsageTexCoord = 5, kProgramUsageColour = 10,
                   kProgramUsageFog = 11;

const char kProgramVersion[] = "#version 450 compatibility\n";

// The translated stage with the backend's version line and its entry point
// renamed, so that the backend's main can run it.
std::string TranslatedBody(const D3D9ShaderTranslation& kStage) {
  std::string kText = kStage.kGlsl;
  const size_t uiLineEnd = kText.find('\n');
  // A version line is cut only at the very start, newline included. GLSL wants #version ahead of
  // everything else, and kProgramVersion takes that place.
  if (kText.compare(0, 8, "#version") == 0 && uiLineEnd != std::string::npos) kText.erase(0, uiLineEnd + 1);
  const std::string kMain = "void main()";
  const size_t uiMain = kText.find(kMain);
  if (uiMain != std::string::npos) kText.replace(uiMain, kMain.size(), "void VaelornShaderMain()");
  return kProgramVersion + kText;
}

const D3D9ShaderTranslation::Varying* FindVarying(const std::vector<D3D9ShaderTranslation::Varying>& kList,
                                                  uint32_t uiUsage, uint32_t uiIndex) {
  for (const D3D9ShaderTranslation::Varying& kVarying : kList) {
    // The pointer leads into the caller's list and lasts only as long as that list is unchanged.
    if (kVarying.uiUsage == uiUsage && kVarying.uiIndex == uiIndex) return &kVarying;
  }
  return nullptr;
}

std::string OutputDeclaration(const D3D9ShaderTranslation::Varying& kVarying) {
  return "layout(location = " + std::to_string(D3D9VaryingLocation(kVarying.uiUsage, kVarying.uiIndex)) + ") out " +
         kVarying.kType + " " + D3D9VaryingName(true, kVarying.uiUsage, kVarying.uiIndex) + ";\n";
}

// What the fixed-function vertex path gives a pixel program input.
std::string FixedVertexSource(const D3D9ShaderTranslation::Varying& kInput) {
  if (kInput.uiUsage == kProgramUsageColour && kInput.uiIndex == 0) return "gl_Color";
  if (kInput.uiUsage == kProgramUsageColour && kInput.uiIndex == 1) return "gl_SecondaryColor";
  if (kInput.uiUsage == kProgramUsageTexCoord && kInput.uiIndex < 8)
    return "gl_MultiTexCoord" + std::to_string(kInput.uiIndex);
  if (kInput.uiUsage == kProgramUsageFog) return "gl_FogCoord";
  // The caller wraps the result in the input's type, so 0 becomes vec4(0), a float such as
  // gl_FogCoord fills every component, and vec2(gl_MultiTexCoord0) keeps x and y.
  return "0";
}

}  // namespace

std::string D3D9GLVertexProgramText(const D3D9ShaderTranslation& kVertex, const D3D9ShaderTranslation& kPixel) {
  std::string kText = TranslatedBody(kVertex);
  kText += "\nuniform vec2 VaelornPixelShift;\n";
  std::string kZeroes;
  for (const D3D9ShaderTranslation::Varying& kInput : kPixel.kInputs) {
    // An output the vertex program already has must not be declared twice; the others are declared
    // here and zeroed in main.
    if (FindVarying(kVertex.kOutputs, kInput.uiUsage, kInput.uiIndex)) continue;
    kText += OutputDeclaration(kInput);
    kZeroes += "    " + D3D9VaryingName(true, kInput.uiUsage, kInput.uiIndex) + " = " + kInput.kType + "(0);\n";
  }
  // The position is copied after the call, since the translated code fills it there. The shift is
  // multiplied by w to survive the perspective divide: with w 4 and a shift of 0.001, clip x moves
  // by 0.004 and the divided x by 0.001.
  kText += "void main()\n{\n    VaelornShaderMain();\n" + kZeroes + "    gl_Position = " +
           D3D9VaryingName(true, kProgramUsagePosition, 0) +
           ";\n    gl_Position.xy += VaelornPixelShift * gl_Position.w;\n}\n";
  return kText;
}

std::string D3D9GLFixedVertexProgramText(const D3D9ShaderTranslation& kPixel) {
  std::string kText = kProgramVersion;
  std::string kBody = "    gl_Position = ftransform();\n";
  for (const D3D9ShaderTranslation::Varying& kInput : kPixel.kInputs) {
    kText += OutputDeclaration(kInput);
    kBody += "    " + D3D9VaryingName(true, kInput.uiUsage, kInput.uiIndex) + " = " + kInput.kType + "(" +
             FixedVertexSource(kInput) + ");\n";
  }
  // Fog is written even when the pixel program does not read it, because this path is built with
  // bFogInput set and the pixel text then declares the input for its own blending.
  if (!FindVarying(kPixel.kInputs, kProgramUsageFog, 0)) {
    kText += OutputDeclaration({kProgramUsageFog, 0, "float"});
    kBody += "    " + D3D9VaryingName(true, kProgramUsageFog, 0) + " = gl_FogCoord;\n";
  }
  return kText + "void main()\n{\n" + kBody + "}\n";
}

std::string D3D9GLPixelProgramText(const D3D9ShaderTranslation& kPixel, bool bFogInput) {
  std::string kText = TranslatedBody(kPixel);
  const std::string kFogInput = D3D9VaryingName(false, kProgramUsageFog, 0);
  if (bFogInput && !FindVarying(kPixel.kInputs, kProgramUsageFog, 0)) {
    kText += "layout(location = " + std::to_string(D3D9VaryingLocation(kProgramUsageFog, 0)) + ") in float " +
             kFogInput + ";\n";
  }
  // Table modes other than 1 and 2 fall through to linear fog: start 10, end 50 and distance 20
  // give (50 - 20) / 40 = 0.75. Equal start and end make a step instead of a division by zero. The
  // factor may leave 0 to 1 here and is clamped at the blend.
  kText +=
      "\nuniform ivec2 VaelornFogMode;\n"
      "uniform vec3 VaelornFogRange;\n"
      "uniform vec3 VaelornFogColour;\n"
      "float VaelornFogFactor(float fDistance)\n{\n"
      "    if (VaelornFogMode.y == 1) return exp(-fDistance * VaelornFogRange.z);\n"
      "    if (VaelornFogMode.y == 2) return exp(-(fDistance * VaelornFogRange.z) * (fDistance * VaelornFogRange.z));\n"
      "    if (VaelornFogRange.y == VaelornFogRange.x) return fDistance < VaelornFogRange.y ? 1.0 : 0.0;\n"
      "    return (VaelornFogRange.y - fDistance) / (VaelornFogRange.y - VaelornFogRange.x);\n"
      "}\n"
      "void main()\n{\n    VaelornShaderMain();\n";
  // Without a COLOR0 output there is nothing to blend, and the fog code is left out.
  const bool bColour = FindVarying(kPixel.kOutputs, kProgramUsageColour, 0) != nullptr;
  if (bColour) {
    // The float() takes the first component should the input be a vector. Without a fog input the
    // constant 1.0 stands in, which in mode 1 leaves the colour as it is.
    const std::string kInput = bFogInput ? "float(" + kFogInput + ")" : "1.0";
    // The factor is the share of the program's own colour, 1 for no fog and 0 for fog alone; alpha
    // is untouched. gl_FragCoord.w holds 1 / w, hence the reciprocal in mode 5.
    kText += "    float fFog = 1.0;\n"
             "    if (VaelornFogMode.x == 1) fFog = " + kInput + ";\n"
             "    else if (VaelornFogMode.x == 2) fFog = 1.0 - " + kInput + ";\n"
             "    else if (VaelornFogMode.x == 3) fFog = VaelornFogFactor(" + kInput + ");\n"
             "    else if (VaelornFogMode.x == 4) fFog = VaelornFogFactor(gl_FragCoord.z);\n"
             "    else if (VaelornFogMode.x == 5) fFog = VaelornFogFactor(1.0 / gl_FragCoord.w);\n"
             "    if (VaelornFogMode.x != 0)\n"
             "        " + D3D9VaryingName(true, kProgramUsageColour, 0) + ".rgb = mix(VaelornFogColour, " +
             D3D9VaryingName(true, kProgramUsageColour, 0) + ".rgb, clamp(fFog, 0.0, 1.0));\n";
  }
  return kText + "}\n";
}
