#pragma once

#include "framework/Picture.h"
#include "framework/gui/Canvas.h"

#include <QPointer>
#include <memory>

class clsToolbar;
class Timer;

// One icon button of the floating toolbar. It is given one picture and
// derives from it a greyed picture for the disabled state (the platform's
// disabled look for a picture with an alpha channel, a less saturated one
// for a picture without) and a darker one for the pressed state; it draws
// the picture of its state at its top left and nothing else. A completed
// click runs from a 1 ms timer after the mouse event has returned, and
// reaches the owning toolbar's HandleButtonClick, which dispatches by the
// button's name.
class clsToolButton : public Canvas {
  Q_OBJECT
public:
  explicit clsToolButton(QWidget* parent = nullptr);
  ~clsToolButton() override;

  // The toolbar that receives the clicks; the button does not keep it alive.
  QPointer<clsToolbar> Owner;

  // Picks the picture of the state: disabled, pressed or normal, and has
  // the button painted. Call it after changing Enabled.
  void RefreshIcon(bool pressed);
  // Builds the three state pictures from the picture; nullptr clears them
  // all without a repaint.
  void SetIcon(const PictureRef& picture);

  PictureRef IconNormalKX() const { return IconNormal; }
  PictureRef IconDisabledKX() const { return IconDisabled; }
  PictureRef IconMouseDownKX() const { return IconMouseDown; }
  PictureRef IconCurrentKX() const { return IconCurrent; }

  void Event_Open() override;

  // The two derivations, on plain images. Brightness: 0 leaves the image
  // alone, positive values lighten towards white, negative ones darken
  // towards black, alpha kept. The colour form scales saturation and value
  // of every pixel that is not pure white.
  static QImage Brightness(const QImage& source, float value);
  static QImage ScaleSaturationValue(const QImage& source, double saturation, double value);
  // The platform style's picture of a disabled icon, alpha kept.
  static QImage DisabledLook(const QImage& source);

protected:
  void Event_Paint(QPainter& painter) override;
  bool Event_MouseDown(qint64 x, qint64 y) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void Event_MouseUp(qint64 x, qint64 y);
  void Event_Close();

private:
  void SetIcon_Old(const PictureRef& picture);
  void SetIcon_New(const PictureRef& picture);
  void SetIcon_New_Pro(const PictureRef& picture);
  void SetIcon_New_4800(const PictureRef& picture);
  void SetIcon_NewWith(const PictureRef& picture);
  void SetIcon_BuildSets();
  void HandleClick_Start();
  void HandleClick_Finish(Timer* timer);
  void HandleClick_Open();
  void HandleClick_Close();

  PictureRef IconNormal;
  PictureRef IconDisabled;
  PictureRef IconMouseDown;
  PictureRef IconCurrent;
  std::unique_ptr<Timer> ClickHandler;
};
