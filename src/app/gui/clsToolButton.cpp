#include "app/gui/clsToolButton.h"

#include "app/gui/clsToolbar.h"
#include "core/PictureExt.h"
#include "core/VersionControl.h"
#include "framework/Timer.h"
#include "framework/Unhandled.h"

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

clsToolButton::clsToolButton(QWidget* parent) : Canvas(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
}

clsToolButton::~clsToolButton() { Event_Close(); }

// ---- state pictures ----

void clsToolButton::RefreshIcon(bool pressed) {
  if (!isEnabled()) {
    IconCurrent = IconDisabled;
  } else if (pressed) {
    IconCurrent = IconMouseDown;
  } else {
    IconCurrent = IconNormal;
  }
  Invalidate(true);
}

void clsToolButton::SetIcon(const PictureRef& picture) {
  if (!picture) {
    IconCurrent = IconNormal = IconDisabled = IconMouseDown = nullptr;
    return;
  }
  IconNormal = picture;
  if (picture->HasAlphaChannel()) {
    SetIcon_New(picture);
  } else {
    SetIcon_Old(picture);
  }
  SetIcon_BuildSets();
  IconCurrent = IconNormal;
  RefreshIcon(false);
}

QImage clsToolButton::Brightness(const QImage& source, float value) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const double v = std::clamp(double(value), -1.0, 1.0);
  auto channel = [v](int c) {
    const double result = v >= 0 ? c + (255 - c) * v : c * (1 + v);
    return std::clamp(int(result + 0.5), 0, 255);
  };
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), qAlpha(p));
    }
  }
  return image;
}

QImage clsToolButton::ScaleSaturationValue(const QImage& source, double saturation, double value) {
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  // Column by column, top to bottom within a column.
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      const QColor colour = image.pixelColor(x, y);
      if (colour.red() == 255 && colour.green() == 255 && colour.blue() == 255) continue;
      float h = 0, s = 0, v = 0;
      colour.getHsvF(&h, &s, &v);
      image.setPixelColor(x, y, QColor::fromHsvF(h, float(s * saturation), float(v * value)));
    }
  }
  return image;
}

void clsToolButton::SetIcon_Old(const PictureRef& picture) {
  IconNormal = picture;
  const QImage source = picture->Image();
  PictureRef mask = picture->Mask();
  auto derive = [&](double saturation, double value) {
    auto result = std::make_shared<Picture>(ScaleSaturationValue(source, saturation, value));
    // A new picture's resolution, not the source's.
    result->SetHorizontalResolution(72);
    result->SetVerticalResolution(72);
    if (mask) result->ApplyMask(*mask);
    return result;
  };
  IconDisabled = derive(0.25, 1.0);
  IconMouseDown = derive(1.0, 0.75);
}

void clsToolButton::SetIcon_New(const PictureRef& picture) {
  if (VersionControl::ProductTier() == 2) {
    SetIcon_New_4800(picture);
  } else {
    SetIcon_New_Pro(picture);
  }
}

void clsToolButton::SetIcon_New_Pro(const PictureRef& picture) { SetIcon_NewWith(picture); }

void clsToolButton::SetIcon_New_4800(const PictureRef& picture) { SetIcon_NewWith(picture); }

QImage clsToolButton::DisabledLook(const QImage& source) {
  QStyleOption option;
  option.palette = QApplication::palette();
  const QPixmap look = QApplication::style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(source), &option);
  return look.toImage().convertToFormat(QImage::Format_ARGB32);
}

void clsToolButton::SetIcon_NewWith(const PictureRef& picture) {
  IconNormal = picture;
  auto derive = [&](const QImage& image) {
    auto result = std::make_shared<Picture>(image);
    result->SetHorizontalResolution(picture->HorizontalResolution());
    result->SetVerticalResolution(picture->VerticalResolution());
    return result;
  };
  // A lighter picture differed from the enabled one by a few levels only;
  // the platform's disabled look is grey at a glance.
  IconDisabled = derive(DisabledLook(picture->Image()));
  IconMouseDown = derive(Brightness(picture->Image(), -0.2f));
}

void clsToolButton::SetIcon_BuildSets() {
  for (PictureRef* icon : {&IconNormal, &IconDisabled, &IconMouseDown}) {
    if (*icon) *icon = PictureExt::BuildImageSet(*icon);
  }
}

// ---- painting and clicks ----

void clsToolButton::Event_Paint(QPainter& painter) {
  if (!IconCurrent) IconCurrent = IconNormal;
  if (IconCurrent) IconCurrent->Draw(painter, 0, 0);
}

void clsToolButton::Event_Open() {
  HandleClick_Open();
  RefreshIcon(false);
}

bool clsToolButton::Event_MouseDown(qint64, qint64) {
  RefreshIcon(true);
  return true;
}

void clsToolButton::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Unhandled::Guard([&] { Event_MouseUp(at.x(), at.y()); });
}

void clsToolButton::Event_MouseUp(qint64 x, qint64 y) {
  RefreshIcon(false);
  // A release on the right or bottom edge still counts as inside.
  if (x >= 0 && y >= 0 && x <= width() && y <= height() && isEnabled()) HandleClick_Start();
}

void clsToolButton::Event_Close() { HandleClick_Close(); }

void clsToolButton::HandleClick_Open() {
  ClickHandler = std::make_unique<Timer>();
  ClickHandler->SetMode(Timer::ModeOff);
  ClickHandler->SetPeriod(1);
  connect(ClickHandler.get(), &Timer::Action, this, [this](Timer* timer) { HandleClick_Finish(timer); });
}

void clsToolButton::HandleClick_Start() {
  if (!ClickHandler) return;
  ClickHandler->SetMode(Timer::ModeSingle);
  ClickHandler->Reset();
}

void clsToolButton::HandleClick_Finish(Timer*) {
  // A failure of the command goes to the program's handler of failures.
  if (Owner) Unhandled::Guard([this] { Owner->HandleButtonClick(this); });
}

void clsToolButton::HandleClick_Close() {
  if (!ClickHandler) return;
  ClickHandler->disconnect(this);
  ClickHandler.reset();
}
