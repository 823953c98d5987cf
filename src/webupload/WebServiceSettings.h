#pragma once

#include <QString>

// Where the companion web service lives. Each value is a preference; one not
// set there comes from "webservice.txt" in the library folder (lines of
// "Name=value"), so no address is compiled into the program.
struct WebServiceSettings {
  // Host of the sign-in request (the host-hash page), e.g. "web.example.com".
  QString ServiceHost;
  // The domain every upload host named by the service must lie in.
  QString ServiceDomain;
  // The pass-through e-mail page and the two pages the upload window links to.
  QString EmailPageUrl;
  QString SignUpUrl;
  QString TutorialUrl;

  static WebServiceSettings Load();

  // Preference names.
  static QString HostSetting() { return QStringLiteral("WebServiceHost"); }
  static QString DomainSetting() { return QStringLiteral("WebServiceDomain"); }
  static QString EmailPageSetting() { return QStringLiteral("WebServiceEmailPage"); }
  static QString SignUpSetting() { return QStringLiteral("WebServiceSignUpURL"); }
  static QString TutorialSetting() { return QStringLiteral("WebServiceTutorialURL"); }
};
