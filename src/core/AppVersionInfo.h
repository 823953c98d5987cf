#pragma once

#include <QString>

// The running program's version: its numbers, its text and comparisons with
// other version texts. The application object derives from it (through
// AppVersion), so these are App.VersionString and so on; being static they
// also serve code that runs without an application object.
class AppVersionInfo {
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
};
