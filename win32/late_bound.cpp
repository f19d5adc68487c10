// late_bound.cpp: each function found in its library on its first call, the library loaded then.
#include "win32/late_bound.h"

#include <type_traits>

namespace torvelle::win32::late {

namespace {

// The function NAME of LIBRARY, of the type the platform's headers declare it with. A library or
// function that cannot be had is the platform's fault: the program ends, as on a missing import.
template <typename Declared> Declared* found(const wchar_t* library, const char* name)
{
    // Declared must be a function type, such as decltype(::OleInitialize), so the returned pointer
    // has the platform's exact signature and calling convention.
    static_assert(std::is_function_v<Declared>);
    const HMODULE module = LoadLibraryW(library);
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    // A missing library and a missing function end the program in the same way.
    if (!address)
        FatalAppExitW(0, library);
    // Passing through void* turns the FARPROC into the declared pointer type.
    return reinterpret_cast<Declared*>(reinterpret_cast<void*>(address));
}

} // namespace

HRESULT WINAPI OleInitialize(LPVOID reserved)
{
    // A function-local static is set on the first call only, safely across threads from C++11 on,
    // so each function is looked up once and the library stays loaded.
    static const auto call = found<decltype(::OleInitialize)>(L"ole32.dll", "OleInitialize");
    return call(reserved);
}

HRESULT WINAPI CoCreateInstance(REFCLSID type, LPUNKNOWN outer, DWORD context, REFIID wanted,
                                LPVOID* made)
{
    static const auto call = found<decltype(::CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    return call(type, outer, context, wanted, made);
}

LRESULT WINAPI LresultFromObject(REFIID wanted, WPARAM flags, LPUNKNOWN object)
{
    static const auto call =
        found<decltype(::LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    return call(wanted, flags, object);
}

HRESULT WINAPI CreateStdAccessibleObject(HWND window, LONG object, REFIID wanted, void** made)
{
    static const auto call =
        found<decltype(::CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
    return call(window, object, wanted, made);
}

BSTR WINAPI SysAllocString(const OLECHAR* text)
{
    static const auto call = found<decltype(::SysAllocString)>(L"oleaut32.dll", "SysAllocString");
    return call(text);
}

void WINAPI SysFreeString(BSTR text)
{
    static const auto call = found<decltype(::SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    call(text);
}

void WINAPI VariantInit(VARIANTARG* variant)
{
    static const auto call = found<decltype(::VariantInit)>(L"oleaut32.dll", "VariantInit");
    call(variant);
}

// A returned size of 0 goes straight back; the caller decides what it means.
DWORD WINAPI GetFileVersionInfoSizeW(LPCWSTR file, LPDWORD ignored)
{
    static const auto call =
        found<decltype(::GetFileVersionInfoSizeW)>(L"version.dll", "GetFileVersionInfoSizeW");
    return call(file, ignored);
}

BOOL WINAPI GetFileVersionInfoW(LPCWSTR file, DWORD ignored, DWORD size, LPVOID data)
{
    static const auto call =
        found<decltype(::GetFileVersionInfoW)>(L"version.dll", "GetFileVersionInfoW");
    return call(file, ignored, size, data);
}

BOOL WINAPI VerQueryValueW(LPCVOID block, LPCWSTR what, LPVOID* value, PUINT size)
{
    static const auto call = found<decltype(::VerQueryValueW)>(L"version.dll", "VerQueryValueW");
    return call(block, what, value, size);
}

} // namespace torvelle::win32::late
