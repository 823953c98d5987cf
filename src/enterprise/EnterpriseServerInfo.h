#pragma once

#include <QString>

// The enterprise server's address and port as the user enters them and the
// preferences keep them ("EnterpriseServerAddress", "EnterpriseServerPort").
namespace EnterpriseServerInfo {

QString DefaultAddress();  // "127.0.0.1"
qint64 DefaultPort();      // 8082

// The address as it is stored: blanks around it and a scheme in front
// ("https://") removed, and a trailing "/".
QString CleanAddress(const QString& typed);
// Why the typed address and port cannot be saved, in the order the form
// checks them; empty when they can. An address with a port in it is refused:
// the port has its own field.
QString Problem(const QString& address, const QString& port);
// The message of a port that is no number from 0 to 65535.
QString PortAlert();
// The typed port as stored: read in the user's locale, truncated.
qint64 PortValue(const QString& port);

}  // namespace EnterpriseServerInfo
