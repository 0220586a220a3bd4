/*
 * Defines the token numbers and the keyword data behind them from a single list, which is expanded
 * once for the enum here and again for the info and word tables in the implementation. A new
 * keyword therefore needs only one new X line, and its number, name, group and value stay in step.
 * A word goes through NSFFindKeyword to a token, and the token then gives its group and value.
 * Values repeat between groups, so a value has meaning only together with its group or token.
 * Aliases add words for existing tokens and create no new ones.
 */
#pragma once
// The tokens of the text shader format: the value and punctuation tokens,
// then every keyword with the group its value belongs to. Token names are
// the grammar's terminal names (they appear in syntax error messages).
#include <cstddef>
#include <cstdint>

// X(token, keyword text, group, value)
#define NSF_KEYWORDS(X)                                                          \
  X(NSFSHADER, "NSFSHADER", NONE, 0)                                             \
  X(ARTIST, "ARTIST", NONE, 1)                                                   \
  X(HIDDEN, "HIDDEN", NONE, 0)                                                   \
  X(SAVE, "SAVE", NONE, 0)                                                       \
  X(ATTRIBUTES, "ATTRIBUTES", NONE, 0)                                           \
  X(GLOBALATTRIBUTES, "GLOBAL_ATTRIBUTES", NONE, 0)                              \
  X(OBJECTS, "OBJECTS", NONE, 0)                                                 \
  X(USERDEFINEDDATA, "USERDEFINEDDATA", NONE, 0)                                 \
  X(IMPLEMENTATION, "IMPLEMENTATION", NONE, 0)                                   \
  X(CLASSNAME, "CLASSNAME", NONE, 0)                                             \
  X(PASS, "PASS", NONE, 0)                                                       \
  X(STAGE, "STAGE", NONE, 0)                                                     \
  X(SAMPLER, "SAMPLER", NONE, 0)                                                 \
  X(RENDERSTATES, "RENDERSTATES", NONE, 0)                                       \
  X(REQUIREMENTS, "REQUIREMENTS", NONE, 0)                                       \
  X(PACKINGDEF, "PACKINGDEF", NONE, 0)                                           \
  X(ATTRIB, "ATTRIB", NONE, 0)                                                   \
  X(ATTRIB_BOOL, "ATTRIB_BOOL", NONE, 0)                                         \
  X(ATTRIB_STRING, "ATTRIB_STRING", NONE, 0)                                     \
  X(ATTRIB_UINT, "ATTRIB_UINT", NONE, 0)                                         \
  X(ATTRIB_FLOAT, "ATTRIB_FLOAT", FLOAT_ATTRIB, 4)                               \
  X(ATTRIB_POINT2, "ATTRIB_POINT2", FLOAT_ATTRIB, 5)                             \
  X(ATTRIB_POINT3, "ATTRIB_POINT3", FLOAT_ATTRIB, 6)                             \
  X(ATTRIB_POINT4, "ATTRIB_POINT4", FLOAT_ATTRIB, 7)                             \
  X(ATTRIB_MATRIX3, "ATTRIB_MATRIX3", FLOAT_ATTRIB, 8)                           \
  X(ATTRIB_TRANSFORM, "ATTRIB_TRANSFORM", FLOAT_ATTRIB, 9)                       \
  X(ATTRIB_COLOR, "ATTRIB_COLOR", NONE, 0)                                       \
  X(ATTRIB_TEXTURE, "ATTRIB_TEXTURE", NONE, 0)                                   \
  X(EFFECT_GENERALLIGHT, "EFFECT_GENERALLIGHT", OBJECT, 1)                       \
  X(EFFECT_POINTLIGHT, "EFFECT_POINTLIGHT", OBJECT, 2)                           \
  X(EFFECT_DIRECTIONALLIGHT, "EFFECT_DIRECTIONALLIGHT", OBJECT, 3)               \
  X(EFFECT_SPOTLIGHT, "EFFECT_SPOTLIGHT", OBJECT, 4)                             \
  X(EFFECT_ENVIRONMENTMAP, "EFFECT_ENVIRONMENTMAP", OBJECT, 5)                   \
  X(EFFECT_PROJECTEDSHADOWMAP, "EFFECT_PROJECTEDSHADOWMAP", OBJECT, 6)           \
  X(EFFECT_PROJECTEDLIGHTMAP, "EFFECT_PROJECTEDLIGHTMAP", OBJECT, 7)             \
  X(EFFECT_FOGMAP, "EFFECT_FOGMAP", OBJECT, 8)                                   \
  X(PD_STREAM, "PD_STREAM", NONE, 0)                                             \
  X(PD_FIXEDFUNCTION, "PD_FIXEDFUNCTION", NONE, 0)                               \
  X(PDP_POSITION, "PDP_POSITION", PDP, 0)                                        \
  X(PDP_BLENDWEIGHTS, "PDP_BLENDWEIGHTS", PDP, 1)                                \
  X(PDP_BLENDINDICES, "PDP_BLENDINDICES", PDP, 2)                                \
  X(PDP_NORMAL, "PDP_NORMAL", PDP, 3)                                            \
  X(PDP_POINTSIZE, "PDP_POINTSIZE", PDP, 0)                                      \
  X(PDP_COLOR, "PDP_COLOR", PDP, 4)                                              \
  X(PDP_COLOR2, "PDP_COLOR2", PDP, 0)                                            \
  X(PDP_TEXCOORD0, "PDP_TEXCOORD0", PDP, 5)                                      \
  X(PDP_TEXCOORD1, "PDP_TEXCOORD1", PDP, 6)                                      \
  X(PDP_TEXCOORD2, "PDP_TEXCOORD2", PDP, 7)                                      \
  X(PDP_TEXCOORD3, "PDP_TEXCOORD3", PDP, 8)                                      \
  X(PDP_TEXCOORD4, "PDP_TEXCOORD4", PDP, 9)                                      \
  X(PDP_TEXCOORD5, "PDP_TEXCOORD5", PDP, 10)                                     \
  X(PDP_TEXCOORD6, "PDP_TEXCOORD6", PDP, 11)                                     \
  X(PDP_TEXCOORD7, "PDP_TEXCOORD7", PDP, 12)                                     \
  X(PDP_POSITION2, "PDP_POSITION2", PDP, 0)                                      \
  X(PDP_NORMAL2, "PDP_NORMAL2", PDP, 0)                                          \
  X(PDP_TANGENT, "PDP_TANGENT", PDP, 13)                                         \
  X(PDP_BINORMAL, "PDP_BINORMAL", PDP, 14)                                       \
  X(PDP_EXTRADATA, "PDP_EXTRADATA", NONE, 0)                                     \
  X(PDT_FLOAT1, "PDT_FLOAT1", PDT, 0)                                            \
  X(PDT_FLOAT2, "PDT_FLOAT2", PDT, 1)                                            \
  X(PDT_FLOAT3, "PDT_FLOAT3", PDT, 2)                                            \
  X(PDT_FLOAT4, "PDT_FLOAT4", PDT, 3)                                            \
  X(PDT_UBYTECOLOR, "PDT_UBYTECOLOR", PDT, 4)                                    \
  X(PDT_UBYTE4, "PDT_UBYTE4", PDT, 5)                                            \
  X(PDT_SHORT1, "PDT_SHORT1", PDT, 6)                                            \
  X(PDT_SHORT2, "PDT_SHORT2", PDT, 7)                                            \
  X(PDT_SHORT3, "PDT_SHORT3", PDT, 8)                                            \
  X(PDT_SHORT4, "PDT_SHORT4", PDT, 9)                                            \
  X(PDT_NORMSHORT1, "PDT_NORMSHORT1", PDT, 10)                                   \
  X(PDT_NORMSHORT2, "PDT_NORMSHORT2", PDT, 11)                                   \
  X(PDT_NORMSHORT3, "PDT_NORMSHORT3", PDT, 12)                                   \
  X(PDT_NORMSHORT4, "PDT_NORMSHORT4", PDT, 13)                                   \
  X(PDT_NORMPACKED3, "PDT_NORMPACKED3", PDT, 14)                                 \
  X(PDT_PBYTE1, "PDT_PBYTE1", PDT, 15)                                           \
  X(PDT_PBYTE2, "PDT_PBYTE2", PDT, 16)                                           \
  X(PDT_PBYTE3, "PDT_PBYTE3", PDT, 17)                                           \
  X(PDT_PBYTE4, "PDT_PBYTE4", PDT, 18)                                           \
  X(PDT_FLOAT2H, "PDT_FLOAT2H", PDT, 19)                                         \
  X(PDT_NORMUBYTE4, "PDT_NORMUBYTE4", PDT, 20)                                   \
  X(PDT_NORMUSHORT2, "PDT_NORMUSHORT2", PDT, 21)                                 \
  X(PDT_NORMUSHORT4, "PDT_NORMUSHORT4", PDT, 22)                                 \
  X(PDT_UDEC3, "PDT_UDEC3", PDT, 23)                                             \
  X(PDT_NORMDEC3, "PDT_NORMDEC3", PDT, 24)                                       \
  X(PDT_FLOAT16_2, "PDT_FLOAT16_2", PDT, 25)                                     \
  X(PDT_FLOAT16_4, "PDT_FLOAT16_4", PDT, 26)                                     \
  X(PDTESS_DEFAULT, "PDTESS_DEFAULT", PDTESS, 0)                                 \
  X(PDTESS_PARTIALU, "PDTESS_PARTIALU", PDTESS, 1)                               \
  X(PDTESS_PARTIALV, "PDTESS_PARTIALV", PDTESS, 2)                               \
  X(PDTESS_CROSSUV, "PDTESS_CROSSUV", PDTESS, 3)                                 \
  X(PDTESS_UV, "PDTESS_UV", PDTESS, 4)                                           \
  X(PDTESS_LOOKUP, "PDTESS_LOOKUP", PDTESS, 5)                                   \
  X(PDTESS_LOOKUPPRESAMPLED, "PDTESS_LOOKUPPRESAMPLED", PDTESS, 6)               \
  X(PDU_POSITION, "PDU_POSITION", PDU, 0)                                        \
  X(PDU_BLENDWEIGHT, "PDU_BLENDWEIGHT", PDU, 1)                                  \
  X(PDU_BLENDINDICES, "PDU_BLENDINDICES", PDU, 2)                                \
  X(PDU_NORMAL, "PDU_NORMAL", PDU, 3)                                            \
  X(PDU_PSIZE, "PDU_PSIZE", PDU, 4)                                              \
  X(PDU_TEXCOORD, "PDU_TEXCOORD", PDU, 5)                                        \
  X(PDU_TANGENT, "PDU_TANGENT", PDU, 6)                                          \
  X(PDU_BINORMAL, "PDU_BINORMAL", PDU, 7)                                        \
  X(PDU_TESSFACTOR, "PDU_TESSFACTOR", PDU, 8)                                    \
  X(PDU_POSITIONT, "PDU_POSITIONT", PDU, 9)                                      \
  X(PDU_COLOR, "PDU_COLOR", PDU, 10)                                             \
  X(PDU_FOG, "PDU_FOG", PDU, 11)                                                 \
  X(PDU_DEPTH, "PDU_DEPTH", PDU, 12)                                             \
  X(PDU_SAMPLE, "PDU_SAMPLE", PDU, 13)                                           \
  X(VSCONSTANTMAP, "VS_CONSTANTMAP", NONE, 0)                                    \
  X(PSCONSTANTMAP, "PS_CONSTANTMAP", NONE, 0)                                    \
  X(CMDEFINED, "CM_DEFINED", NONE, 0)                                            \
  X(CMATTRIBUTE, "CM_ATTRIBUTE", NONE, 0)                                        \
  X(CMCONSTANT, "CM_CONSTANT", NONE, 0)                                          \
  X(CMGLOBAL, "CM_GLOBAL", NONE, 0)                                              \
  X(CMOPERATOR, "CM_OPERATOR", NONE, 0)                                          \
  X(CMOBJECT, "CM_OBJECT", NONE, 0)                                              \
  X(BONEMATRIX3, "BONEMATRIX3", BONE, 3)                                         \
  X(BONEMATRIX4, "BONEMATRIX4", BONE, 4)                                         \
  X(SKINBONEMATRIX3, "SKINBONEMATRIX3", BONE, 3)                                 \
  X(SKINBONEMATRIX4, "SKINBONEMATRIX4", BONE, 4)                                 \
  X(INVERSE, "INVERSE", NONE, 0)                                                 \
  X(TRANSPOSE, "TRANSPOSE", NONE, 0)                                             \
  X(VSPROGRAM, "VSPROGRAM", NONE, 0)                                             \
  X(PSPROGRAM, "PSPROGRAM", NONE, 0)                                             \
  X(PROGRAM, "PROGRAM", NONE, 0)                                                 \
  X(ENTRYPOINT, "ENTRYPOINT", NONE, 0)                                           \
  X(SHADERTARGET, "SHADERTARGET", NONE, 0)                                       \
  X(SOFTWAREVP, "SOFTWAREVP", NONE, 0)                                           \
  X(VSVERSION, "VSVERSION", NONE, 0)                                             \
  X(PSVERSION, "PSVERSION", NONE, 0)                                             \
  X(USERVERSION, "USERVERSION", NONE, 0)                                         \
  X(PLATFORM, "PLATFORM", NONE, 0)                                               \
  X(BONESPERPARTITION, "BONESPERPARTITION", NONE, 0)                             \
  X(BINORMALTANGENTMETHOD, "BINORMALTANGENTMETHOD", NONE, 0)                     \
  X(BINORMALTANGENTUVSOURCE, "BINORMALTANGENTUVSOURCE", NONE, 0)                 \
  X(NBTMETHOD_NONE, "NBTMETHOD_NONE", NBT, 0)                                    \
  X(NBTMETHOD_NI, "NBTMETHOD_NI", NBT, 0x1000)                                   \
  X(NBTMETHOD_MAX, "NBTMETHOD_MAX", NBT, 0x1000)                                 \
  X(NBTMETHOD_ATI, "NBTMETHOD_ATI", NBT, 0x3000)                                 \
  X(TSS_TEXTURE, "TSS_TEXTURE", NONE, 0)                                         \
  X(TSS_COLOROP, "TSS_COLOROP", TSS_OP, 0)                                       \
  X(TSS_COLORARG0, "TSS_COLORARG0", TSS_ARG, 1)                                  \
  X(TSS_COLORARG1, "TSS_COLORARG1", TSS_ARG, 2)                                  \
  X(TSS_COLORARG2, "TSS_COLORARG2", TSS_ARG, 3)                                  \
  X(TSS_ALPHAOP, "TSS_ALPHAOP", TSS_OP, 4)                                       \
  X(TSS_ALPHAARG0, "TSS_ALPHAARG0", TSS_ARG, 5)                                  \
  X(TSS_ALPHAARG1, "TSS_ALPHAARG1", TSS_ARG, 6)                                  \
  X(TSS_ALPHAARG2, "TSS_ALPHAARG2", TSS_ARG, 7)                                  \
  X(TSS_RESULTARG, "TSS_RESULTARG", TSS_ARG, 8)                                  \
  X(TSS_CONSTANT_DEPRECATED, "TSS_CONSTANT", NONE, 0)                            \
  X(TSS_BUMPENVMAT00, "TSS_BUMPENVMAT00", TSS_FLOAT, 9)                          \
  X(TSS_BUMPENVMAT01, "TSS_BUMPENVMAT01", TSS_FLOAT, 10)                         \
  X(TSS_BUMPENVMAT10, "TSS_BUMPENVMAT10", TSS_FLOAT, 11)                         \
  X(TSS_BUMPENVMAT11, "TSS_BUMPENVMAT11", TSS_FLOAT, 12)                         \
  X(TSS_BUMPENVLSCALE, "TSS_BUMPENVLSCALE", TSS_FLOAT, 13)                       \
  X(TSS_BUMPENVLOFFSET, "TSS_BUMPENVLOFFSET", TSS_FLOAT, 14)                     \
  X(TSS_TEXCOORDINDEX, "TSS_TEXCOORDINDEX", NONE, 15)                            \
  X(TSS_TEXTURETRANSFORMFLAGS, "TSS_TEXTURETRANSFORMFLAGS", NONE, 16)            \
  X(TSS_TEXTRANSMATRIX, "TSS_TEXTRANSMATRIX", NONE, 0)                           \
  X(TTFF_DISABLE, "TTFF_DISABLE", NONE, 0)                                       \
  X(TTFF_COUNT1, "TTFF_COUNT1", TTFF_COUNT, 1)                                   \
  X(TTFF_COUNT2, "TTFF_COUNT2", TTFF_COUNT, 2)                                   \
  X(TTFF_COUNT3, "TTFF_COUNT3", TTFF_COUNT, 3)                                   \
  X(TTFF_COUNT4, "TTFF_COUNT4", TTFF_COUNT, 4)                                   \
  X(TTFF_PROJECTED, "TTFF_PROJECTED", NONE, 256)                                 \
  X(PROJECTED, "PROJECTED", NONE, 0)                                             \
  X(USEMAPINDEX, "USEMAPINDEX", NONE, 0)                                         \
  X(USEMAPVALUE, "USEMAPVALUE", NONE, 0x7FFFFFFF)                                \
  X(TTSRC_GLOBAL, "TTSRC_GLOBAL", NONE, 0x10000000)                              \
  X(TTSRC_CONSTANT, "TTSRC_CONSTANT", NONE, 0x20000000)                          \
  X(TT_WORLD_PARALLEL, "TT_WORLDPARALLEL", TT, 1)                                \
  X(TT_WORLD_PERSPECTIVE, "TT_WORLDPERSPECTIVE", TT, 2)                          \
  X(TT_WORLD_SPHERE_MAP, "TT_WORLDSPHEREMAP", TT, 3)                             \
  X(TT_CAMERA_SPHERE_MAP, "TT_CAMERASPHEREMAP", TT, 4)                           \
  X(TT_SPECULAR_CUBE_MAP, "TT_SPECULARCUBEMAP", TT, 5)                           \
  X(TT_DIFFUSE_CUBE_MAP, "TT_DIFFUSECUBEMAP", TT, 6)                             \
  X(TCI_PASSTHRU, "TCI_PASSTHRU", TCI, 0)                                        \
  X(TCI_CAMERASPACENORMAL, "TCI_CAMERASPACENORMAL", TCI, 0x10000000)             \
  X(TCI_CAMERASPACEPOSITION, "TCI_CAMERASPACEPOSITION", TCI, 0x20000000)         \
  X(TCI_CAMERASPACEREFLECT, "TCI_CAMERASPACEREFLECT", TCI, 0x30000000)           \
  X(TCI_SPHEREMAP, "TCI_SPHEREMAP", TCI, 0x40000000)                             \
  X(TOP_DISABLE, "TOP_DISABLE", TOP, 0)                                          \
  X(TOP_SELECTARG1, "TOP_SELECTARG1", TOP, 1)                                    \
  X(TOP_SELECTARG2, "TOP_SELECTARG2", TOP, 2)                                    \
  X(TOP_MODULATE, "TOP_MODULATE", TOP, 3)                                        \
  X(TOP_MODULATE2X, "TOP_MODULATE2X", TOP, 4)                                    \
  X(TOP_MODULATE4X, "TOP_MODULATE4X", TOP, 5)                                    \
  X(TOP_ADD, "TOP_ADD", TOP, 6)                                                  \
  X(TOP_ADDSIGNED, "TOP_ADDSIGNED", TOP, 7)                                      \
  X(TOP_ADDSIGNED2X, "TOP_ADDSIGNED2X", TOP, 8)                                  \
  X(TOP_SUBTRACT, "TOP_SUBTRACT", TOP, 9)                                        \
  X(TOP_ADDSMOOTH, "TOP_ADDSMOOTH", TOP, 10)                                     \
  X(TOP_BLENDDIFFUSEALPHA, "TOP_BLENDDIFFUSEALPHA", TOP, 11)                     \
  X(TOP_BLENDTEXTUREALPHA, "TOP_BLENDTEXTUREALPHA", TOP, 12)                     \
  X(TOP_BLENDFACTORALPHA, "TOP_BLENDFACTORALPHA", TOP, 13)                       \
  X(TOP_BLENDTEXTUREALPHAPM, "TOP_BLENDTEXTUREALPHAPM", TOP, 14)                 \
  X(TOP_BLENDCURRENTALPHA, "TOP_BLENDCURRENTALPHA", TOP, 15)                     \
  X(TOP_PREMODULATE, "TOP_PREMODULATE", TOP, 16)                                 \
  X(TOP_MODULATEALPHA_ADDCOLOR, "TOP_MODULATEALPHA_ADDCOLOR", TOP, 17)           \
  X(TOP_MODULATECOLOR_ADDALPHA, "TOP_MODULATECOLOR_ADDALPHA", TOP, 18)           \
  X(TOP_MODULATEINVALPHA_ADDCOLOR, "TOP_MODULATEINVALPHA_ADDCOLOR", TOP, 19)     \
  X(TOP_MODULATEINVCOLOR_ADDALPHA, "TOP_MODULATEINVCOLOR_ADDALPHA", TOP, 20)     \
  X(TOP_BUMPENVMAP, "TOP_BUMPENVMAP", TOP, 21)                                   \
  X(TOP_BUMPENVMAPLUMINANCE, "TOP_BUMPENVMAPLUMINANCE", TOP, 22)                 \
  X(TOP_DOTPRODUCT3, "TOP_DOTPRODUCT3", TOP, 23)                                 \
  X(TOP_MULTIPLYADD, "TOP_MULTIPLYADD", TOP, 24)                                 \
  X(TOP_LERP, "TOP_LERP", TOP, 25)                                               \
  X(TA_CURRENT, "TA_CURRENT", TA, 0)                                             \
  X(TA_DIFFUSE, "TA_DIFFUSE", TA, 1)                                             \
  X(TA_SELECTMASK, "TA_SELECTMASK", TA, 2)                                       \
  X(TA_SPECULAR, "TA_SPECULAR", TA, 3)                                           \
  X(TA_TEMP, "TA_TEMP", TA, 4)                                                   \
  X(TA_TEXTURE, "TA_TEXTURE", TA, 5)                                             \
  X(TA_TFACTOR, "TA_TFACTOR", TA, 6)                                             \
  X(TA_ALPHAREPLICATE, "TA_ALPHAREPLICATE", TA_MODIFIER, 0x40000000)             \
  X(TA_COMPLEMENT, "TA_COMPLEMENT", TA_MODIFIER, 0x80000000)                     \
  X(NTM_BASE, "NTM_BASE", NTM, 0x200000)                                         \
  X(NTM_DARK, "NTM_DARK", NTM, 0x300000)                                         \
  X(NTM_DETAIL, "NTM_DETAIL", NTM, 0x400000)                                     \
  X(NTM_GLOSS, "NTM_GLOSS", NTM, 0x500000)                                       \
  X(NTM_GLOW, "NTM_GLOW", NTM, 0x600000)                                         \
  X(NTM_BUMP, "NTM_BUMP", NTM, 0x700000)                                         \
  X(NTM_DECAL, "NTM_DECAL", NONE, 0)                                             \
  X(NTM_NORMAL, "NTM_NORMAL", NTM, 0x800000)                                     \
  X(NTM_PARALLAX, "NTM_PARALLAX", NTM, 0x900000)                                 \
  X(TSAMP_ADDRESSU, "TSAMP_ADDRESSU", TSAMP_ADDRESS, 0)                          \
  X(TSAMP_ADDRESSV, "TSAMP_ADDRESSV", TSAMP_ADDRESS, 1)                          \
  X(TSAMP_ADDRESSW, "TSAMP_ADDRESSW", TSAMP_ADDRESS, 2)                          \
  X(TSAMP_BORDERCOLOR, "TSAMP_BORDERCOLOR", TSAMP_HEX, 3)                        \
  X(TSAMP_MAGFILTER, "TSAMP_MAGFILTER", TSAMP_FILTER, 4)                         \
  X(TSAMP_MINFILTER, "TSAMP_MINFILTER", TSAMP_FILTER, 5)                         \
  X(TSAMP_MIPFILTER, "TSAMP_MIPFILTER", TSAMP_FILTER, 6)                         \
  X(TSAMP_MIPMAPLODBIAS, "TSAMP_MIPMAPLODBIAS", TSAMP_INT, 7)                    \
  X(TSAMP_MAXMIPLEVEL, "TSAMP_MAXMIPLEVEL", TSAMP_INT, 8)                        \
  X(TSAMP_MAXANISOTROPY, "TSAMP_MAXANISOTROPY", TSAMP_INT, 9)                    \
  X(TSAMP_SRGBTEXTURE, "TSAMP_SRGBTEXTURE", TSAMP_INT, 10)                       \
  X(TSAMP_ELEMENTINDEX, "TSAMP_ELEMENTINDEX", TSAMP_INT, 11)                     \
  X(TSAMP_DMAPOFFSET, "TSAMP_DMAPOFFSET", TSAMP_INT, 12)                         \
  X(TSAMP_ALPHAKILL_DEPRECATED, "TSAMP_ALPHAKILL", NONE, 0)                      \
  X(TSAMP_COLORKEYOP_DEPRECATED, "TSAMP_COLORKEYOP", NONE, 0)                    \
  X(TSAMP_COLORSIGN_DEPRECATED, "TSAMP_COLORSIGN", NONE, 0)                      \
  X(TSAMP_COLORKEYCOLOR_DEPRECATED, "TSAMP_COLORKEYCOLOR", NONE, 0)              \
  X(TADDR_WRAP, "TADDR_WRAP", TADDR, 0)                                          \
  X(TADDR_MIRROR, "TADDR_MIRROR", TADDR, 1)                                      \
  X(TADDR_CLAMP, "TADDR_CLAMP", TADDR, 2)                                        \
  X(TADDR_BORDER, "TADDR_BORDER", TADDR, 3)                                      \
  X(TADDR_MIRRORONCE, "TADDR_MIRRORONCE", TADDR, 4)                              \
  X(TADDR_CLAMPTOEDGE_DEPRECATED, "TADDR_CLAMPTOEDGE", TADDR, 0x7FFFFFFF)        \
  X(TEXF_NONE, "TEXF_NONE", TEXF, 0)                                             \
  X(TEXF_POINT, "TEXF_POINT", TEXF, 1)                                           \
  X(TEXF_LINEAR, "TEXF_LINEAR", TEXF, 2)                                         \
  X(TEXF_ANISOTROPIC, "TEXF_ANISOTROPIC", TEXF, 3)                               \
  X(TEXF_PYRAMIDALQUAD, "TEXF_PYRAMIDALQUAD", TEXF, 4)                           \
  X(TEXF_GAUSSIANQUAD, "TEXF_QUASSIANQUAD", TEXF, 5)                             \
  X(TEXF_QUINCUNX_DEPRECATED, "TEXF_QUINCUNX", TEXF, 0x7FFFFFFF)                 \
  X(TEXF_FLATCUBIC_DEPRECATED, "TEXF_FLATCUBIC", TEXF, 0x7FFFFFFF)               \
  X(TEXF_GAUSSIANCUBIC_DEPRECATED, "TEXF_GAUSSIANCUBIC", TEXF, 0x7FFFFFFF)       \
  X(TEXF_MAX_DEPRECATED, "TEXF_MAX", TEXF, 0x7FFFFFFF)                           \
  X(TAK_DISABLE_DEPRECATED, "TAK_DISABLE", TAK, 0x7FFFFFFF)                      \
  X(TAK_ENABLE_DEPRECATED, "TAK_ENABLE", TAK, 0x7FFFFFFF)                        \
  X(TCKOP_DISABLE_DEPRECATED, "TCKOP_DISABLE", TCKOP, 0x7FFFFFFF)                \
  X(TCKOP_ALPHA_DEPRECATED, "TCKOP_ALPHA", TCKOP, 0x7FFFFFFF)                    \
  X(TCKOP_RGBA_DEPRECATED, "TCKOP_RGBA", TCKOP, 0x7FFFFFFF)                      \
  X(TCKOP_KILL_DEPRECATED, "TCKOP_KILL", TCKOP, 0x7FFFFFFF)

