// Measures what a pointer move costs the drawing window, early in a drawing and after a very
// long one, and what a save costs beside a plain write of as many bytes. It runs the window's
// own handlers: the moves go to the canvas as the system would send them.
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <vector>

#include "toolkit/bmp_file.h"
#include "toolkit/form.h"
#include "toolkit/picture_box.h"
#include "toolkit/program.h"
#include "toolkit/save_picture.h"

namespace {

double Seconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

// A point on a long stroke that sweeps the canvas back and forth.
POINT StrokePoint(long step) {
    const long x = step % 1200, y = (step / 7) % 860;
    return POINT{x < 600 ? x : 1199 - x, y < 430 ? y : 859 - y};
}

struct MoveCost {
    double microseconds;
    double pixelsRepainted;
};

MoveCost Moves(HWND canvas, const tk::PictureBox& box, long first, long count) {
    double area = 0;
    const double start = Seconds();
    for (long step = first; step < first + count; ++step) {
        const POINT at = StrokePoint(step);
        SendMessageW(canvas, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        area += box.LastDotArea().Area();
    }
    return MoveCost{(Seconds() - start) * 1e6 / count, area / count};
}

double PlainWrite(const wchar_t* name, const std::vector<std::uint8_t>& bytes) {
    const double start = Seconds();
    HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    FlushFileBuffers(file);
    CloseHandle(file);
    return Seconds() - start;
}

}  // namespace

int main() {
    CoInitialize(nullptr);
    tk::Form form(tk::MainForm());
    form.Create();
    form.Show();
    auto& box = form.Get<tk::PictureBox>(L"Picture11");
    HWND canvas = box.Handle();
    SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));

    constexpr long kSample = 2000;
    constexpr long kLongDrawing = 100000;
    const MoveCost early = Moves(canvas, box, 0, kSample);
    Moves(canvas, box, kSample, kLongDrawing);
    const MoveCost late = Moves(canvas, box, kSample + kLongDrawing, kSample);
    std::printf("pointer move, first %ld moves:        %8.1f us, %6.1f pixels repainted per move\n", kSample,
                early.microseconds, early.pixelsRepainted);
    std::printf("pointer move, after %ld moves:    %8.1f us, %6.1f pixels repainted per move\n", kLongDrawing,
                late.microseconds, late.pixelsRepainted);

    constexpr int kRounds = 20;
    const tk::Picture image = box.Image();
    const auto bytes = tk::EncodeBmp(image);
    double save = 0, plain = 0, encode = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double start = Seconds();
        tk::SavePicture(box.Image(), L"bench-save.bmp");
        save += Seconds() - start;
        plain += PlainWrite(L"bench-plain.bmp", bytes);
        const double encodeStart = Seconds();
        const auto encoded = tk::EncodeBmp(box.Image());
        encode += Seconds() - encodeStart;
    }
    DeleteFileW(L"bench-save.bmp");
    DeleteFileW(L"bench-plain.bmp");
    std::printf("save of the %dx%d canvas (%zu bytes): %8.2f ms; plain write of as many bytes: %8.2f ms; ratio %.2f\n",
                image.width, image.height, bytes.size(), save * 1e3 / kRounds, plain * 1e3 / kRounds, save / plain);
    std::printf("  of the save, taking the canvas image and encoding it: %8.2f ms\n", encode * 1e3 / kRounds);
    return 0;
}
