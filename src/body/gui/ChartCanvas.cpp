#include "body/gui/ChartCanvas.h"

#include "framework/Graphics.h"
#include "framework/gui/CheckBox.h"
#include "reports/ContextGraphics.h"
#include "reports/clsLineChart.h"

#include <QPainter>

ChartCanvas::ChartCanvas(QWidget* parent) : Canvas(parent) { setFocusPolicy(Qt::NoFocus); }

void ChartCanvas::Event_Paint(QPainter& painter) {
  if (mChart == nullptr) return;
  ContextGraphics surface(std::make_shared<Graphics>(painter));
  mChart->Draw(surface, nullptr, 0, 0, surface.Width(), surface.Height());
}

namespace SeriesBoxes {

CheckBox* Add(QWidget* window, qint64 index, int left, int top, int width, Locks locks,
              const std::function<void()>& clicked) {
  auto* box = NewControl<CheckBox>(window, QStringLiteral("chkOption"), left, top, width, 20, locks);
  box->setProperty("index", index);
  box->setVisible(false);
  box->setEnabled(false);
  QObject::connect(box, &QCheckBox::clicked, window, [clicked] { clicked(); });
  return box;
}

void Offer(const QList<CheckBox*>& boxes, const QStringList& names) {
  for (qsizetype i = 0; i < std::min(boxes.size(), names.size()); ++i) {
    boxes[i]->SetCaption(names[i]);
    boxes[i]->setEnabled(true);
    boxes[i]->SetValue(true);
    boxes[i]->setVisible(true);
  }
}

QList<bool> Ticked(const QList<CheckBox*>& boxes) {
  QList<bool> ticked;
  for (const CheckBox* box : boxes) ticked.append(box->Value());
  return ticked;
}

}  // namespace SeriesBoxes
