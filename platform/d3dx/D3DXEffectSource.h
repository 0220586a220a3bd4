#pragma once
// An effect's source read into its parts: parameters with semantics,
// annotations and initial values, the functions it defines, and techniques
// of passes with their states and compiled shaders.
#include <memory>
#include <string>
#include <vector>

#include "platform/d3dx/D3DXEffectTypes.h"
#include "platform/d3dx/D3DXShaderCode.h"

// A parameter, annotation, technique or pass.
struct D3DXEffectItem {
  struct State {
    std::string name;
    uint32_t index = 0;
    std::string value;
  };

  std::string name;
  std::string semantic;
  D3DXPARAMETER_CLASS parameterClass = D3DXPC_SCALAR;
  D3DXPARAMETER_TYPE type = D3DXPT_VOID;
  uint32_t rows = 0;
  uint32_t columns = 0;
  uint32_t elements = 0;
  // Numbers as 32-bit words: float bits, integers, booleans 0 or 1; rows
  // one after another.
  std::vector<uint32_t> words;
  std::string text;
  void* texture = nullptr;
  std::vector<std::unique_ptr<D3DXEffectItem>> annotations;
  // Techniques: their passes.
  std::vector<std::unique_ptr<D3DXEffectItem>> passes;
  // Passes: their states. Samplers: those of their sampler_state block.
  std::vector<State> states;
  // Passes: their compiled code.
  std::vector<uint32_t> vertexShader;
  std::vector<uint32_t> pixelShader;
  std::string vertexFunction;
  std::string pixelFunction;

  // Words of one element.
  uint32_t ElementWords() const { return rows * columns; }
};

// Float bits in a parameter word, and back.
uint32_t D3DXFloatWord(float value);
float D3DXWordFloat(uint32_t word);
// Whether the text holds the name as a whole word.
bool D3DXNamesWord(const std::string& text, const std::string& name);

struct D3DXEffectSource {
  struct Function {
    std::string name;
    // The parameter list as tokens separated by spaces.
    std::string parameters;
    std::string body;
  };

  std::vector<std::unique_ptr<D3DXEffectItem>> parameters;
  std::vector<std::unique_ptr<D3DXEffectItem>> techniques;
  std::vector<Function> functions;

  // Reads preprocessed text (with #line markers) and compiles the passes'
  // functions. Errors are text lines "file(line): error: message"; false
  // when there was any.
  bool Parse(const std::string& text, std::string& errors);
  const Function* FindFunction(const std::string& name) const;
  // The function's body with the bodies of the functions it calls, at any
  // depth.
  std::string BodyWithCalls(const std::string& name) const;
  // The constants of a compiled function: the parameters it names (itself
  // or through the functions it calls), in file order from register 0 of
  // each set. A float or integer parameter takes one four-wide register per
  // row of a row-major matrix, per column of a column-major one, per
  // element otherwise; booleans and samplers one each.
  std::vector<D3DXShaderConstant> Constants(const std::string& function) const;
};
