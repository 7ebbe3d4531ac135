// The window's measures are designed in twips (1/1440 inch). Qt works in
// device-independent pixels, 96 to the inch, and scales them for high-dpi
// screens itself, so 15 twips make one pixel on every screen.
#pragma once

#include <QFont>
#include <QRect>

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel.
constexpr int Twips(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// A rectangle given in twips: left, top, width, height.
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// Font sizes of the design: frame captions and a few text boxes, and the
// other controls.
constexpr double kLargePoints = 9.75;
constexpr double kControlPoints = 8.25;

// The system's user-interface font at the given point size: the design's own
// fonts are not installed everywhere.
QFont UiFont(double points, bool bold = false);
