#pragma once
// Window descriptions measure in twips (1/1440 inch) and points; the screen
// measures in pixels at the monitor's DPI (15 twips a pixel at 96 DPI).
namespace forms {

int ScreenDpi();
int TwipsToPixels(int twips, int dpi);
// Font height for CreateFont: negative character height in pixels.
int PointsToFontHeight(int centipoints, int dpi);

}  // namespace forms
