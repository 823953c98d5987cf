#pragma once

#include "framework/HttpClient.h"
#include "framework/NullableDate.h"

#include <QList>
#include <QPair>
#include <QString>

class clsDatabase;
class clsUser;
struct WebServiceSettings;

// Sends one client's profile to the companion web service in two form posts:
// the company login is exchanged for an upload host and a host hash
// (https://<service host>/company/GetHostHash.asp), then the profile form
// goes to https://<upload host>/company/profileupload.ashx.
//
// Prepare reads the database and must run on the database's thread; Send
// only talks to the network and may run on a worker thread.
namespace WebUploadProtocol {

// The profile form without its sign-in fields, in the order the service
// reads them, and the values the sign-in fields are made of.
struct Request {
  QString ProfileUserName;
  QString ProfilePassword;
  QList<QPair<QString, QString>> Fields;
};

enum class Outcome {
  Uploaded,  // the service answered "OK"
  Refused,   // the service answered something else: Message is its first line
  BadLogin,  // the company login is not known
  Failed,    // no usable answer: Message says why
};

struct Result {
  Outcome Kind = Outcome::Failed;
  QString Message;
};

// Time limits of the two requests in milliseconds.
struct Timeouts {
  qint64 HostHashMs = 10000;
  qint64 UploadMs = 45000;
  qint64 EmailMs = 45000;
};

// The profile user name the service expects: first and last name, then the
// month and the day of the birth date, at most 50 characters.
QString ProfileUserName(const clsUser& user);
// Last name and birth year; longer than 15 characters, its first 9 and last 4.
QString ProfilePassword(const clsUser& user);
// MD5 of the UTF-8 of name + password + host hash, 32 upper-case hex digits.
QString ProfileHash(const QString& userName, const QString& password, const QString& hostHash);
// Each byte as two upper-case hexadecimal digits.
QString BinStringtoHex(const QByteArray& bytes);
// The sign-in body's encoding: letters and digits stay, a space becomes "+",
// every other character "%XX" of each of its UTF-8 bytes.
QString UrlEncode(const QString& text);
// Whether host is a plain host name (letters, digits, dots, hyphens) that is
// the domain or lies inside it.
bool IsHostInDomain(const QString& host, const QString& domain);
// The daily energy need sent as BMR, always in kcal: the client's custom
// calories when set, else the BMR adjusted for the weight goal.
qint64 BmrKcal(clsDatabase& db, const clsUser& user);

// Reads everything the form needs from db. The dates are read only
// with the meal plan; the template name is sent as typed.
Request Prepare(clsDatabase& db, const clsUser& user, bool includeBodyCompositions, bool includeMealPlan,
                const NullableDate& mealStart, const NullableDate& mealEnd, const QString& templateName);

// Runs both requests with the client's certificate settings. Never raises.
Result Send(const Request& request, const QString& companyUser, const QString& companyPassword,
            const WebServiceSettings& settings, const HttpClient& client, const Timeouts& timeouts = Timeouts());

// Posts the five fields to the service's pass-through e-mail page; 1 when the
// first line of the answer is "Mail Sent" (any letter case), else 0. The
// login goes only over https to a page inside the service domain: another
// address sends nothing and gives 0. Never raises.
qint64 SendEmail(const QString& userName, const QString& password, const QString& hostName, const QString& email,
                 const QString& email1, const WebServiceSettings& settings, const HttpClient& client,
                 const Timeouts& timeouts = Timeouts());

// The form of a request once the host hash is known, sign-in fields first.
HttpClient::FormFields CompleteForm(const Request& request, const QString& hostHash);

}  // namespace WebUploadProtocol
