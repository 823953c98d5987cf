#include "framework/Thread.h"

Thread::Thread() = default;

Thread::~Thread() { Wait(); }

void Thread::Run() {
  if (mThread.joinable() || mState != ThreadState::NotStarted) return;
  mState = ThreadState::Running;
  mThread = std::thread([this] {
    try {
      Event_Run();
    } catch (...) {
      // A body records its own failures; nothing may end the process from here.
    }
    mState = ThreadState::NotRunning;
  });
}

void Thread::Wait() {
  if (mThread.joinable() && mThread.get_id() != std::this_thread::get_id()) mThread.join();
}
