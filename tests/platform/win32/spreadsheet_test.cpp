#include <gmock/gmock.h>
#include <windows.h>

#include <oleauto.h>

#include <stdexcept>

#include "consoledb/lists.h"
#include "platform/paths.h"
#include "tests/support/world.h"
#include "ui/memory/list.h"

namespace consoledb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr CLSID class_id = {0x5d3b2c6a, 0x7a10, 0x4c55, {0x9e, 0x21, 0x3f, 0x4d, 0x86, 0x0b, 0x11, 0xc7}};
const std::string class_text = "{5D3B2C6A-7A10-4C55-9E21-3F4D860B11C7}";

/// What the application was asked: an object by the number of the member that gave it (the application: 0), the kind of
/// call, the number of its member, arguments (texts in GBK).
std::vector<std::string> calls;
/// The number, from 1, of the call that fails; 0: none.
std::size_t fails_at = 0;
/// To all objects, which themselves stay.
ULONG references = 0;

std::string as_text(const VARIANT& value) {
  if (value.vt == VT_I4) return std::to_string(value.lVal);
  if (value.vt == VT_BOOL) return value.boolVal == VARIANT_TRUE ? "true" : "false";
  if (value.vt != VT_BSTR) return "type " + std::to_string(value.vt);
  char text[1024] = "";
  WideCharToMultiByte(936, 0, value.bstrVal, -1, text, sizeof text, nullptr, nullptr);
  return "\"" + std::string(text) + "\"";
}

// The platform's interfaces are never destroyed through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
/// The application in this process, which the system starts as it would start another; what makes it; and its parts:
/// every call but a put gives one.
class Application final : public IDispatch, public IClassFactory {
 public:
  explicit Application(DISPID origin) : origin_(origin) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID wanted, void** result) override {
    *result = nullptr;
    if (wanted == IID_IClassFactory) *result = static_cast<IClassFactory*>(this);
    if (wanted == IID_IDispatch || wanted == IID_IUnknown) *result = static_cast<IDispatch*>(this);
    if (*result != nullptr) AddRef();
    return *result != nullptr ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* /*outer*/, REFIID wanted, void** result) override {
    return (new Application(0))->QueryInterface(wanted, result);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL /*lock*/) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* /*count*/) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** /*info*/) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* /*names*/, UINT, LCID, DISPID* /*numbers*/) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO* /*exception*/, UINT* /*wrong_argument*/) override {
    const bool named = parameters->cNamedArgs == 1 && *parameters->rgdispidNamedArgs == DISPID_PROPERTYPUT;
    const bool put = kind == DISPATCH_PROPERTYPUT;
    CString call;
    call.Format("%lx %s %lx", origin_, put ? "put" : kind == DISPATCH_METHOD ? "call" : "get", member);
    for (UINT argument = parameters->cArgs; argument > 0; --argument)
      call += " " + as_text(parameters->rgvarg[argument - 1]);
    if (named != put) call += " with wrong names";
    calls.emplace_back(call.view());
    if (calls.size() == fails_at) return DISP_E_EXCEPTION;
    if (put) return S_OK;
    result->vt = VT_DISPATCH;
    return (new Application(member))->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&result->pdispVal));
  }

 private:
  DISPID origin_;
};
#pragma GCC diagnostic pop

/// With the application registered.
class Automation : public test::WorkingDirectory {
 protected:
  Automation() {
    char other[64] = "";
    LONG size = sizeof other;
    RegQueryValueA(HKEY_CLASSES_ROOT, "Excel.Application\\CLSID", other, &size);
    if (other[0] != '\0' && other != class_text) throw std::runtime_error("a registered application would be lost");
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    RegSetValueA(HKEY_CLASSES_ROOT, "Excel.Application\\CLSID", REG_SZ, class_text.c_str(), 0);
    RegSetValueA(HKEY_CLASSES_ROOT, ("CLSID\\" + class_text + "\\InprocServer32").c_str(), REG_SZ, program, 0);
    list.InsertItem(0, "007");
    list.SetItemText(0, 1, "慭\xFFx");  // the middle one is no character
  }
  ~Automation() override { forget(); }
  static void forget() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "Excel.Application");
    RegDeleteTreeA(HKEY_CLASSES_ROOT, ("CLSID\\" + class_text).c_str());
  }
  std::string exported() {
    calls.clear();
    return ExportExcelFile(&list).GetString();
  }
  static bool com_is_initialised() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return CoGetApartmentType(&type, &qualifier) != CO_E_NOTINITIALIZED;
  }

  ui::MemoryList list{{"编号", ""}};
  const std::string path = platform::path_beside_program("hc.xlt");
};

TEST_F(Automation, CallsTheApplicationsMembersByNumber) {
  EXPECT_EQ(exported(), path);
  EXPECT_EQ(references, 0U);
  EXPECT_FALSE(com_is_initialised());
  EXPECT_THAT(calls, ElementsAre("0 get 23c", "23c call b5 \"" + path + "\"", "b5 get 1ee", "1ee get aa \"sheet1\"",
                                 "aa get ee", "ee put aa 1 1 \"编号\"", "ee put aa 1 2 \"\"", "aa get f1",
                                 "f1 get aa 1", "aa put f2 20", "f1 get aa 2", "aa put f2 20", "ee put aa 2 1 \"007\"",
                                 testing::StartsWith("ee put aa 2 2 \"慭"), "0 put 22e true"));
  EXPECT_THAT(take_log(), IsEmpty());

  const std::size_t whole = calls.size();
  for (fails_at = 1; fails_at <= whole; ++fails_at) {
    EXPECT_EQ(exported(), "");
    EXPECT_THAT(calls, testing::SizeIs(fails_at));
    EXPECT_THAT(take_log(), ElementsAre("Console!ExportExcelFile   error:-2147352567"));  // DISP_E_EXCEPTION
    EXPECT_EQ(references, 0U);
    EXPECT_FALSE(com_is_initialised());
  }
}

TEST_F(Automation, ACallersApartmentStays) {
  for (const DWORD kind : {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED}) {
    CoInitializeEx(nullptr, kind);
    EXPECT_EQ(exported(), path);
    EXPECT_TRUE(com_is_initialised());
    CoUninitialize();
    EXPECT_FALSE(com_is_initialised());
  }
  forget();
  EXPECT_EQ(exported(), "") << "without the application";
  EXPECT_THAT(take_log(), IsEmpty());
}

}  // namespace
}  // namespace consoledb

/// Where the system asks for the application: this program is registered as the library that holds it.
extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID wanted_class, REFIID wanted, void** result) {
  *result = nullptr;
  return wanted_class == consoledb::class_id ? (new consoledb::Application(0))->QueryInterface(wanted, result)
                                             : CLASS_E_CLASSNOTAVAILABLE;
}
