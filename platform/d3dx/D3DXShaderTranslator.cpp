/*
 * Turns preprocessed HLSL into GLSL for the rendering backend, in two steps under one lock.
 * glslang compiles the text to SPIR-V, then SpirvToGlsl loads that into SPIRV-Cross, rewrites
 * offsets, bindings, locations and names, and has the GLSL written out. While it places things it
 * also fills the result's lists of constants, samplers, inputs and outputs, by which the backend
 * can match registers and semantics to the GLSL. The register numbers come from the compiler's
 * constant table, looked up by name. A failure at any step is reported as text in kFailure, with
 * the rest of the result left at its defaults.
 */
#include "platform/d3dx/D3DXShaderTranslator.h"

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <spirv_cross_c.h>

#include <memory>
#include <mutex>
#include <sstream>

#include "platform/d3dx/D3DXHlslCompiler.h"
#include "platform/d3dx/D3DXHlslForTranslation.h"

namespace {

// The first error of glslang's log, without its "ERROR: " prefix.
std::string FirstTranslationError(const std::string& log) {
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    // The prefix is 7 characters long. A log without such a line is answered whole.
    if (line.rfind("ERROR: ", 0) == 0) return line.substr(7);
  }
  return log.empty() ? "no message" : log;
}

// HLSL to SPIR-V; false with the message in failure.
bool HlslToSpirv(const std::string& text, const std::string& entry, bool vertex, std::vector<uint32_t>& spirv,
                 std::string& failure) {
  // glslang must be initialised before its first use in the process; call_once does that at the
  // first translation and holds back other threads until it is done.
  static std::once_flag s_kGlslangStarted;
  std::call_once(s_kGlslangStarted, [] { glslang::InitializeProcess(); });
  const EShLanguage stage = vertex ? EShLangVertex : EShLangFragment;
  glslang::TShader shader(stage);
  // glslang keeps the pointers it is given here, so source and length must stay alive until parse
  // has returned.
  const char* source = text.c_str();
  const int length = static_cast<int>(text.size());
  shader.setStringsWithLengths(&source, &length, 1);
  shader.setEntryPoint(entry.c_str());
  shader.setEnvInput(glslang::EShSourceHlsl, stage, glslang::EShClientVulkan, 100);
  shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
  shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
  // Semantics stay in the SPIR-V, where the backend's layout is made.
  shader.setEnvTargetHlslFunctionality1();
  // HLSL of this kind need not number its resources, so glslang picks numbers to satisfy the
  // Vulkan rules. The Place methods later overwrite them with the ones the backend uses.
  shader.setAutoMapBindings(true);
  shader.setAutoMapLocations(true);
  const auto messages = static_cast<EShMessages>(EShMsgReadHlsl | EShMsgHlslDX9Compatible | EShMsgSpvRules |
                                                 EShMsgVulkanRules);
  if (!shader.parse(GetDefaultResources(), 100, false, messages)) {
    failure = FirstTranslationError(shader.getInfoLog());
    return false;
  }
  // Declared after shader and so destroyed before it, as glslang requires, because the program
  // refers to the shader it was given.
  glslang::TProgram program;
  program.addShader(&shader);
  if (!program.link(messages) || !program.mapIO()) {
    failure = FirstTranslationError(program.getInfoLog());
    return false;
  }
  glslang::SpvOptions options;
  // The HLSL legalisation passes (inlining, samplers passed to functions).
  options.disableOptimizer = false;
  glslang::GlslangToSpv(*program.getIntermediate(stage), spirv, &options);
  return true;
}

// A constant matches only if it is on the wanted side, sampler or not, as well as having the name.
// The pointer leads into the vector and lasts only while that is unchanged.
const D3DXShaderConstant* FindTranslationConstant(const std::vector<D3DXShaderConstant>& constants,
                                                  const char* name, bool sampler) {
  for (const D3DXShaderConstant& constant : constants) {
    if (constant.name == name && (constant.set == D3DXRS_SAMPLER) == sampler) return &constant;
  }
  return nullptr;
}

// SPIR-V to GLSL with the layout the backend expects.
class SpirvToGlsl {
 public:
  SpirvToGlsl(bool vertex, const std::vector<D3DXShaderConstant>& constants)
      : m_bVertex(vertex), m_kConstants(constants) {}
  ~SpirvToGlsl() {
    // The context owns what was made from it, the compiler and the generated text included, so
    // this one call frees them.
    if (m_pkContext) spvc_context_destroy(m_pkContext);
  }
  // A copy would hold the same context and destroy it a second time.
  SpirvToGlsl(const SpirvToGlsl&) = delete;
  SpirvToGlsl& operator=(const SpirvToGlsl&) = delete;

