#include "framework/gui/ScrollBar.h"

#include <algorithm>
#include <limits>

namespace {

int Clamped(qint64 value) {
  return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setTracking(true);
}

void ScrollBar::SetValue(qint64 value) { setValue(Clamped(value)); }

void ScrollBar::SetMinimum(qint64 value) { setMinimum(Clamped(value)); }

void ScrollBar::SetMaximum(qint64 value) { setMaximum(Clamped(value)); }

void ScrollBar::SetLineStep(qint64 value) { setSingleStep(Clamped(value)); }

void ScrollBar::SetPageStep(qint64 value) { setPageStep(Clamped(value)); }
