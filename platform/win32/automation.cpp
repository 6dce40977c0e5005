#include "platform/win32/automation.h"

#include <exception>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/last_error.h"

namespace consoledb::platform {
namespace {

constexpr UINT gbk = 936;

[[noreturn]] void fail(HRESULT code) {
  // A thread's first exception clears the last error while the runtime makes what it keeps for the thread.
  static_cast<void>(std::current_exception());
  set_last_error(code);
  throw std::runtime_error("an automation call failed");
}

BSTR to_bstr(std::string_view text) {
  if (text.size() > std::size_t{std::numeric_limits<int>::max()}) throw std::length_error("an automation text");
  const int length = static_cast<int>(text.size());
  const int wide_length = length > 0 ? MultiByteToWideChar(gbk, 0, text.data(), length, nullptr, 0) : 0;
  const BSTR wide = SysAllocStringLen(nullptr, static_cast<UINT>(wide_length));
  if (wide == nullptr) throw std::bad_alloc();
  if (length > 0) MultiByteToWideChar(gbk, 0, text.data(), length, wide, wide_length);
  return wide;
}

}  // namespace

ComApartment::ComApartment() noexcept : initialised_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ComApartment::~ComApartment() {
  const LastErrorKeeper keeper;
  if (SUCCEEDED(initialised_)) CoUninitialize();
}

Variant::Variant(LONG number) noexcept : Variant() {
  value_.vt = VT_I4;
  value_.lVal = number;
}

Variant::Variant(bool flag) noexcept : Variant() {
  value_.vt = VT_BOOL;
  value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(const char* text) : Variant() {
  value_.bstrVal = to_bstr(text);
  value_.vt = VT_BSTR;
}

IDispatch* Variant::release_object() noexcept {
  if (value_.vt != VT_DISPATCH) return nullptr;
  value_.vt = VT_EMPTY;
  return value_.pdispVal;
}

AutomationObject& AutomationObject::operator=(AutomationObject&& other) noexcept {
  std::swap(object_, other.object_);
  return *this;
}

AutomationObject::~AutomationObject() {
  const LastErrorKeeper keeper;
  if (object_ != nullptr) object_->Release();
}

AutomationObject AutomationObject::get(DISPID property, std::initializer_list<const Variant*> arguments) const {
  return object_from(property, DISPATCH_PROPERTYGET, arguments);
}

AutomationObject AutomationObject::call(DISPID method, std::initializer_list<const Variant*> arguments) const {
  return object_from(method, DISPATCH_METHOD, arguments);
}

void AutomationObject::put(DISPID property, std::initializer_list<const Variant*> arguments) const {
  invoke(property, DISPATCH_PROPERTYPUT, arguments, nullptr);
}

AutomationObject AutomationObject::object_from(DISPID member, WORD kind,
                                               std::initializer_list<const Variant*> arguments) const {
  Variant result;
  invoke(member, kind, arguments, result.out());
  IDispatch* const object = result.release_object();
  if (object == nullptr) fail(DISP_E_TYPEMISMATCH);
  return AutomationObject(object);
}

void AutomationObject::invoke(DISPID member, WORD kind, std::initializer_list<const Variant*> arguments,
                              VARIANT* result) const {
  if (object_ == nullptr) fail(E_POINTER);
  std::vector<VARIANT> reversed;  // shallow: the arguments stay the caller's
  for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument)
    reversed.push_back((*argument)->get());
  DISPID put_value = DISPID_PROPERTYPUT;
  DISPPARAMS parameters{};
  parameters.rgvarg = reversed.data();
  parameters.cArgs = static_cast<UINT>(reversed.size());
  if (kind == DISPATCH_PROPERTYPUT) {
    parameters.rgdispidNamedArgs = &put_value;
    parameters.cNamedArgs = 1;
  }
  const HRESULT code =
      object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, result, nullptr, nullptr);
  if (FAILED(code)) fail(code);
}

}  // namespace consoledb::platform
