#pragma once

#include "framework/SystemShell.h"

#include <QStringList>
#include <memory>

// A system shell that opens nothing and records what it was asked to open;
// installed for the lifetime of the scope.
class RecordingShell : public SystemShell::iShell {
public:
  bool OpenUrl(const QString& url) override {
    mUrls.append(url);
    return mAnswer;
  }
  bool OpenFile(const QString& path) override {
    mFiles.append(path);
    return mAnswer;
  }

  QStringList mUrls;
  QStringList mFiles;
  bool mAnswer = true;
};

class ShellScope {
public:
  ShellScope() : mShell(std::make_shared<RecordingShell>()), mPrevious(SystemShell::Install(mShell)) {}
  ~ShellScope() { SystemShell::Install(mPrevious); }
  RecordingShell& operator*() { return *mShell; }
  RecordingShell* operator->() { return mShell.get(); }

private:
  std::shared_ptr<RecordingShell> mShell;
  std::shared_ptr<SystemShell::iShell> mPrevious;
};