// Further spellings of keywords: A(text, token).
#define NSF_KEYWORD_ALIASES(A)                  \
  A("PDP_BLENDWEIGHT", PDP_BLENDWEIGHTS)        \
  A("PDP_PSIZE", PDP_POINTSIZE)                 \
  A("PDP_DIFFUSE", PDP_COLOR)                   \
  A("PDP_SPECULAR", PDP_COLOR2)                 \
  A("PDT_D3DCOLOR", PDT_UBYTECOLOR)             \
  A("PDT_SHORT1N", PDT_NORMSHORT1)              \
  A("PDT_SHORT2N", PDT_NORMSHORT2)              \
  A("PDT_SHORT3N", PDT_NORMSHORT3)              \
  A("PDT_SHORT4N", PDT_NORMSHORT4)              \
  A("PDT_PACKED3N", PDT_NORMPACKED3)            \
  A("PDT_UBYTE4N", PDT_NORMUBYTE4)              \
  A("PDT_USHORT2N", PDT_NORMUSHORT2)            \
  A("PDT_USHORT4N", PDT_NORMUSHORT4)            \
  A("PDT_DEC3N", PDT_NORMDEC3)                  \
  A("TSS_TEXTRANSFLAGS", TSS_TEXTURETRANSFORMFLAGS) \
  A("TSS_TEXTURETRANSFORMMATRIX", TSS_TEXTRANSMATRIX) \
  A("TCI_CAMERASPACEREFLECTIONVECTOR", TCI_CAMERASPACEREFLECT) \
  A("TOP_BLENDFACTORALALPHA", TOP_BLENDFACTORALPHA) \
  A("TOP_BLENDFACTORAAPHA", TOP_BLENDFACTORALPHA)

