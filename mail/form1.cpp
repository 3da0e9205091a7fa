// The mail-sending exercise: the student fills in a pictured new-message window and presses its
// send button, which takes a picture of the screen as the result.
#include "toolkit/clipboard.h"
#include "toolkit/form.h"
#include "toolkit/message_box.h"
#include "toolkit/program.h"
#include "toolkit/save_picture.h"
#include "toolkit/screen_picture.h"

namespace {

using tk::Event;
using tk::Kind;
using tk::kNoIndex;

constexpr std::uint32_t kRed = 0x000000FF;

// The recipient is short enough for the whole text to stay on one line of the label.
constexpr wchar_t kTaskText[] =
    L"    请给wang@example.com写一封Email，主题为“新年快乐”；邮件内容文字为“happy new year to you!”。"
    L"完成后请单击“发送”按钮。";

const tk::ControlRow kControls[] = {
    {L"Frame7", kNoIndex, Kind::Frame, nullptr, 360, 480, 12615, 735, 3, L"操作说明", {.foreColour = kRed}},
    {L"Label22", kNoIndex, Kind::Label, L"Frame7", 840, 240, 11415, 375, 4, kTaskText},
    {L"Text1", 0, Kind::TextBox, nullptr, 1920, 2880, 10095, 320, 2, L""},
    {L"Text1", 2, Kind::TextBox, nullptr, 1920, 3720, 10095, 320, 1, L""},
    {L"Text1", 1, Kind::TextBox, nullptr, 1920, 3300, 10095, 320, 0, L""},
    {L"Picture1", kNoIndex, Kind::PictureBox, nullptr, 480, 1200, 12375, 6495, 5, L"", {.picture = L"BACKGROUND"}},
    {L"Text2", kNoIndex, Kind::BorderlessTextBox, L"Picture1", 120, 3360, 11775, 2535, 6, L""},
    {L"Label1", kNoIndex, Kind::TransparentLabel, L"Picture1", 360, 840, 735, 735, 7, L""},
};

constexpr BYTE kPrintScreenKey = VK_SNAPSHOT;  // 44
constexpr BYTE kPrintScreenScanCode = 1;
constexpr DWORD kKeyDown = 0;
constexpr UINT kBitmapFormat = CF_BITMAP;  // 2
constexpr wchar_t kResultFileName[] = L"发送邮件.jpg";
constexpr UINT kOkOnly = 0;

// Reads the clipboard's picture and writes it as the result; the picture is released once written.
bool WriteClipboardPicture() {
    const auto screen = tk::ReadClipboardPicture(kBitmapFormat);
    return screen && tk::SavePicture(*screen, kResultFileName);
}

// The system answers the print-screen key with its picture of the screen on the clipboard; that
// picture, with what the student typed, is the result. Where the system does not answer, or the
// key would open its snipping tool instead, the screen as the student left it at the click is.
void OnSendClick(tk::Form&) {
    tk::ScreenPicture screen;  // the screen as the student left it, for where the system gives none
    screen.SendKey(kPrintScreenKey, kPrintScreenScanCode, kKeyDown, 0);
    tk::HandlePendingEvents();
    screen.PutOnClipboard();
    if (!WriteClipboardPicture()) return;  // the box said why; the work stays
    tk::ShowMessage(L"发送成功", kOkOnly, L"Ostrel Mail");
    tk::EndProgram();
}

const tk::Binding kBindings[] = {
    {L"Label1", Event::Click, OnSendClick},
};

// The client area opens 5130 twips from the left and 2820 from the top of the screen.
const tk::FormDefinition kForm1{L"Form1", L"写邮件", 5130, 2820, 13035, 7890, kControls, kBindings};

}  // namespace

const tk::FormDefinition& tk::MainForm() { return kForm1; }