  bool Run(const std::vector<uint32_t>& spirv, D3D9ShaderTranslation& result) {
    spvc_parsed_ir ir = nullptr;
    spvc_compiler_options options = nullptr;
    // Without a context there is nothing to ask for an error string, so this failure has a fixed
    // text.
    if (spvc_context_create(&m_pkContext) != SPVC_SUCCESS) return Fail("no SPIRV-Cross context");
    if (spvc_context_parse_spirv(m_pkContext, spirv.data(), spirv.size(), &ir) != SPVC_SUCCESS ||
        spvc_context_create_compiler(m_pkContext, SPVC_BACKEND_GLSL, ir, SPVC_CAPTURE_MODE_TAKE_OWNERSHIP,
                                     &m_pkCompiler) != SPVC_SUCCESS ||
        spvc_compiler_create_compiler_options(m_pkCompiler, &options) != SPVC_SUCCESS)
      return Fail(spvc_context_get_last_error_string(m_pkContext));
    // Desktop GLSL 4.50 without Vulkan semantics: resources are addressed by a plain binding, with
    // no descriptor sets.
    spvc_compiler_options_set_uint(options, SPVC_COMPILER_OPTION_GLSL_VERSION, 450);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ES, SPVC_FALSE);
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_VULKAN_SEMANTICS, SPVC_FALSE);
    // The workaround wraps row-major loads in a function that takes no
    // arrays (arrays of bone matrices); Mesa loads row-major matrices right.
    spvc_compiler_options_set_bool(options, SPVC_COMPILER_OPTION_GLSL_ENABLE_ROW_MAJOR_LOAD_WORKAROUND, SPVC_FALSE);
    // The options take effect only once installed, so they must be set before this call.
    spvc_compiler_install_compiler_options(m_pkCompiler, options);
    spvc_resources resources = nullptr;
    if (spvc_compiler_create_shader_resources(m_pkCompiler, &resources) != SPVC_SUCCESS)
      return Fail(spvc_context_get_last_error_string(m_pkContext));
    // The GLSL is written from the decorations and names as they stand at the compile call, so the
    // placing has to be finished first. The || chain stops at the first failure and keeps its
    // message.
    if (!PlaceConstants(resources, result) || !PlaceSamplers(resources, result) ||
        !PlaceStageValues(resources, SPVC_RESOURCE_TYPE_STAGE_INPUT, result.kInputs) ||
        !PlaceStageValues(resources, SPVC_RESOURCE_TYPE_STAGE_OUTPUT, result.kOutputs))
      return false;
    const char* glsl = nullptr;
    if (spvc_compiler_compile(m_pkCompiler, &glsl) != SPVC_SUCCESS)
      return Fail(spvc_context_get_last_error_string(m_pkContext));
    // Copied into the result because the text belongs to the context and goes with it.
    result.kGlsl = glsl;
    return true;
  }

  const std::string& Failure() const { return m_kFailure; }

 private:
  bool Fail(const std::string& message) {
    m_kFailure = message;
    return false;
  }

  const spvc_reflected_resource* Resources(spvc_resources resources, spvc_resource_type type, size_t& count) {
    const spvc_reflected_resource* list = nullptr;
    // Starting from zero makes a failed query look like an empty list to the callers' loops.
    count = 0;
    spvc_resources_get_resource_list_for_type(resources, type, &list, &count);
    return list;
  }

  // The globals' block: each constant at a run of whole registers in
  // member order, by the registers its table entry names.
  bool PlaceConstants(spvc_resources resources, D3D9ShaderTranslation& result) {
    size_t count = 0;
    const spvc_reflected_resource* blocks = Resources(resources, SPVC_RESOURCE_TYPE_UNIFORM_BUFFER, count);
    if (count > 1) return Fail("constant buffers other than the globals are not translated");
    // A shader that uses no globals has no block, and the result keeps its default block size and
    // an empty constant list.
    if (count == 0) return true;
    const spvc_reflected_resource& block = blocks[0];
    spvc_type type = spvc_compiler_get_type_handle(m_pkCompiler, block.base_type_id);
    uint32_t offset = 0;
    for (unsigned member = 0; member < spvc_type_get_num_member_types(type); ++member) {
      size_t size = 0;
      spvc_compiler_get_declared_struct_member_size(m_pkCompiler, type, member, &size);
      const char* name = spvc_compiler_get_member_name(m_pkCompiler, block.base_type_id, member);
      const D3DXShaderConstant* constant = FindTranslationConstant(m_kConstants, name, false);
      size_t span = size;
      if (constant) {
        // A constant takes at least the registers its table entry counts, at 16 bytes each. A
        // float3 with count 1 has size 12 and span 16; a member of 64 bytes with count 3 keeps 64,
        // since 48 is less.
        span = std::max<size_t>(span, static_cast<size_t>(constant->count) * 16);
        result.kConstants.push_back({static_cast<uint32_t>(constant->set), constant->index, constant->count, offset});
      }
      // Replaces the offset glslang chose, so that the GLSL block agrees with the offsets recorded
      // in kConstants.
      spvc_compiler_set_member_decoration(m_pkCompiler, block.base_type_id, member, SpvDecorationOffset, offset);
      // Rounds up to whole registers, which also serves members without a table entry: a lone
      // float of 4 bytes moves the offset by (4 + 15) / 16 * 16 = 16. Such a member takes up room
      // but gets no entry in kConstants.
      offset += static_cast<uint32_t>((span + 15) / 16 * 16);
    }
    result.uiBlockSize = offset;
    // The stages use different names and bindings because OpenGL requires blocks of the same name
    // in one linked program to match, and the two blocks hold different members.
    spvc_compiler_set_name(m_pkCompiler, block.base_type_id,
                           m_bVertex ? "VaelornVertexConstants" : "VaelornPixelConstants");
    // Descriptor sets exist only in Vulkan; the binding set next is the whole address in plain
    // OpenGL.
    spvc_compiler_unset_decoration(m_pkCompiler, block.id, SpvDecorationDescriptorSet);
    spvc_compiler_set_decoration(m_pkCompiler, block.id, SpvDecorationBinding,
                                 m_bVertex ? kD3D9VertexConstantBinding : kD3D9PixelConstantBinding);
    return true;
  }

  bool PlaceSamplers(spvc_resources resources, D3D9ShaderTranslation& result) {
    size_t count = 0;
    Resources(resources, SPVC_RESOURCE_TYPE_SEPARATE_IMAGE, count);
    if (count > 0) return Fail("textures apart from samplers are not translated");
    const spvc_reflected_resource* samplers = Resources(resources, SPVC_RESOURCE_TYPE_SAMPLED_IMAGE, count);
    for (size_t i = 0; i < count; ++i) {
      const D3DXShaderConstant* constant = FindTranslationConstant(m_kConstants, samplers[i].name, true);
      // The register comes from the constant table alone, so a sampler that the table does not
      // list cannot be placed.
      if (!constant) return Fail(std::string("sampler '") + samplers[i].name + "' has no sampler register");
      spvc_type type = spvc_compiler_get_type_handle(m_pkCompiler, samplers[i].type_id);
      const SpvDim dimension = spvc_type_get_image_dimension(type);
      // The kind recorded for the backend is 2 for 2D, 3 for volume and 4 for cube textures. The
      // starting 2 also covers other dimensions for a moment, but the check below refuses those
      // before the sampler is recorded.
      uint32_t kind = 2;
      if (dimension == SpvDim3D) kind = 3;
      if (dimension == SpvDimCube) kind = 4;
      if (dimension != SpvDim2D && dimension != SpvDim3D && dimension != SpvDimCube)
        return Fail(std::string("sampler '") + samplers[i].name + "' samples neither 2D, volume nor cube textures");
      result.kSamplers.push_back({constant->index, kind});
      spvc_compiler_unset_decoration(m_pkCompiler, samplers[i].id, SpvDecorationDescriptorSet);
      // A pixel sampler in register 3 is bound to unit 3; a vertex sampler in the same register
      // goes to kD3D9VertexSamplerUnit + 3, so the stages are numbered apart.
      spvc_compiler_set_decoration(m_pkCompiler, samplers[i].id, SpvDecorationBinding,
                                   constant->index + (m_bVertex ? kD3D9VertexSamplerUnit : 0));
    }
    return true;
  }

  // "vec3", "ivec4", "float" ...; empty for other types.
  std::string GlslType(spvc_type_id id) const {
    spvc_type type = spvc_compiler_get_type_handle(m_pkCompiler, id);
    const unsigned size = spvc_type_get_vector_size(type);
    // Matrices and arrays are refused, which leaves scalars and vectors of 2 to 4 components.
    if (spvc_type_get_columns(type) != 1 || spvc_type_get_num_array_dimensions(type) != 0 || size < 1 || size > 4)
      return {};
    // Both tables are indexed by kind and must keep the same order. An INT32 vector of size 4 has
    // kind 1 and gives "ivec" + "4"; size 1 gives the plain scalar name.
    static const char* const scalars[] = {"float", "int", "uint"};
    static const char* const vectors[] = {"vec", "ivec", "uvec"};
    int kind = -1;
    switch (spvc_type_get_basetype(type)) {
      case SPVC_BASETYPE_FP32: kind = 0; break;
      case SPVC_BASETYPE_INT32: kind = 1; break;
      case SPVC_BASETYPE_UINT32: kind = 2; break;
      default: return {};
    }
    return size == 1 ? scalars[kind] : vectors[kind] + std::to_string(size);
  }

  // Vertex inputs at 0, 1, ...; values between stages and colour outputs
  // by semantic.
  bool PlaceStageValues(spvc_resources resources, spvc_resource_type kind, std::vector<D3D9ShaderTranslation::Varying>& out) {
    const bool output = kind == SPVC_RESOURCE_TYPE_STAGE_OUTPUT;
    size_t count = 0;
    const spvc_reflected_resource* values = Resources(resources, kind, count);
    for (size_t i = 0; i < count; ++i) {
      const char* text = spvc_compiler_get_decoration_string(m_pkCompiler, values[i].id, SpvDecorationHlslSemanticGOOGLE);
      D3DXSEMANTIC semantic{};
      // The null test must come first, as a value without a semantic has no string to parse.
      if (!text || !D3DXParseSemantic(text, semantic))
        return Fail(std::string("'") + values[i].name + "' has no semantic the device knows");
      const std::string type = GlslType(values[i].type_id);
      if (type.empty()) return Fail(std::string("'") + values[i].name + "' is of a type that cannot pass between stages");
      // Vertex outputs and pixel inputs both take their location from the semantic, so values with
      // the same semantic meet when the stages are linked. The two lines below override this for
      // the outer ends of the pipeline.
      int32_t location = D3D9VaryingLocation(semantic.Usage, semantic.UsageIndex);
      // COLOR1 goes to location 1, while a pixel output with another semantic gets -1 and is
      // refused below.
      if (!m_bVertex && output) location = semantic.Usage == D3DDECLUSAGE_COLOR ? static_cast<int32_t>(semantic.UsageIndex) : -1;
      // Vertex inputs are numbered in the order they are reflected: out holds the ones already
      // placed, so the first gets 0 and the second 1. The order of the list is therefore the order
      // of the locations.
      if (m_bVertex && !output) location = static_cast<int32_t>(out.size());
      if (location < 0) return Fail(std::string("semantic '") + text + "' is not translated here");
      spvc_compiler_set_decoration(m_pkCompiler, values[i].id, SpvDecorationLocation, static_cast<uint32_t>(location));
      spvc_compiler_set_name(m_pkCompiler, values[i].id,
                             D3D9VaryingName(output, semantic.Usage, semantic.UsageIndex).c_str());
      // Added last, once the location has been taken from the list's size, so entry n of the
      // vertex inputs belongs to location n.
      out.push_back({semantic.Usage, semantic.UsageIndex, type});
    }
    return true;
  }

  bool m_bVertex;
  // A reference, not a copy: the caller's constants must outlive this object.
  const std::vector<D3DXShaderConstant>& m_kConstants;
  spvc_context m_pkContext = nullptr;
  spvc_compiler m_pkCompiler = nullptr;
  std::string m_kFailure;
};

}  // namespace

