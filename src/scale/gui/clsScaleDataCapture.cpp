#include "scale/gui/clsScaleDataCapture.h"

#include "scale/clsScaleData.h"

clsScaleDataCapture::clsScaleDataCapture(qint64 frame, QWidget* parent) : baseWindow(frame, parent) {
  ScaleSources::AddCapture(this);
}

clsScaleDataCapture::~clsScaleDataCapture() { ScaleSources::RemoveCapture(this); }

void clsScaleDataCapture::Event_Close() {
  baseWindow::Event_Close();
  // A closed window's reading is no longer offered.
  ScaleSources::RemoveCapture(this);
}

clsScaleDataCapture* clsScaleDataCapture::FindOpenForm() {
  for (Window* window : Windows::FrontToBack()) {
    if (auto* capture = qobject_cast<clsScaleDataCapture*>(window)) return capture;
  }
  return nullptr;
}
