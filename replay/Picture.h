#pragma once

#include <string>

class KOVViewer;

/// The SVG picture of the sheet that the viewer shows, with its previews, handles and highlights.
std::string DrawPicture(KOVViewer& viewer, double sheetWidth, double sheetHeight);
