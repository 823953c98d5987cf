#pragma once

#include <QString>
#include <memory>

// Hands web addresses and files to the system, which opens them with the
// user's default application (browser, mail program, PDF reader). The
// program never runs what it opens itself. Tests install a shell that
// records the requests instead.
namespace SystemShell {

class iShell {
public:
  virtual ~iShell();
  // Opens the address (http, https or mailto); false when the system refused.
  virtual bool OpenUrl(const QString& url) = 0;
  // Opens the file with the default application for its type; false when
  // the system refused.
  virtual bool OpenFile(const QString& path) = 0;
};

// Installs the shell for the whole program; returns the one it replaces.
std::shared_ptr<iShell> Install(std::shared_ptr<iShell> shell);
// The installed shell; without one, the desktop's own.
iShell& Current();

inline bool ShowURL(const QString& url) { return Current().OpenUrl(url); }
inline bool OpenFile(const QString& path) { return Current().OpenFile(path); }

}  // namespace SystemShell
