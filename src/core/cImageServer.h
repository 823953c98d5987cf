#pragma once

#include "framework/FolderItem.h"
#include "framework/Picture.h"

#include <QStringList>
#include <optional>
#include <vector>

// The program's pictures, listed once from a folder and kept in memory under
// their file names without the last extension, found ignoring letter case.
// A picture's pixels are read from its file when it is first asked for, so
// a start pays only for the pictures it shows.
// A picture whose key is another's followed by "_mask" is that picture's
// mask, and an ordinary picture of its own too.
class cImageServer {
public:
  cImageServer() = default;

  // Fills the store from the library's Images folder, as given; when that
  // cannot be found the user is told so once, and the store keeps what it
  // held.
  void LoadAppImages(const FolderItem& imagesFolder);
  // Replaces what the store holds by every picture of the folder. An item
  // that is not a folder changes nothing; a failure while reading reaches
  // the caller and changes nothing.
  void LoadImages(const std::optional<FolderItem>& folder);

  // The stored picture itself (read again from its file with reload); none
  // when the name is unknown or anything fails.
  PictureRef GetImage(const QString& name, bool reload);
  // A new copy, masked by the "_mask" companion when asked and there is
  // one; none when the name is unknown or anything fails.
  PictureRef GetImageClone(const QString& name, bool withMask, qint64 maskDepth, bool reload);
  // That copy as a multi-resolution picture when it has double or triple
  // density, else the copy itself; none on failure.
  PictureRef GetImageCloneAsSet(const QString& name, bool withMask, qint64 maskDepth, bool reload);

  void Open() {}
  // Empties the store.
  void Close();

protected:
  // Reads the picture at the index again from its file; none (and nothing
  // changed) when it does not open.
  PictureRef ReloadImage(qint64 index);

  QStringList Names;
  // Parallel to Names; none until the picture is first asked for.
  std::vector<PictureRef> Images;
  std::vector<FolderItem> Files;

private:
  PictureRef MakeClone(const QString& name, bool withMask, qint64 maskDepth, bool reload);
};
