#include "core/VersionControl.h"

#include "BuildConfig.h"

namespace VersionControl {

qint64 mProductTier = ALIMORA_PRODUCT_TIER;
qint64 mProductBrand = ALIMORA_PRODUCT_BRAND;

void SetEdition(qint64 tier, qint64 brand) {
  mProductTier = tier;
  mProductBrand = brand;
}

qint64 BuildProductTier() { return ALIMORA_PRODUCT_TIER; }
qint64 BuildProductBrand() { return ALIMORA_PRODUCT_BRAND; }

}  // namespace VersionControl
