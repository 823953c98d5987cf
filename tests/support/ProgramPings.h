#pragma once

#include "enterprise/EnterpriseSettings.h"
#include "enterprise/clsEnterpriseClient.h"
#include "framework/HttpClient.h"
#include "support/LocalAddress.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The pings of a practice's programs, one connection each as the program
// makes them, with its request timeout: each session pings a number of
// times a second apart, starting at a moment of its own within the first
// second. Together makes each ping once: one the server closed counts as
// failed. AsThePrograms pings as the program does, again after a reset
// within the request's time, each session from its program's machine when
// machines are given (LocalAddress).
struct ProgramPings {
  std::vector<double> Ms;
  // "status error" of each that failed; of those, each that did not time
  // out (closed, reset or refused).
  QStringList Failures, NotTimedOut;
  // Of any one session: a program announces the server lost after a few.
  int MostFailedInARow = 0;

  static ProgramPings Together(const QString& certificateFile, const QString& baseUrl, const QStringList& sessions,
                               int pings) {
    return Pinging(sessions, pings, [&](const QString& session) {
      HttpClient http;
      http.SetTimeoutMs(clsEnterpriseClient::kRequestTimeoutMs);
      http.SetSecureOnly(true);
      http.SetTrustedCertificateFile(certificateFile);
      return http.Get(baseUrl + QStringLiteral("v1/ping?session-id=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(session)));
    });
  }

  static ProgramPings AsThePrograms(const EnterpriseSettings& settings, const QString& baseUrl,
                                    const QStringList& sessions, int pings, const std::vector<quint32>& machines = {}) {
    return Pinging(sessions, pings, [&](const QString& session) {
      const qsizetype program = sessions.indexOf(session);
      const LocalAddress machine(program < qsizetype(machines.size()) ? machines[size_t(program)] : 0);
      return clsEnterpriseClient::PingExchange(settings, baseUrl, session, clsEnterpriseClient::kRequestTimeoutMs);
    });
  }

private:
  static ProgramPings Pinging(const QStringList& sessions, int pings,
                              const std::function<HttpResponse(const QString&)>& ping) {
    ProgramPings all;
    std::mutex results;
    std::vector<std::thread> threads;
    for (const QString& session : sessions) {
      threads.emplace_back([&, session] {
        QThread::msleep(QRandomGenerator::global()->bounded(1000));
        int failedInARow = 0;
        for (int made = 0; made < pings; ++made) {
          QElapsedTimer clock;
          clock.start();
          const HttpResponse reply = ping(session);
          const qint64 took = clock.elapsed();
          {
            const std::lock_guard<std::mutex> lock(results);
            all.Ms.push_back(double(took));
            if (!reply.Success || reply.StatusCode != 200) {
              all.Failures << QStringLiteral("%1 %2").arg(reply.StatusCode).arg(reply.ErrorMessage);
              if (!reply.TimedOut) all.NotTimedOut << all.Failures.last();
              all.MostFailedInARow = qMax(all.MostFailedInARow, ++failedInARow);
            } else {
              failedInARow = 0;
            }
          }
          QThread::msleep(quint64(qMax<qint64>(0, 1000 - took)));
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    return all;
  }
};
