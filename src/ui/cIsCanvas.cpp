#include "ui/cIsCanvas.h"

#include "core/iImageServer.h"

#include <QPainter>

cIsCanvas::cIsCanvas(QWidget* parent) : Canvas(parent) {}

cIsCanvas::~cIsCanvas() = default;

void cIsCanvas::Event_Open() {
  emit Open();
  if (ImageName.isEmpty()) {
    ImageName = objectName();
    const QStringList fields = ImageName.split(u'_');
    if (fields.size() == 2) ImageName = fields[1];
    TransparentKX = 1;
  }
  SetImage(ImageName, TransparentKX, 0);
}

void cIsCanvas::SetupImage(const QString& name, qint64 transparent, qint64 alignment) {
  ImageName = name;
  TransparentKX = transparent;
  hAlign = alignment;
}

bool cIsCanvas::SetImage(const QString& name, qint64 transparent, qint64 alignment) {
  SetupImage(name, transparent, alignment);
  const std::shared_ptr<iImageServer> server = AppImageServer::Get();
  if (!server) return false;
  PictureRef picture;
  try {
    picture = server->GetImageCloneAsSet(name, true, 0, false);
  } catch (...) {
    return false;
  }
  if (!picture) return false;
  Image = picture;
  return true;
}

void cIsCanvas::Event_Paint(QPainter& painter) {
  if (Image) Image->Draw(painter, 0, 0);
}
