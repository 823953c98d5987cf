#pragma once

#include <QString>

class clsRegistry;

// The consultant's company login at the web service, kept between runs in
// "Web Service Login" in the preferences folder, a file only its owner may
// read or write (0600): never in the preferences file.
struct WebUploadCredentials {
  QString UserName;
  QString Password;

  // The stored login; empty texts when none is stored. A login left in the
  // preferences by an older version is moved to the file first (see
  // MoveFromPreferences).
  static WebUploadCredentials Load(clsRegistry& registry);
  // Replaces the stored login (also with empty texts). False, with a
  // message for the log, when the file cannot be written.
  static bool Store(const WebUploadCredentials& login);

  // Older versions kept the login in two preferences, scrambled byte by byte
  // through a ring and Base64-encoded. When both are present and the ring
  // (256 numbers, the setting "WebServiceLoginRing") is set, they are read
  // back and stored in the file; both preferences are removed either way.
  static void MoveFromPreferences(clsRegistry& registry);

  static QString UserNamePreference() { return QStringLiteral("21B14827.0CC6.48E0.9A37.AC5E8205BC97"); }
  static QString PasswordPreference() { return QStringLiteral("DD2D43EC.C849.4B15.B1CE.EFEBCE1D5394"); }
  static QString RingSetting() { return QStringLiteral("WebServiceLoginRing"); }
  // The file's path; empty when there is no preferences folder.
  static QString FilePath();
};
