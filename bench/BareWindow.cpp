// The peer of the start benchmark (bench_Start.cpp): a program of its own
// that shows a top-level window with a label and reports its first paint
// as the program's start does. It links Qt Widgets alone.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  const FirstPaint::Clock::time_point entered = FirstPaint::Clock::now();
  QApplication application(argc, argv);
  QWidget window;
  window.resize(640, 480);
  QLabel label(QStringLiteral("Clients"), &window);
  label.move(20, 20);
  FirstPaint::Watch watch(
      entered, [&](QWidget* widget) { return widget == &window; }, [](QWidget*) { return false; },
      [](QWidget* widget) { widget->close(); });
  QObject::connect(&application, &QApplication::lastWindowClosed, &application, &QApplication::quit);
  window.show();
  application.exec();
  return watch.mShown ? EXIT_SUCCESS : EXIT_FAILURE;
}
