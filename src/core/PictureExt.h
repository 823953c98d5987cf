#pragma once

#include "framework/Picture.h"

// Copies, masks, resizes and multi-resolution sets of pictures. A depth
// argument is the bit depth of a new picture: 0 or less means 32, and 24
// asks for one without an alpha channel. A missing picture raises the
// nil-object failure; failures of the picture itself reach the caller.
namespace PictureExt {

// A blank picture shaped like the source: a width or height of 0 or less is
// the source's; with an alpha channel when the source has one (and no mask)
// unless depth is 24; the source's resolutions.
PictureRef CloneBacking(const PictureRef& source, qint64 width, qint64 height, qint64 depth);
// A copy of the source, pixel for pixel, with its size, resolutions and
// transparency.
PictureRef Clone(const PictureRef& source, qint64 depth);
// Applies the mask (copied at depth first when depth > 0 and differs from
// the mask's) to the picture itself, which is returned.
PictureRef SetMask(const PictureRef& picture, const PictureRef& mask, qint64 depth);
// The source scaled into a new picture at high quality; no mask carried.
PictureRef ResizeWithoutMask(const PictureRef& source, qint64 width, qint64 height, qint64 depth);
// The same with the source's mask resized and applied too.
PictureRef Resize(const PictureRef& source, qint64 width, qint64 height, qint64 depth);
// The smaller of the two resolutions; the assign form sets both.
qint64 ResolutionKX(const PictureRef& picture);
void SetResolutionKX(const PictureRef& picture, qint64 pixelsPerInch);
// A double (144) or triple (216) density picture as a multi-resolution
// picture that also holds its lower densities; any other picture, or one
// whose size does not divide, as it is; none for a missing or empty picture.
PictureRef BuildImageSet(const PictureRef& picture);

}  // namespace PictureExt
