#pragma once

#include <atomic>
#include <thread>

// A worker thread whose body is Event_Run. Its state may be read from any
// thread while it runs, which is how a window's timer polls it. A subclass
// must call Wait in its own destructor: the body uses the subclass.
class Thread {
public:
  enum class ThreadState { NotStarted, Running, NotRunning };

  Thread();
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Starts Event_Run on a new thread; once. Nothing escapes the body.
  void Run();
  ThreadState State() const { return mState; }
  bool IsRunning() const { return mState == ThreadState::Running; }
  // Returns when the body has ended (at once when it never started).
  void Wait();

protected:
  virtual void Event_Run() = 0;

private:
  std::atomic<ThreadState> mState{ThreadState::NotStarted};
  std::thread mThread;
};
