// The connection-drawing exercise: the student draws red freehand lines over a picture to
// connect its items with their captions, and saves the picture with the lines.
#include "material.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/number_text.h"
#include "toolkit/picture_box.h"
#include "toolkit/program.h"
#include "toolkit/save_picture.h"
#include "toolkit/scroll_bar.h"

namespace {

using tk::Event;
using tk::Kind;
using tk::kNoIndex;

constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kOrange = 0x000080FF;

constexpr wchar_t kTaskText[] =
    L"    按住鼠标左键可以画线，请用线条将图中的设备连接起来。单击“重画”按钮可清除已画的线，"
    L"完成后可按“保存”按钮将连线结果保存起来。";

const tk::ControlRow kControls[] = {
    {L"Command1", kNoIndex, Kind::PushButton, nullptr, 5280, 8640, 1095, 375, 10, L"退出"},
    {L"Frame7", kNoIndex, Kind::Frame, nullptr, 360, 360, 11055, 8175, 0, material::kFrameCaption,
     {.foreColour = kRed}},
    {L"Picture11", kNoIndex, Kind::PictureBox, L"Frame7", 120, 720, 9375, 6615, 7, L"",
     {.foreColour = kRed, .picture = L"BACKGROUND", .persistentImage = true, .penWidth = 8}},
    {L"Command7", kNoIndex, Kind::GraphicalButton, L"Frame7", 8400, 7560, 1095, 375, 6, L"保存",
     {.backColour = kOrange}},
    {L"Command6", kNoIndex, Kind::PushButton, L"Frame7", 6960, 7560, 1095, 375, 5, L"重画"},
    {L"HScroll1", kNoIndex, Kind::HScrollBar, L"Frame7", 3240, 7560, 3015, 255, 4, L"",
     {.minimum = 1, .maximum = 18, .largeChange = 3, .value = 8}},
    {L"Label22", kNoIndex, Kind::Label, L"Frame7", 840, 240, 9615, 375, 9, kTaskText},
    {L"Label21", kNoIndex, Kind::Label, L"Frame7", 2400, 7560, 735, 255, 8, L"线条粗细"},
    {L"Label20", kNoIndex, Kind::Label, L"Frame7", 6480, 7560, 615, 255, 3, L"8"},
    {L"Label19", kNoIndex, Kind::Label, L"Frame7", 1200, 7560, 855, 255, 2, L"Label19"},
    {L"Label18", kNoIndex, Kind::Label, L"Frame7", 240, 7560, 855, 255, 1, L"Label18"},
};

// A left press on the canvas has been reported and the left release after it has not.
bool drawing = false;

tk::PictureBox& Canvas(tk::Form& form) { return form.Get<tk::PictureBox>(L"Picture11"); }

void OnCanvasMouseDown(tk::Form&, const tk::MouseArgs& e) {
    if (e.button == 1) drawing = true;
}

void OnCanvasMouseMove(tk::Form& form, const tk::MouseArgs& e) {
    if (drawing) Canvas(form).SetDot(e.x, e.y);
    form.Get<tk::Label>(L"Label18").SetText(L"X:" + tk::NumberText(e.x));
    form.Get<tk::Label>(L"Label19").SetText(L"Y:" + tk::NumberText(e.y));
}

void OnCanvasMouseUp(tk::Form&, const tk::MouseArgs& e) {
    if (e.button == 1) drawing = false;
}

void OnPenWidthChange(tk::Form& form) {
    Canvas(form).SetPenWidth(form.Get<tk::ScrollBar>(L"HScroll1").Value());
    form.Get<tk::Label>(L"Label20").SetText(tk::WholeNumberText(form.Get<tk::ScrollBar>(L"HScroll1").Value()));
}

void OnSaveClick(tk::Form& form) { tk::SavePicture(Canvas(form).Image(), material::kResultFileName); }

void OnRedrawClick(tk::Form& form) { Canvas(form).ClearDrawing(); }

void OnExitClick(tk::Form&) { tk::EndProgram(); }

const tk::Binding kBindings[] = {
    {L"Picture11", Event::MouseDown, OnCanvasMouseDown},
    {L"Picture11", Event::MouseMove, OnCanvasMouseMove},
    {L"Picture11", Event::MouseUp, OnCanvasMouseUp},
    {L"HScroll1", Event::Change, OnPenWidthChange},
    {L"Command7", Event::Click, OnSaveClick},
    {L"Command6", Event::Click, OnRedrawClick},
    {L"Command1", Event::Click, OnExitClick},
};

// The client area opens 225 twips from the left and 945 from the top of the screen.
const tk::FormDefinition kForm1{L"Form1", material::kWindowCaption, 225, 945, 11505, 9195, kControls, kBindings};

}  // namespace

const tk::FormDefinition& tk::MainForm() { return kForm1; }
