#pragma once

#include <QtGlobal>

// The edition of this build: product tier (1, 2 or 3) and brand (1 the
// product's own brand, 2 the partner brand). Set once at start-up.
namespace VersionControl {

extern qint64 mProductTier;
extern qint64 mProductBrand;

inline qint64 ProductTier() { return mProductTier; }
inline qint64 ProductBrand() { return mProductBrand; }

// Sets the edition; the program calls it with the build's values, tests with others.
void SetEdition(qint64 tier, qint64 brand);
// The values this build was configured with.
qint64 BuildProductTier();
qint64 BuildProductBrand();

}  // namespace VersionControl