// The order is part of the contract: the value tokens come first and index the name list directly,
// then the keywords follow in list order and index the info table after subtracting the number of
// value tokens. Giving an enumerator an explicit number in the middle would break both lookups.
enum class NSFToken : uint16_t {
  // Must stay at zero, because it selects the first entry of the name list, "$end".
  END_OF_INPUT = 0,
  // From here to MINUS the tokens have no keyword entry, so NSFTokenGroup gives NONE and
  // NSFTokenValue gives 0 for them. The number or text that was read has to travel separately from
  // the token.
  N_INT,
  N_FLOAT,
  N_HEX,
  N_VERSION,
  // NSFFindKeyword does not produce this token: the list has no words for truth values, so looking
  // up "true" gives N_STRING.
  N_BOOL,
  // Doubles as the "not a keyword" answer of NSFFindKeyword. A misspelled keyword such as
  // "PDP_COLOUR" therefore comes back as an ordinary string and not as an error, and it is left to
  // the caller to notice that a string does not fit there.
  N_STRING,
  PATH,
  N_QUOTE,
  L_ACCOLADE,
  R_ACCOLADE,
  L_PARENTHESE,
  R_PARENTHESE,
  L_BRACKET,
  R_BRACKET,
  L_ANGLEBRACKET,
  R_ANGLEBRACKET,
  OR,
  ASSIGN,
  COMMA,
  // Separate from the underscores inside keywords. NSFFindKeyword matches whole words only, so
  // "PDP_COLOR" has to reach it in one piece; "PDP" alone would come back as N_STRING.
  UNDERSCORE,
  ASTERIK,
  FORWARDSLASH,
  PLUS,
  // Last of the value tokens, number 24. A token added to this part needs its name at the same
  // position in kValueTokenNames; without it the static_assert there stops the build.
  MINUS,
// Only the first argument is used here; text, group and value are picked up by the other
// expansions of the same list.
#define NSF_TOKEN_ENUM(token, text, group, value) token,
  // Keywords start at 25 with NSFSHADER, so ARTIST is 26 and finds its entry at 26 - 25 = 1.
  // Inserting a keyword in the middle shifts the numbers of all later ones. The tables follow by
  // themselves, but a token number kept outside the program would change its meaning. COUNT ends
  // up one past the last keyword and serves as the upper bound in the lookups.
  NSF_KEYWORDS(NSF_TOKEN_ENUM)
#undef NSF_TOKEN_ENUM
  COUNT
};

