#pragma once

#include "framework/Picture.h"

#include <QString>
#include <memory>

// Pictures by name. Every window and control gets its pictures through the
// application's server; none opens the shipped picture files itself.
class iImageServer {
public:
  virtual ~iImageServer();
  // The stored picture itself, shared with every caller; none when unknown.
  virtual PictureRef GetImage(const QString& name) = 0;
  // A copy of the caller's own, masked by the picture's "_mask" companion
  // when asked; none when unknown.
  virtual PictureRef GetImageClone(const QString& name, bool withMask, qint64 maskDepth, bool reload) = 0;
  // The same copy as a multi-resolution picture when it has double or
  // triple density.
  virtual PictureRef GetImageCloneAsSet(const QString& name, bool withMask, qint64 maskDepth, bool reload) = 0;
};

// The application's picture server. The start-up installs it; until then
// there is none, and controls that ask for pictures get none.
namespace AppImageServer {

std::shared_ptr<iImageServer> Get();
// Installs the server; returns the one it replaces.
std::shared_ptr<iImageServer> Install(std::shared_ptr<iImageServer> server);

}  // namespace AppImageServer
