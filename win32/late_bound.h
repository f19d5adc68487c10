// late_bound.h: the few functions of accessibility, COM and the version resource the game calls,
// looked up in their libraries on the first call, so that those libraries are loaded only once
// a screen reader asks or About opens, not at every start. The toolchain's own delay-loading
// did this before, but its helper writes the address it finds into the import table, which
// newer linkers make read-only: the first call then failed, silently, in a window's handler.
#pragma once

#include <windows.h>

#include <ole2.h>
#include <oleacc.h>

namespace torvelle::win32::late {

HRESULT WINAPI OleInitialize(LPVOID reserved);
HRESULT WINAPI CoCreateInstance(REFCLSID type, LPUNKNOWN outer, DWORD context, REFIID wanted,
                                LPVOID* made);
LRESULT WINAPI LresultFromObject(REFIID wanted, WPARAM flags, LPUNKNOWN object);
HRESULT WINAPI CreateStdAccessibleObject(HWND window, LONG object, REFIID wanted, void** made);
BSTR WINAPI SysAllocString(const OLECHAR* text);
void WINAPI SysFreeString(BSTR text);
void WINAPI VariantInit(VARIANTARG* variant);
DWORD WINAPI GetFileVersionInfoSizeW(LPCWSTR file, LPDWORD ignored);
BOOL WINAPI GetFileVersionInfoW(LPCWSTR file, DWORD ignored, DWORD size, LPVOID data);
BOOL WINAPI VerQueryValueW(LPCVOID block, LPCWSTR what, LPVOID* value, PUINT size);

} // namespace torvelle::win32::late
