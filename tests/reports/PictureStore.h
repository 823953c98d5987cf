#pragma once

#include "app/AppImages.h"
#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

// The application's real picture service over a folder of the test's own,
// installed for the test's scope: pictures saved under a name answer by
// that name, and the report logo is the file "logo" of a data folder of
// the test's own, there only once SaveLogo wrote it.
class PictureStore {
public:
  PictureStore() : mPreviousData(qgetenv("ALIMORA_DATA_DIR")) {
    QDir(mDir.path()).mkpath(QStringLiteral("Images"));
    QDir(mDir.path()).mkpath(QStringLiteral("data"));
    qputenv("ALIMORA_DATA_DIR", mDir.filePath(QStringLiteral("data")).toUtf8());
    mImages = std::make_shared<AppImages>();
    mPrevious = AppImageServer::Install(mImages);
  }
  ~PictureStore() {
    AppImageServer::Install(mPrevious);
    qputenv("ALIMORA_DATA_DIR", mPreviousData);
  }

  // A picture of one colour, saved as name.png and loaded into the store.
  void Save(const QString& name, qint64 width, qint64 height, const QColor& color = Qt::darkBlue) {
    Filled(width, height, color)->SavePng(mDir.filePath(QStringLiteral("Images/%1.png").arg(name)));
    mImages->ImageServer.LoadImages(FolderItem(mDir.filePath(QStringLiteral("Images"))));
  }
  void SaveLogo(qint64 width, qint64 height, const QColor& color = Qt::darkRed) {
    Filled(width, height, color)->SavePng(mDir.filePath(QStringLiteral("data/logo")));
  }
  static PictureRef Filled(qint64 width, qint64 height, const QColor& color) {
    auto picture = std::make_shared<Picture>(width, height, 32);
    picture->GetGraphics().ForeColor = color;
    picture->GetGraphics().FillRect(0, 0, double(width), double(height));
    return picture;
  }

private:
  QTemporaryDir mDir;
  QByteArray mPreviousData;
  std::shared_ptr<AppImages> mImages;
  std::shared_ptr<iImageServer> mPrevious;
};
