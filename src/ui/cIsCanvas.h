#pragma once

#include "framework/Picture.h"
#include "framework/gui/Canvas.h"

// A canvas that shows one picture of the application's picture server,
// chosen by name, at its top left corner. Unless its Open handler names the
// picture (SetupImage or SetImage), the control's own name does: the whole
// name, or the text after its "_" when it holds exactly one. The picture is
// fetched when the control opens, masked and multi-resolution.
class cIsCanvas : public Canvas {
  Q_OBJECT
public:
  explicit cIsCanvas(QWidget* parent = nullptr);
  ~cIsCanvas() override;

  // Fetches the named picture; True when it was found and is now shown (at
  // the next paint). Otherwise the picture shown stays.
  bool SetImage(const QString& name, qint64 transparent, qint64 alignment);
  // Records the name only, for the control's Open handler.
  void SetupImage(const QString& name, qint64 transparent, qint64 alignment);

  QString ImageNameKX() const { return ImageName; }
  PictureRef ImageKX() const { return Image; }

  void Event_Open() override;

signals:
  // The control is opening; a handler may name the picture.
  void Open();

protected:
  void Event_Paint(QPainter& painter) override;

  QString ImageName;
  PictureRef Image;
  qint64 hAlign = 0;
  qint64 TransparentKX = 0;
};
