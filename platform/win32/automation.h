#pragma once

/// @file
/// Late-bound automation: an object's members are called by their numbers. A call that fails leaves its result code
/// as the last error and throws.

#include <windows.h>

#include <oleauto.h>

#include <initializer_list>

namespace consoledb::platform {

/// Keeps COM initialised on the calling thread. A thread that has it in another kind of apartment keeps that one.
class ComApartment {
 public:
  ComApartment() noexcept;
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  HRESULT initialised_;
};

/// An argument or a result of a call.
class Variant {
 public:
  Variant() noexcept { VariantInit(&value_); }
  explicit Variant(LONG number) noexcept;
  explicit Variant(bool flag) noexcept;
  /// Copies a zero-terminated GBK text.
  explicit Variant(const char* text);
  ~Variant() { VariantClear(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;

  [[nodiscard]] const VARIANT& get() const noexcept { return value_; }
  [[nodiscard]] VARIANT* out() noexcept { return &value_; }
  /// Takes the object out, null where the value is none.
  [[nodiscard]] IDispatch* release_object() noexcept;

 private:
  VARIANT value_;
};

/// A reference to an automation object; perhaps none.
class AutomationObject {
 public:
  AutomationObject() noexcept = default;
  /// Takes over the reference.
  explicit AutomationObject(IDispatch* object) noexcept : object_(object) {}
  AutomationObject(AutomationObject&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  AutomationObject& operator=(AutomationObject&& other) noexcept;
  ~AutomationObject();

  /// The object that a property holds.
  [[nodiscard]] AutomationObject get(DISPID property, std::initializer_list<const Variant*> arguments = {}) const;
  /// The object that a method returns.
  [[nodiscard]] AutomationObject call(DISPID method, std::initializer_list<const Variant*> arguments) const;
  /// Sets a property; the last argument is the value.
  void put(DISPID property, std::initializer_list<const Variant*> arguments) const;

 private:
  void invoke(DISPID member, WORD kind, std::initializer_list<const Variant*> arguments, VARIANT* result) const;
  [[nodiscard]] AutomationObject object_from(DISPID member, WORD kind,
                                             std::initializer_list<const Variant*> arguments) const;

  IDispatch* object_ = nullptr;
};

}  // namespace consoledb::platform