// What a keyword's value means to the grammar.
enum class NSFGroup : uint8_t {
  // Given for value tokens, for numbers outside the enum and for keywords that are recognised by
  // their token alone. It does not mean that the value is unused: TSS_TEXCOORDINDEX carries 15,
  // TTFF_PROJECTED 256 and TTSRC_GLOBAL 0x10000000, all in this group.
  NONE,
  // Values run from 4 for ATTRIB_FLOAT to 9 for ATTRIB_TRANSFORM. The other ATTRIB keywords, such
  // as ATTRIB_BOOL and ATTRIB_COLOR, are in NONE with value 0 and can be told apart only by token.
  FLOAT_ATTRIB,
  // The EFFECT keywords, numbered 1 to 8. No member uses 0, so a zero value cannot be mistaken for
  // one of them.
  OBJECT,
  // Values run from 0 to 14, and a texture coordinate n has 5 + n, so PDP_TEXCOORD3 gives 8. The
  // value does not identify the keyword: PDP_POSITION, PDP_POINTSIZE, PDP_COLOR2, PDP_POSITION2
  // and PDP_NORMAL2 all have 0. Code that must distinguish these has to look at the token.
  // PDP_EXTRADATA is outside this group despite its prefix.
  PDP,
  // Values run from 0 to 26 without gaps or repeats. Within a family the number follows the
  // component count: PDT_FLOAT3 is 3 - 1 = 2, and PDT_SHORT2 is 5 + 2 = 7. The spellings ending in
  // N are aliases of the NORM tokens, so "PDT_SHORT2N" becomes PDT_NORMSHORT2 with value 11, not
  // PDT_SHORT2.
  PDT,
  // Values 0 to 6. The group is separate from PDT although the keywords share its first letters;
  // value 1 is PDTESS_PARTIALU here but PDT_FLOAT2 there.
  PDTESS,
  // Values 0 to 13, numbered independently of PDP. The two agree for some entries, such as 3 for
  // the normal, but not for others: PDU_COLOR is 10 while PDP_COLOR is 4, and PDU_TANGENT is 6
  // while PDP_TANGENT is 13. A value from one group must not be used as the other.
  PDU,
  // The value is 3 or 4, matching the digit that ends the keyword. BONEMATRIX3 and SKINBONEMATRIX3
  // both give 3, so the SKIN variant can be recognised only by its token.
  BONE,
  // NBTMETHOD_NI and NBTMETHOD_MAX share 0x1000, so the choice between them is lost once only the
  // value is kept. NBTMETHOD_NONE is a real member with value 0; test the group, not the value, to
  // see whether a method was given.
  NBT,
  // TSS_COLOROP is 0 and TSS_ALPHAOP is 4. The TSS groups split one common numbering, 0 to 14, by
  // the kind of state, so a value is unique across TSS_OP, TSS_ARG and TSS_FLOAT. The numbering
  // goes on with 15 and 16 for two keywords that are in NONE.
  TSS_OP,
  // Colour argument n is 1 + n and alpha argument n is 5 + n, so TSS_ALPHAARG2 gives 7.
  // TSS_RESULTARG follows with 8. The gap at 4 belongs to TSS_ALPHAOP.
  TSS_ARG,
  // Values 9 to 14. The four matrix entries come first, at 9 + 2 * first digit + second digit, so
  // TSS_BUMPENVMAT10 is 9 + 2 + 0 = 11. The scale and the offset take 13 and 14.
  TSS_FLOAT,
  // The value is the count itself, 1 to 4. TTFF_DISABLE and TTFF_PROJECTED are left in NONE and
  // need handling by token. The 256 of TTFF_PROJECTED shares no bits with a count, so 3 | 256 =
  // 259 still holds both parts.
  TTFF_COUNT,
  // Values 1 to 6. The words in a shader file have fewer underscores than the token names:
  // "TT_WORLDPARALLEL" is the keyword, while "TT_WORLD_PARALLEL" is what NSFTokenName prints and
  // would itself be looked up as N_STRING.
  TT,
  // Multiples of 0x10000000 from 0 to 0x40000000, which leaves the low 28 bits clear: 0x20000000 |
  // 3 keeps both the mode and a small number. TTSRC_GLOBAL has the same value as
  // TCI_CAMERASPACENORMAL, so only the group or token tells them apart.
  TCI,
  // Values 0 to 25 without gaps or repeats. TOP_DISABLE is a real operation with value 0. Two
  // further spellings of TOP_BLENDFACTORALPHA in the alias list lead to the same token and so to
  // the same value, 13.
  TOP,
  // Values 0 to 6, small enough to leave the two TA_MODIFIER bits free.
  TA,
  // Single high bits that can be combined with a TA value without disturbing it: TA_TEXTURE with
  // TA_COMPLEMENT is 5 | 0x80000000 = 0x80000005. The top bit is why values are held as uint32_t;
  // it does not fit a signed 32-bit integer.
  TA_MODIFIER,
  // Multiples of 0x100000 from 0x200000 to 0x900000, with the low 20 bits clear. NTM_DECAL is not
  // a member; it is in NONE with value 0, so code that accepts every NTM keyword must test for
  // that token as well.
  NTM,
  // The TSAMP groups share one numbering from 0 to 12, as the TSS groups do. The three address
  // directions come first, with U at 0, V at 1 and W at 2.
  TSAMP_ADDRESS,
  // Holds TSAMP_BORDERCOLOR alone, with value 3.
  TSAMP_HEX,
  // The magnification, minification and mip filters, at 4, 5 and 6 in that order.
  TSAMP_FILTER,
  // Values 7 to 12, the end of the TSAMP numbering. The four deprecated TSAMP keywords are in NONE
  // with value 0. That is also the value of TSAMP_ADDRESSU, so check the group before using the
  // number.
  TSAMP_INT,
  // Values 0 to 4, plus 0x7FFFFFFF for the deprecated TADDR_CLAMPTOEDGE. That number lies far
  // outside the regular range, so a value from this group should not index a table unchecked.
  TADDR,
  // Values 0 to 5 for the regular filters; the four deprecated ones share 0x7FFFFFFF and differ
  // only by token. TEXF_NONE is a member with value 0, which is not the same as a token without a
  // value.
  TEXF,
  // Both keywords have the value 0x7FFFFFFF, so enable and disable can be told apart only by
  // token.
  TAK,
  // All four members share 0x7FFFFFFF; as with TAK, the group shows that the word belongs here and
  // the token shows which one it is.
  TCKOP,
};

// The grammar name of a token ("N_STRING", "L_ACCOLADE", "$end").
const char* NSFTokenName(NSFToken token);
// Ask for this before using NSFTokenValue, since it tells which numbering the value follows. For
// example, "pdp_diffuse" is found as PDP_COLOR, whose group is PDP and whose value is 4.
NSFGroup NSFTokenGroup(NSFToken token);
// A result of 0 is ambiguous: it is returned for tokens without a keyword entry, but it is also
// the real value of members such as PDP_POSITION, TOP_DISABLE and TADDR_WRAP.
uint32_t NSFTokenValue(NSFToken token);
// The keyword token of a word (any letter case), or N_STRING.
NSFToken NSFFindKeyword(const char* word, size_t length);
