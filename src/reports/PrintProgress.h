#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// The progress window of a print or PDF export, reached through a seam the
// GUI installs: the report engine feeds it the page count and the current
// page and asks it before every page whether the user cancelled.
namespace PrintProgress {

class iPrintProgress {
public:
  virtual ~iPrintProgress();
  virtual void SetTotalPages(qint64 total) = 0;
  // True once the user has cancelled, and from then on.
  virtual bool SetCurrentPage(qint64 page) = 0;
  virtual void Close() = 0;
};

// Makes the window for a print, or for a PDF export with pdfMode.
using Factory = std::function<std::unique_ptr<iPrintProgress>(bool pdfMode)>;

// Installs the factory for the whole program; returns the one it replaces.
Factory Install(Factory factory);
// A new progress window; without a factory, one that shows nothing and is
// never cancelled.
std::unique_ptr<iPrintProgress> Open(bool pdfMode);

}  // namespace PrintProgress
