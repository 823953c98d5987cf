#include "body/gui/ChartCanvas.h"

#include "framework/Graphics.h"
#include "reports/ContextGraphics.h"
#include "reports/clsLineChart.h"

#include <QPainter>

ChartCanvas::ChartCanvas(QWidget* parent) : Canvas(parent) { setFocusPolicy(Qt::NoFocus); }

void ChartCanvas::Event_Paint(QPainter& painter) {
  if (mChart == nullptr) return;
  ContextGraphics surface(std::make_shared<Graphics>(painter));
  mChart->Draw(surface, nullptr, 0, 0, surface.Width(), surface.Height());
}
