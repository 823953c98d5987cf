#pragma once

#include "framework/Picture.h"
#include "framework/gui/Control.h"

#include <QPushButton>

// A push button that shows a picture and a caption. With the centred
// alignment (2) and the caption placed below (placement 1) the icon stands
// centred IconDeltaY below the top edge and the caption centred under it;
// with the left alignment (0) the icon stands IconDeltaX from the left edge,
// the caption CaptionDeltaX right of the icon, both centred vertically.
// Its Open event runs when its window opens; its Action event is Qt's
// clicked signal.
class PictureButton : public QPushButton, public iControlOpen {
  Q_OBJECT
public:
  explicit PictureButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }
  PictureRef Icon() const { return mIcon; }
  void SetIcon(const PictureRef& icon);

  qint64 CaptionAlign = 2;
  qint64 CaptionPlacement = 1;
  qint64 CaptionDeltaX = 0;
  qint64 IconAlign = 2;
  qint64 IconDeltaX = 0;
  qint64 IconDeltaY = 0;
  qint64 MacButtonType = 1;
  qint64 ButtonType = 0;

  void Event_Open() override { emit Open(); }
  QSize sizeHint() const override;

signals:
  void Open();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  PictureRef mIcon;
};
