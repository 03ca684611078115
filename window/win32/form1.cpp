#include "form1.h"

#include "forcetable.h"
#include "form1_definition.h"
#include "widetext.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <utility>

using namespace form1;

namespace {

constexpr wchar_t windowClass[] = L"Merivald.Form1";
constexpr int iconGroup = 1;

// Force button, banner holder and row of the force table carry the same number.
constexpr std::array forceButtons{Option0, Option1, Option2, Option3,  Option4,  Option5, Option6,
                                  Option7, Option8, Option9, Option10, Option11, Option12};
constexpr std::array bannerHolders{imgSt0, imgSt1, imgSt2, imgSt3,  imgSt4,  imgSt5, imgSt6,
                                   imgSt7, imgSt8, imgSt9, imgSt10, imgSt11, imgSt12};
static_assert(forceButtons.size() == forceTable.size() &&
              bannerHolders.size() == forceTable.size());

// The force buttons' identifiers form one range, which CheckRadioButton takes.
constexpr auto forceButtonRange = std::ranges::minmax(forceButtons);
static_assert(forceButtonRange.max - forceButtonRange.min + 1 == int(forceButtons.size()));

// A text of the force table as the zero-terminated wide string the controls take.
template <std::size_t Force, const std::u8string_view ForceRow::*Column>
constexpr auto wideCell =
    widetext::convert<widetext::length(forceTable[Force].*Column)>(forceTable[Force].*Column);

constexpr const ControlSpec &spec(int id)
{
    return *std::ranges::find(controls, id, &ControlSpec::id);
}

// A thin, fixed border with the window menu and the close box; no minimise or maximise box.
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

DWORD controlStyle(const ControlSpec &control, bool firstOfGroup)
{
    constexpr DWORD child = WS_CHILD | WS_VISIBLE;
    switch (control.kind) {
    case ControlKind::Frame:
        // Below the controls it holds, and drawn only where they leave it free.
        return child | WS_GROUP | WS_CLIPSIBLINGS | BS_GROUPBOX;
    case ControlKind::Label:
        return child | WS_GROUP | SS_NOPREFIX | (control.centred ? SS_CENTER : SS_LEFT);
    case ControlKind::OptionButton:
        // One group a container: the dialog manager's arrow keys move within it, and Tab
        // enters it at its selected button, which the button itself marks as the tab stop.
        // BS_NOTIFY announces the focus, so that a group without a selection gets one.
        return child | BS_AUTORADIOBUTTON | BS_NOTIFY | (firstOfGroup ? WS_GROUP | WS_TABSTOP : 0);
    case ControlKind::CommandButton:
        return child | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON;
    case ControlKind::ImageBox:
        return child | WS_GROUP | SS_BITMAP;
    }
    return child;
}

const wchar_t *controlClass(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::ImageBox ? L"STATIC" : L"BUTTON";
}

} // namespace

