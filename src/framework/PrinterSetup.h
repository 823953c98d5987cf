#pragma once

// The page set-up a print starts from.
struct PrinterSetup {
  bool Landscape = false;
};
