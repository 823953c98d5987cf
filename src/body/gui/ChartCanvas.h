#pragma once

#include "framework/gui/Canvas.h"
#include "framework/gui/Control.h"

#include <QList>
#include <QStringList>
#include <functional>

class CheckBox;
class clsLineChart;

// A canvas that draws a line chart over its whole area on every paint; the
// chart lays itself out for the canvas's size, so a resize only repaints.
class ChartCanvas : public Canvas {
  Q_OBJECT
public:
  explicit ChartCanvas(QWidget* parent = nullptr);
  // The chart drawn; it must outlive the canvas or be replaced first.
  void SetChart(clsLineChart* chart) { mChart = chart; }

protected:
  void Event_Paint(QPainter& painter) override;

private:
  clsLineChart* mChart = nullptr;
};

// The series boxes of a chart window: box i switches series i on or off.
namespace SeriesBoxes {

// A hidden, disabled, unticked box "chkOption" with its index, in the
// window; a click calls clicked.
CheckBox* Add(QWidget* window, qint64 index, int left, int top, int width, Locks locks,
              const std::function<void()>& clicked);
// The first boxes take the names, enabled, ticked and shown; a name past
// the last box gets none, and the other boxes stay as they are.
void Offer(const QList<CheckBox*>& boxes, const QStringList& names);
// Which boxes are ticked, in index order.
QList<bool> Ticked(const QList<CheckBox*>& boxes);

}  // namespace SeriesBoxes
