#pragma once

#include <memory>

#include "canvas_image.h"
#include "control.h"

namespace tk {

// A box with a sunken 2-pixel border that shows its picture at the picture's own pixel size from
// the top-left corner inside the border, its back colour where the picture does not reach, and
// its child controls over both. With a persistent image it also takes dots, keeps them in its
// image and repaints from it. It captures the pointer from a button press until the last button
// held is let go, and reports presses, moves and releases in twips.
class PictureBox : public Control {
public:
    using Control::Control;
    ~PictureBox() override;
    void Create(HWND parent, const RECT& place) override;

    void SetDot(float x, float y);
    void SetPenWidth(std::int16_t width);
    void ClearDrawing();
    Picture Image() const;

    // The pixels a dot covered on the screen the last time one was set.
    const PixelRect& LastDotArea() const { return lastDot_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void MakeImage();
    CanvasImage& DrawingSurface();
    void Show(const PixelRect& area);
    void ReportMouse(Event event, std::int16_t button, WPARAM keys, LPARAM position);

    HBITMAP bitmap_ = nullptr;
    HDC memory_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    std::unique_ptr<CanvasImage> image_;
    int penWidth_ = 1;
    PixelRect lastDot_;
};

}  // namespace tk