D3D9ShaderTranslation D3DXTranslateHlsl(const std::string& text, const std::string& entry, uint32_t version,
                                        const std::vector<D3DXShaderConstant>& constants) {
  // glslang keeps process-wide tables; one translation at a time.
  static std::mutex s_kTranslationLock;
  // Held until the function returns, so the SPIRV-Cross step runs under it as well.
  std::lock_guard<std::mutex> lock(s_kTranslationLock);
  D3D9ShaderTranslation result;
  // The high half of the version token names the stage: 0xFFFE0300 is a vertex shader, 0xFFFF0200
  // a pixel shader.
  const bool vertex = (version & 0xFFFF0000) == 0xFFFE0000;
  std::vector<uint32_t> spirv;
  std::string failure;
  if (!HlslToSpirv(D3DXHlslForTranslation(text), entry, vertex, spirv, failure)) {
    result.kFailure = "translation failed: " + failure;
    return result;
  }
  SpirvToGlsl glsl(vertex, constants);
  if (!glsl.Run(spirv, result)) {
    const std::string reason = glsl.Failure();
    // Run may have filled some lists before it failed. Starting afresh means that a failed result
    // carries its reason and no half-made layout.
    result = D3D9ShaderTranslation();
    result.kFailure = "translation failed: " + reason;
  }
  return result;
}
