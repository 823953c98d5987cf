#pragma once

#include "framework/gui/Label.h"

#include <functional>

// A label with the framework's MouseDown and MouseUp events (x, y in the
// label): answering MouseDown with true claims the gesture, so that the
// release is delivered to MouseUp wherever the pointer then is.
class MouseLabel : public Label {
  Q_OBJECT
public:
  explicit MouseLabel(QWidget* parent = nullptr);

  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseUp;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool mGestureClaimed = false;
};
