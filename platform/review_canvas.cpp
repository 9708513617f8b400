// Review canvas of the screen pictures: while switched on, every drawing call but texts also
// paints into a clipped 1024 x 768 RGB canvas (colour indexes are packed RGB; a negative colour
// paints nothing), which Write_Window_Image saves as a binary PPM for a reviewer to look at.
// Off, as in a fresh process, the canvas is not even allocated: the program never reads it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/platform_internal.h"
#include "platform/recording.h"

namespace {

const int Canvas_Width = 1024, Canvas_Height = 768;
typedef unsigned char Canvas_Row[Canvas_Width][3];
Canvas_Row *canvas = nullptr; // Canvas_Height rows while switched on
std::mutex canvas_lock;       // the busy animation draws from a thread of its own

void White(void) {
    memset(canvas, 255, sizeof(Canvas_Row) * Canvas_Height);
}

void Put(int x, int y, int colour) {
    if (colour < 0 || x < 0 || y < 0 || x >= Canvas_Width || y >= Canvas_Height)
        return;
    canvas[y][x][0] = colour & 255;
    canvas[y][x][1] = (colour >> 8) & 255;
    canvas[y][x][2] = (colour >> 16) & 255;
}

// Square brush of the width centred on the point.
void Brush(int x, int y, int width, int colour) {
    const int half = width > 1 ? std::min(width, 64) / 2 : 0; // wider is not a line to review
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            Put(x + dx, y + dy, colour);
}

void Line(int x1, int y1, int x2, int y2, int width, int colour) {
    // Far-off ends are clamped: a line is never walked beyond a few window sizes.
    const long limit = 4L * Canvas_Width;
    auto clamp = [&](long v) { return (int)(v < -limit ? -limit : v > limit ? limit : v); };
    int x = clamp(x1), y = clamp(y1);
    const int xe = clamp(x2), ye = clamp(y2);
    const int dx = std::abs(xe - x), dy = -std::abs(ye - y);
    const int sx = x < xe ? 1 : -1, sy = y < ye ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Brush(x, y, width, colour);
        if (x == xe && y == ye)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

} // namespace

void Keep_Review_Canvas(int on) {
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (on && !canvas) {
        canvas = new Canvas_Row[Canvas_Height];
        White();
    } else if (!on) {
        delete[] canvas;
        canvas = nullptr;
    }
}

void _Reset_Canvas(void) {
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (canvas)
        White();
}

void _Canvas_Rect(int x1, int y1, int x2, int y2, int colour) {
    if (colour < 0)
        return;
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (!canvas)
        return;
    const int xa = std::max(std::min(x1, x2), 0), xb = std::min(std::max(x1, x2), Canvas_Width - 1);
    const int ya = std::max(std::min(y1, y2), 0),
              yb = std::min(std::max(y1, y2), Canvas_Height - 1);
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x)
            Put(x, y, colour);
}

void _Canvas_Polygon(int n, const int *xs, const int *ys, int colour) {
    if (colour < 0 || n < 3 || !xs || !ys)
        return;
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (!canvas)
        return;
    // Even-odd scanlines through the pixel centres, within the canvas.
    int top = ys[0], bottom = ys[0];
    for (int i = 1; i < n; ++i) {
        top = std::min(top, ys[i]);
        bottom = std::max(bottom, ys[i]);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, Canvas_Height - 1);
    std::vector<double> cuts;
    for (int y = top; y <= bottom; ++y) {
        cuts.clear();
        const double yc = y + 0.5;
        for (int i = 0, j = n - 1; i < n; j = i++) {
            if ((ys[i] <= yc) != (ys[j] <= yc))
                cuts.push_back(xs[j] + (yc - ys[j]) * (xs[i] - xs[j]) / (double)(ys[i] - ys[j]));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
            const int xa = std::max((int)std::ceil(cuts[k] - 0.5), 0);
            const int xb = std::min((int)std::floor(cuts[k + 1] - 0.5), Canvas_Width - 1);
            for (int x = xa; x <= xb; ++x)
                Put(x, y, colour);
        }
    }
}

void _Canvas_Line(int x1, int y1, int x2, int y2, int width, int colour) {
    if (colour < 0)
        return;
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (!canvas)
        return;
    Line(x1, y1, x2, y2, width, colour);
}

void _Canvas_Circle(int x, int y, int r, int colour) {
    if (colour < 0 || r < 0 || r > 4 * Canvas_Width)
        return;
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (!canvas)
        return;
    for (int i = 0; i < 64; ++i) {
        const double a = 2 * M_PI * i / 64, b = 2 * M_PI * (i + 1) / 64;
        Line((int)lround(x + r * cos(a)), (int)lround(y + r * sin(a)), (int)lround(x + r * cos(b)),
             (int)lround(y + r * sin(b)), 1, colour);
    }
}

void _Canvas_Mask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytes_per_row,
                  int colour) {
    if (colour < 0 || !bits || bytes_per_row < 1)
        return;
    std::lock_guard<std::mutex> hold(canvas_lock);
    if (!canvas)
        return;
    for (int r = 0; r <= y2 - y1 && r < Canvas_Height; ++r)
        for (int c = 0; c <= x2 - x1 && c < 8 * bytes_per_row; ++c)
            if (bits[r * bytes_per_row + c / 8] & (0x80 >> (c % 8)))
                Put(x1 + c, y1 + r, colour);
}

int Write_Window_Image(const char *path) {
    std::lock_guard<std::mutex> hold(canvas_lock);
    FILE *f = path && canvas ? fopen(path, "wb") : nullptr;
    if (!f)
        return 1;
    fprintf(f, "P6\n%d %d\n255\n", Canvas_Width, Canvas_Height);
    const size_t size = sizeof(Canvas_Row) * Canvas_Height;
    const int failed = fwrite(canvas, 1, size, f) != size;
    return (fclose(f) != 0 || failed) ? 1 : 0;
}
