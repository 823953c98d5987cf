#pragma once

#include "reports/PrintProgress.h"

#include <QStringList>
#include <memory>

// A progress window that records what the report engine tells it and
// cancels at a chosen page, installed for the scope of a test.
class ScriptedProgress {
public:
  explicit ScriptedProgress(qint64 cancelAtPage = 0) : mState(std::make_shared<State>()) {
    mState->cancelAt = cancelAtPage;
    mPrevious =
        PrintProgress::Install([state = mState](bool pdfMode) -> std::unique_ptr<PrintProgress::iPrintProgress> {
          state->log << (pdfMode ? QStringLiteral("open pdf") : QStringLiteral("open print"));
          return std::make_unique<Window>(state);
        });
  }
  ~ScriptedProgress() { PrintProgress::Install(mPrevious); }

  // "open pdf", "total 3", "page 1", ..., "close".
  QStringList Log() const { return mState->log; }

private:
  struct State {
    qint64 cancelAt = 0;
    QStringList log;
  };
  class Window : public PrintProgress::iPrintProgress {
  public:
    explicit Window(std::shared_ptr<State> state) : mState(std::move(state)) {}
    void SetTotalPages(qint64 total) override { mState->log << QStringLiteral("total %1").arg(total); }
    bool SetCurrentPage(qint64 page) override {
      mState->log << QStringLiteral("page %1").arg(page);
      return mState->cancelAt > 0 && page >= mState->cancelAt;
    }
    void Close() override { mState->log << QStringLiteral("close"); }

  private:
    std::shared_ptr<State> mState;
  };

  std::shared_ptr<State> mState;
  PrintProgress::Factory mPrevious;
};
