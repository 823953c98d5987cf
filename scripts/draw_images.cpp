// Draws the program's own pictures into library/Images.
//
// Build and run from the repository's top folder:
//   g++ -std=c++20 -fPIC scripts/draw_images.cpp -o /tmp/draw_images $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/draw_images library/Images
//
// Each picture is drawn at double density (144 pixels per inch), so the
// program shows it sharp on dense displays and scales it down elsewhere.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

constexpr int kDensity = 2;  // pixels per point
constexpr double kInchesPerMeter = 0.0254;

void Save(const QString& folder, const QString& name, int points, const std::function<void(QPainter&)>& draw) {
  QImage image(points * kDensity, points * kDensity, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kDensity, kDensity);
    draw(painter);
  }
  const int dotsPerMeter = int(std::lround(72.0 * kDensity / kInchesPerMeter));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.save(folder + "/" + name + ".png", "PNG");
}

// The meal planner's header icon: a plate between a fork and a knife.
void MealPlanner(QPainter& p) {
  const QColor ink(52, 92, 125);
  const QColor rim(226, 236, 244);
  const QColor food(120, 178, 92);
  p.setPen(QPen(ink, 1.4));
  p.setBrush(rim);
  p.drawEllipse(QPointF(16, 16), 9.5, 9.5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(food);
  p.drawEllipse(QPointF(14.5, 15), 2.6, 2.2);
  p.setBrush(QColor(232, 140, 60));
  p.drawEllipse(QPointF(17.8, 17.4), 2.2, 1.9);

  QPen tool(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(tool);
  p.setBrush(Qt::NoBrush);
  // Fork: three tines joined above the handle.
  for (double x : {2.6, 4.0, 5.4}) p.drawLine(QPointF(x, 5), QPointF(x, 10));
  QPainterPath neck;
  neck.moveTo(2.6, 10);
  neck.quadTo(4.0, 12.5, 5.4, 10);
  p.drawPath(neck);
  p.drawLine(QPointF(4.0, 11.6), QPointF(4.0, 27));
  // Knife: a blade rounded on its back, then the handle.
  QPainterPath blade;
  blade.moveTo(28, 27);
  blade.lineTo(28, 5);
  blade.quadTo(30.6, 8, 30, 16);
  blade.lineTo(28, 16.5);
  p.setBrush(ink);
  p.drawPath(blade);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("library/Images");
  Save(folder, "frmMealsIcon", 32, MealPlanner);
  return 0;
}
