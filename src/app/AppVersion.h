#pragma once

#include <QString>
#include <memory>

class Timer;

// The application object's version methods and its automatic update check.
// The application class derives from it, so these are App.VersionString,
// App.VersionCheck and so on; the static ones also serve code that runs
// without an application object (windows, tests, the start-up checks).
class AppVersion {
public:
  // The numbers of a version: major, minor and bug version, release stage
  // (0 development, 1 alpha, 2 beta, 3 final) and non-release number.
  struct Numbers {
    qint64 Major = 0;
    qint64 Minor = 0;
    qint64 Bug = 0;
    qint64 Stage = 3;
    qint64 NonRelease = 0;
  };

  // This build's number in the maker's published build numbering.
  static constexpr qint64 kBuildIdentifier = 38;
  // Milliseconds from the end of the start-up sequence to the automatic check.
  static constexpr qint64 kAutoCheckDelayMs = 300000;

  virtual ~AppVersion();

  // The running program's version.
  static Numbers Running();
  // "major.minor.bug", plus ".<stage letter><non-release>" before the final stage.
  static QString VersionString();
  static QString VersionString(const Numbers& version);
  // -1 when other is newer than the running version, 0 when the same, 1 when
  // older; only the first three parts of other count.
  static qint64 VersionCompare(const QString& other);
  static qint64 VersionCompare(const Numbers& running, const QString& other);
  // Whether other is the running version text (letter case ignored).
  static bool VersionEqual(const QString& other);
  // The processor architecture the program is built for.
  static QString BitArchitecture();

  // One update check: asks the support site for the newest build and shows
  // the new-version notice when it should. A manual check reports every
  // outcome; an automatic one speaks only to announce a build.
  static void VersionCheck(bool automatic);

  // Arms the automatic check, once, kAutoCheckDelayMs from now.
  void VersionCheckSetupTimer();
  // The timer's action: checks when the automatic check is still on.
  void VersionCheckHandler();

  // The timer of the automatic check; empty until armed.
  std::unique_ptr<Timer> VersionCheckTimer;
};
