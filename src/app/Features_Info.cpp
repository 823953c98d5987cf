// The about, support and glycemic index windows.
#include "app/Features.h"

#include "app/frmAbout.h"
#include "app/frmGlycemic.h"
#include "app/frmTechSupport.h"

namespace Features {

Window* NewfrmAbout() { return new frmAbout(); }

Window* NewfrmTechSupport() { return new frmTechSupport(); }

baseWindow* NewfrmGlycemic() { return new frmGlycemic(); }

}  // namespace Features
