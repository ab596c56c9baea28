/*
 * Computes the picture's rectangle in the panel by shrinking it to the width, then to the height
 * less the margin, and centring the result; pictures that fit keep their size.
 */
#include "component/picture/PictureFit.h"

#include <cmath>

namespace {

constexpr int kBottomMargin = 30;

int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// A 1600x1200 picture in an 800x600 panel first becomes 800x600; as 600 exceeds 570, it shrinks to
// 760x570 and lands at left 20, top 0.
QRect FitPicture(QSize picture, QSize panel)
{
    int w = picture.width();
    int h = picture.height();
    const int pw = panel.width();
    const int ph = panel.height();
    int width = w;
    int height = h;
    if (w > 0 && h > 0 && (w > pw || h > ph - kBottomMargin)) {
        if (w > pw - kBottomMargin) {
            const int newHeight = roundHalfEven(static_cast<double>(pw) / w * h);
            if (pw != 0 && newHeight != 0) {
                width = w = pw;
                height = h = newHeight;
            }
        }
        if (h > ph - kBottomMargin) {
            const int newWidth = roundHalfEven(static_cast<double>(ph - kBottomMargin) / h * w);
            if (newWidth != 0 && ph - kBottomMargin != 0) {
                width = newWidth;
                height = ph - kBottomMargin;
            }
        }
    }
    const int left = pw - width >= 1 ? roundHalfEven((pw - width) / 2.0) : 0;
    const int top = ph - height >= kBottomMargin + 1 ? roundHalfEven((ph - kBottomMargin - height) / 2.0) : 0;
    return QRect(left, top, width, height);
}
