#include "framework/SystemShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace SystemShell {

iShell::~iShell() = default;

namespace {

class DesktopShell : public iShell {
public:
  bool OpenUrl(const QString& url) override {
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    // Only pages and mail links: an address of another scheme could start a program.
    if (!address.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"mailto")) return false;
    return QDesktopServices::openUrl(address);
  }
  bool OpenFile(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
};

std::shared_ptr<iShell>& Installed() {
  static std::shared_ptr<iShell> shell;
  return shell;
}

}  // namespace

std::shared_ptr<iShell> Install(std::shared_ptr<iShell> shell) {
  std::shared_ptr<iShell> previous = std::move(Installed());
  Installed() = std::move(shell);
  return previous;
}

iShell& Current() {
  static DesktopShell desktop;
  return Installed() ? *Installed() : desktop;
}

}  // namespace SystemShell
