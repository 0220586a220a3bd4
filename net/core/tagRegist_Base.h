#pragma once
// Base of every registration descriptor; the register operation checks a
// descriptor's dynamic type against its registration kind.

struct tagRegist_Base {
  tagRegist_Base() = default;
  tagRegist_Base(const tagRegist_Base&) = default;
  tagRegist_Base& operator=(const tagRegist_Base&) = default;
  virtual ~tagRegist_Base() = default;
};
