// The about, support and glycemic index windows.
#include "app/gui/Features.h"

#include "app/gui/frmAbout.h"
#include "app/gui/frmGlycemic.h"
#include "app/gui/frmTechSupport.h"

namespace Features {

Window* NewfrmAbout() { return new frmAbout(); }

Window* NewfrmTechSupport() { return new frmTechSupport(); }

baseWindow* NewfrmGlycemic() { return new frmGlycemic(); }

}  // namespace Features
