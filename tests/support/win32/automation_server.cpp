#include "tests/support/win32/automation_server.h"

#include <windows.h>

#include <oleauto.h>

#include <stdexcept>

#include "consoledb/cstring.h"

namespace consoledb::test {
namespace {

constexpr CLSID class_id = {0x5d3b2c6a, 0x7a10, 0x4c55, {0x9e, 0x21, 0x3f, 0x4d, 0x86, 0x0b, 0x11, 0xc7}};
constexpr const char* class_text = "{5D3B2C6A-7A10-4C55-9E21-3F4D860B11C7}";
constexpr const char* program_key = "Excel.Application";
const std::string program_class_key = std::string(program_key) + "\\CLSID";
const std::string class_key = std::string("CLSID\\") + class_text;

int living = 0;

/// What the objects offer, and the object that a call gives.
struct Member {
  const char* object;
  WORD kind;
  DISPID number;
  const char* result;
};
constexpr Member members[] = {
    {"application", DISPATCH_PROPERTYGET, 0x23C, "workbooks"},
    {"workbooks", DISPATCH_METHOD, 0xB5, "workbook"},
    {"workbook", DISPATCH_PROPERTYGET, 0x1EE, "worksheets"},
    {"worksheets", DISPATCH_PROPERTYGET, 0xAA, "sheet"},
    {"sheet", DISPATCH_PROPERTYGET, 0xEE, "cells"},
    {"cells", DISPATCH_PROPERTYPUT, 0xAA, nullptr},
    {"sheet", DISPATCH_PROPERTYGET, 0xF1, "columns"},
    {"columns", DISPATCH_PROPERTYGET, 0xAA, "column"},
    {"column", DISPATCH_PROPERTYPUT, 0xF2, nullptr},
    {"application", DISPATCH_PROPERTYPUT, 0x22E, nullptr},
};

std::string as_text(const VARIANT& value) {
  if (value.vt == VT_I4) return std::to_string(value.lVal);
  if (value.vt == VT_BOOL) return value.boolVal == VARIANT_TRUE ? "true" : "false";
  if (value.vt != VT_BSTR) return "type " + std::to_string(value.vt);
  char text[1024] = "";
  WideCharToMultiByte(936, 0, value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)), text, sizeof text - 1,
                      nullptr, nullptr);
  return "\"" + std::string(text) + "\"";
}

// The platform's interfaces are never destroyed through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
/// The counted references of an object with one interface.
template <class Interface>
class Counted : public Interface {
 public:
  Counted() { ++living; }
  virtual ~Counted() { --living; }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** result) override {
    *result = nullptr;
    if (wanted != IID_IUnknown && wanted != __uuidof(Interface)) return E_NOINTERFACE;
    AddRef();
    *result = static_cast<Interface*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  ULONG references_ = 1;
};

class Object final : public Counted<IDispatch> {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* /*count*/) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** /*info*/) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID /*reserved*/, LPOLESTR* /*names*/, UINT /*count*/, LCID /*locale*/,
                                          DISPID* /*numbers*/) override {
    AutomationServer::calls().emplace_back("asked for a name");
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID number, REFIID /*reserved*/, LCID /*locale*/, WORD kind,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* /*exception*/,
                                   UINT* /*wrong_argument*/) override {
    CString call;
    const bool put = kind == DISPATCH_PROPERTYPUT;
    call.Format("%s %s %#lx", name_.c_str(), put ? "put" : kind == DISPATCH_METHOD ? "call" : "get", number);
    if (put != (parameters->cNamedArgs == 1 && *parameters->rgdispidNamedArgs == DISPID_PROPERTYPUT))
      call += " with wrong names";
    for (UINT argument = parameters->cArgs; argument > 0; --argument)
      call.AppendFormat(" %s", as_text(parameters->rgvarg[argument - 1]).c_str());
    AutomationServer::calls().emplace_back(call.view());
    if (AutomationServer::calls().size() == AutomationServer::fails_at()) return DISP_E_EXCEPTION;

    for (const Member& member : members) {
      if (name_ != member.object || kind != member.kind || number != member.number) continue;
      if (member.result != nullptr && result != nullptr) {
        result->vt = VT_DISPATCH;
        result->pdispVal = new Object(member.result);
      }
      return S_OK;
    }
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  std::string name_;
};

class Factory final : public Counted<IClassFactory> {
 public:
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* /*outer*/, REFIID wanted, void** result) override {
    auto* const application = new Object("application");
    const HRESULT code = application->QueryInterface(wanted, result);
    application->Release();
    return code;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL /*lock*/) override { return S_OK; }
};

#pragma GCC diagnostic pop

void write(const std::string& key, const std::string& value) {
  if (RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                      static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
    throw std::runtime_error("the registry cannot be written");
}

}  // namespace

AutomationServer::AutomationServer() {
  char registered[64] = "";
  DWORD size = sizeof registered;
  if (RegGetValueA(HKEY_CLASSES_ROOT, program_class_key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, registered, &size) ==
          ERROR_SUCCESS &&
      registered != std::string(class_text))
    throw std::runtime_error("another application is registered here, and would be lost");
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  write(program_class_key, class_text);
  write(class_key + "\\InprocServer32", program);
}

AutomationServer::~AutomationServer() {
  RegDeleteTreeA(HKEY_CLASSES_ROOT, program_key);
  RegDeleteTreeA(HKEY_CLASSES_ROOT, class_key.c_str());
}

std::vector<std::string>& AutomationServer::calls() {
  static std::vector<std::string> calls;
  return calls;
}

std::optional<std::size_t>& AutomationServer::fails_at() {
  static std::optional<std::size_t> number;
  return number;
}

int AutomationServer::living_objects() { return living; }

}  // namespace consoledb::test

/// Where the system asks for the application: this program is registered as the library that holds it.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID wanted_class, REFIID wanted, void** result) {
  *result = nullptr;
  if (wanted_class != consoledb::test::class_id) return CLASS_E_CLASSNOTAVAILABLE;
  auto* const factory = new consoledb::test::Factory;
  const HRESULT code = factory->QueryInterface(wanted, result);
  factory->Release();
  return code;
}
