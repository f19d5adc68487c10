// about_dialog.cpp: the About box's controls, its version read from the program's version
// resource, and its two buttons.
#include "win32/about_dialog.h"

#include <string>
#include <vector>

#include "design/dialog_design.h"
#include "design/ui_texts.h"
#include "win32/late_bound.h"
#include "win32/resource_ids.h"
#include "win32/screen_scale.h"
#include "win32/wide_text.h"
#include "win32/window_class.h"

namespace torvelle::win32 {

namespace {

// The window class the constructor registers with procedure, and then creates the dialog's one
// window of.
constexpr wchar_t kClass[] = L"TorvelleDialog";
// A caption and system menu, but no sizing border and no minimise or maximise box; outerSize is
// given this same style, so the client area comes out at the design's size.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU;
// WS_EX_CONTROLPARENT marks the window as holding controls that keyboard navigation goes into.
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Major, minor and revision, as the program's version resource has them.
std::string versionFromResource()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    // The size call gives 0 when the executable has no version resource; data is then empty, and
    // the check below falls back to 0, 0, 0 before any read.
    std::vector<char> data(late::GetFileVersionInfoSizeW(path, &ignored));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (data.empty() ||
        !late::GetFileVersionInfoW(path, 0, static_cast<DWORD>(data.size()), data.data()) ||
        !late::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) ||
        !fixed)
        return ui_texts::aboutVersionText(0, 0, 0);
    return ui_texts::aboutVersionText(HIWORD(fixed->dwFileVersionMS),
                                      LOWORD(fixed->dwFileVersionMS),
                                      HIWORD(fixed->dwFileVersionLS));
}

} // namespace

Dialog::Dialog(HINSTANCE instance, std::function<void()> askPayment, std::function<void()> closed)
    : instance_(instance), askPayment_(std::move(askPayment)), closed_(std::move(closed))
{
    registerWindowClass(instance, kClass, procedure,
                        LoadIconW(instance, MAKEINTRESOURCEW(TORVELLE_ICON_BINOCULARS)));
    // Its own window, not owned by the game's, so that it outlives a closed main window.
    const HWND owner = hiddenOwner(instance);
    // It starts at 0 by 0, because the real size depends on the DPI, which is read from the made
    // window. this goes in as creation data, so procedure can bind the handle to this object at
    // WM_NCCREATE.
    hwnd_ = CreateWindowExW(kExStyle, kClass, wide(design::dialog::kWindow.caption).c_str(), kStyle,
                            0, 0, 0, 0, owner, nullptr, instance, this);
    const UINT dpi = dpiOf(hwnd_);
    icons_.apply(hwnd_, instance, TORVELLE_ICON_BINOCULARS, dpi);

    // Until form_ is set, handle passes every message to DefWindowProcW, so messages sent during
    // creation never reach controls that do not exist yet.
    form_ = std::make_unique<FormBuilder>(design::dialog::kWindow, hwnd_, instance);
    form_->applyScale(dpi);
    // OK takes the focus first and on each reactivation, until the user moves the focus to another
    // button.
    focusOnReturn_ = form_->get(design::named(design::dialog::kWindow, "OKButton"));
    // The labels are filled once the controls exist, and before the window is sized and shown.
    Form_Load();

    const SIZE outer =
        outerSize(design::dialog::kWindow.clientWidth, design::dialog::kWindow.clientHeight, kStyle,
                  kExStyle, false, dpi);
    // Only the size changes here; centring comes next because it needs the final size.
    SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER);
    centreOnWorkArea(hwnd_);
    ShowWindow(hwnd_, SW_SHOW);
    SetFocus(focusOnReturn_);
}

Dialog::~Dialog() = default;

void Dialog::Form_Load()
{
    // Each label is fitted after its text is set, since its size follows the words.
    const HWND label3 = form_->get(design::named(design::dialog::kWindow, "Label3"));
    SetWindowTextW(label3, wide(ui_texts::kAboutNotice).c_str());
    form_->fitToText(label3);
    const HWND label2 = form_->get(design::named(design::dialog::kWindow, "Label2"));
    SetWindowTextW(label2, wide(versionFromResource()).c_str());
    form_->fitToText(label2);
}

void Dialog::OKButton_Click()
{
    // Destroying the window leads to WM_NCDESTROY, where this object deletes itself and then calls
    // closed_.
    DestroyWindow(hwnd_);
}

void Dialog::Command1_Click()
{
    // The dialog stays open while the caller's callback runs.
    askPayment_();
}

LRESULT Dialog::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!form_) // its controls are still being made
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == form_->idOf(design::named(design::dialog::kWindow, "OKButton"))) {
            OKButton_Click();
        } else if (id == form_->idOf(design::named(design::dialog::kWindow, "Command1"))) {
            Command1_Click();
        } else if (id == IDOK) { // Enter: neither button is the default, yet the focused one
            // A control is clicked only if this window is its parent, so Enter with the focus
            // elsewhere does nothing.
            if (const HWND focused = GetFocus(); focused && GetParent(focused) == hwnd_)
                SendMessageW(focused, BM_CLICK, 0, 0);
        } // Escape closes nothing: there is no cancel button
        // Every command counts as handled, unknown ids too.
        return 0;
    }
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd_, &client);
        // Paints the whole client area with the form's ground brush; returning 1 tells the system
        // the background is erased.
        FillRect(reinterpret_cast<HDC>(wParam), &client, form_->ground());
        return 1;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // The form takes up the new colours, and the default procedure still sees the message.
        form_->schemeChanged();
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // The form picks the colours and brush for each static and button, so their backgrounds
        // match the ground.
        return form_->colour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
    case WM_ACTIVATE:
        // As a dialog keeps it: the button that had the focus has it again when the window is
        // activated, however late the window manager activates it; OK at first.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (const HWND focused = GetFocus(); focused && GetParent(focused) == hwnd_)
                focusOnReturn_ = focused;
        } else {
            SetFocus(focusOnReturn_);
        }
        return 0;
    // Closing from the caption or with Alt+F4 destroys the window just as OK does.
    case WM_CLOSE: DestroyWindow(hwnd_); return 0;
    case WM_NCDESTROY: {
        // closed_ is moved to a local before delete this, because the member goes with the object;
        // the callback runs afterwards and must not touch this dialog.
        const auto closed = std::move(closed_);
        delete this;
        if (closed)
            closed();
        return 0;
    }
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
}

LRESULT CALLBACK Dialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE is the first message that carries the creation data; the pointer is kept in
    // GWLP_USERDATA so later messages find the object.
    if (message == WM_NCCREATE) {
        auto* dialog =
            static_cast<Dialog*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        dialog->hwnd_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
    }
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that come before WM_NCCREATE, such as WM_GETMINMAXINFO, find no pointer and go to
    // the default procedure.
    if (!dialog)
        return DefWindowProcW(window, message, wParam, lParam);
    // It is cleared before handle deletes the object, so any later message finds no pointer.
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return dialog->handle(message, wParam, lParam);
}

} // namespace torvelle::win32