int Form1::run(HINSTANCE instance, int showCommand)
{
    WNDCLASSEXW windowClassSpec{};
    windowClassSpec.cbSize = sizeof windowClassSpec;
    windowClassSpec.lpfnWndProc = windowProcedure;
    windowClassSpec.hInstance = instance;
    windowClassSpec.hIcon =
        HICON(LoadImageW(instance, MAKEINTRESOURCEW(iconGroup), IMAGE_ICON,
                         GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
    windowClassSpec.hIconSm =
        HICON(LoadImageW(instance, MAKEINTRESOURCEW(iconGroup), IMAGE_ICON,
                         GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClassSpec.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClassSpec.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    windowClassSpec.lpszClassName = windowClass;
    if (!RegisterClassExW(&windowClassSpec))
        return 1;

    Form1 form(instance);
    RECT outer{0, 0, form.resolution.x(windowSpec.clientWidth),
               form.resolution.y(windowSpec.clientHeight)};
    AdjustWindowRectEx(&outer, windowStyle, FALSE, 0);
    if (!CreateWindowExW(0, windowClass, windowSpec.caption, windowStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                         nullptr, instance, &form))
        return 1;
    ShowWindow(form.window, showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!form.window || !IsDialogMessageW(form.window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return int(message.wParam);
}

LRESULT CALLBACK Form1::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *form =
            static_cast<Form1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        form->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(form));
    }
    auto *form = reinterpret_cast<Form1 *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->handle(message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Form1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate();
        return 0;
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        return onControlColour(HDC(wParam), HWND(lParam));
    case WM_ACTIVATE:
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        window = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void Form1::onCreate()
{
    buildControls();
    Form1_Load();
    place();
    // The window menu offers what the window can do: move and close.
    const HMENU menu = GetSystemMenu(window, FALSE);
    for (const UINT command : {SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_RESTORE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
}

Form1::Resolution Form1::Resolution::ofScreen()
{
    const HDC screen = GetDC(nullptr);
    const Resolution resolution{GetDeviceCaps(screen, LOGPIXELSX),
                                GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    return resolution;
}

// The controls in the stored order, each in the window's client area at its container's
// place plus its own; then the focus order is the tab order. An image box shows its picture
// at the picture's own size whatever the resolution, so only its place is converted.
void Form1::buildControls()
{
    const HFONT defaultFont = HFONT(GetStockObject(DEFAULT_GUI_FONT));
    for (const ControlSpec &control : controls) {
        int left = control.place.left, top = control.place.top;
        if (control.container) {
            left += spec(control.container).place.left;
            top += spec(control.container).place.top;
        }
        const bool firstOfGroup = control.kind == ControlKind::OptionButton &&
                                  *std::ranges::find_if(tabOrder, [&](int id) {
                                      return spec(id).kind == ControlKind::OptionButton &&
                                             spec(id).container == control.container;
                                  }) == control.id;
        const bool picture = control.kind == ControlKind::ImageBox;
        const HWND child = CreateWindowExW(
            0, controlClass(control.kind), control.caption ? control.caption : L"",
            controlStyle(control, firstOfGroup), resolution.x(left), resolution.y(top),
            picture ? control.place.width : resolution.x(control.place.width),
            picture ? control.place.height : resolution.y(control.place.height), window,
            HMENU(INT_PTR(control.id)), instance, nullptr);
        SendMessageW(child, WM_SETFONT, WPARAM(control.font ? font(*control.font) : defaultFont),
                     FALSE);
        if (control.picture) {
            pictures.emplace_back(
                LoadImageW(instance, control.picture, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            SendMessageW(child, STM_SETIMAGE, IMAGE_BITMAP, LPARAM(pictures.back().get()));
        }
    }
    // The dialog manager walks the controls in their stacking order: the ones that take the
    // focus go on top, in tab order; every frame goes to the bottom, below what it holds.
    HWND above = HWND_TOP;
    for (const int id : tabOrder) {
        const HWND control = GetDlgItem(window, id);
        SetWindowPos(control, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = control;
    }
    for (const ControlSpec &control : controls) {
        if (control.kind == ControlKind::Frame)
            SetWindowPos(GetDlgItem(window, control.id), HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HFONT Form1::font(const FontSpec &wanted)
{
    const auto same = [&](const auto &entry) {
        return std::wcscmp(entry.first.face, wanted.face) == 0 &&
               entry.first.hundredthsOfPoint == wanted.hundredthsOfPoint &&
               entry.first.bold == wanted.bold;
    };
    if (const auto found = std::ranges::find_if(fonts, same); found != fonts.end())
        return HFONT(found->second.get());
    const int height = -MulDiv(wanted.hundredthsOfPoint, resolution.dpiY, 7200);
    const BYTE family = wanted.family == FontFamily::Serif ? FF_ROMAN : FF_SWISS;
    fonts.emplace_back(wanted, GdiObject(CreateFontW(
                                   height, 0, 0, 0, wanted.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                   FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | family, wanted.face)));
    return HFONT(fonts.back().second.get());
}

// Centred on the work area; where the window does not fit, at its top left, so that the title
// bar and the close box stay within reach.
void Form1::place()
{
    RECT workArea, outer;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const int left = workArea.left + std::max(0L, (workArea.right - workArea.left - width) / 2);
    const int top = workArea.top + std::max(0L, (workArea.bottom - workArea.top - height) / 2);
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1::onCommand(int id, UINT notification)
{
    if (id == Command1 && notification == BN_CLICKED)
        return Command1_Click();
    const auto button = std::ranges::find(forceButtons, id);
    if (button == forceButtons.end())
        return;
    // A force button becomes the selected one of its group when it is clicked or chosen with
    // the arrow keys, and when it receives the focus while none of its group is selected.
    const auto groupHasSelection = [&] {
        return std::ranges::any_of(forceButtons, [&](int other) {
            return IsDlgButtonChecked(window, other) == BST_CHECKED;
        });
    };
    if (notification == BN_CLICKED || (notification == BN_SETFOCUS && !groupHasSelection())) {
        CheckRadioButton(window, forceButtonRange.min, forceButtonRange.max, id);
        static constexpr auto forceHandlers =
            []<std::size_t... Force>(std::index_sequence<Force...>)
        {
            return std::array{&Form1::Option_Click<Force>...};
        }
        (std::make_index_sequence<forceButtons.size()>());
        (this->*forceHandlers[button - forceButtons.begin()])();
    }
}

LRESULT Form1::onControlColour(HDC dc, HWND control)
{
    const std::optional<std::uint32_t> &colour = spec(GetDlgCtrlID(control)).textColour;
    if (!colour)
        return DefWindowProcW(window, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(control));
    SetTextColor(dc, *colour);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
}

// The dialog manager's habit: the focus goes back where it was when the window is activated
// again, and at first to the first control in tab order that takes it.
void Form1::onActivate(bool active)
{
    if (!active) {
        focusWhenInactive = GetFocus();
        return;
    }
    SetFocus(focusWhenInactive && IsChild(window, focusWhenInactive)
                 ? focusWhenInactive
                 : GetNextDlgTabItem(window, nullptr, FALSE));
}

void Form1::Form1_Load()
{
    for (const int holder : bannerHolders)
        ShowWindow(GetDlgItem(window, holder), SW_HIDE);
}

template <std::size_t Force>
void Form1::Option_Click()
{
    const LRESULT banner =
        SendDlgItemMessageW(window, bannerHolders[Force], STM_GETIMAGE, IMAGE_BITMAP, 0);
    SendDlgItemMessageW(window, imgBeaufort, STM_SETIMAGE, IMAGE_BITMAP, banner);
    SetDlgItemTextW(window, Label3, wideCell<Force, &ForceRow::description>.data());
    SetDlgItemTextW(window, Label4, wideCell<Force, &ForceRow::waveHeight>.data());
    SetDlgItemTextW(window, Label5, wideCell<Force, &ForceRow::seaState>.data());
    SetDlgItemTextW(window, Label6, wideCell<Force, &ForceRow::metresPerSecond>.data());
    SetDlgItemTextW(window, Label7, wideCell<Force, &ForceRow::knots>.data());
}

void Form1::Command1_Click()
{
    DestroyWindow(window);
}
