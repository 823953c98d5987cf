#pragma once

#include "enterprise/clsEnterpriseClient.h"
#include "framework/HttpClient.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <mutex>
#include <thread>
#include <vector>

// The pings of a practice's programs, one connection each as the program
// makes them, with its request timeout: each session pings a number of
// times a second apart, starting at a moment of its own within the first
// second. A ping is made once: one the server closed counts as failed.
struct ProgramPings {
  std::vector<double> Ms;
  // "status error" of each that failed.
  QStringList Failures;

  static ProgramPings Together(const QString& certificateFile, const QString& baseUrl, const QStringList& sessions,
                               int pings) {
    ProgramPings all;
    std::mutex results;
    std::vector<std::thread> threads;
    for (const QString& session : sessions) {
      threads.emplace_back([&, session] {
        HttpClient http;
        http.SetTimeoutMs(clsEnterpriseClient::kRequestTimeoutMs);
        http.SetSecureOnly(true);
        http.SetTrustedCertificateFile(certificateFile);
        const QString url =
            baseUrl + QStringLiteral("v1/ping?session-id=") + QString::fromLatin1(QUrl::toPercentEncoding(session));
        QThread::msleep(QRandomGenerator::global()->bounded(1000));
        for (int ping = 0; ping < pings; ++ping) {
          QElapsedTimer clock;
          clock.start();
          const HttpResponse reply = http.Get(url);
          const qint64 took = clock.elapsed();
          {
            const std::lock_guard<std::mutex> lock(results);
            all.Ms.push_back(double(took));
            if (!reply.Success || reply.StatusCode != 200) {
              all.Failures << QStringLiteral("%1 %2").arg(reply.StatusCode).arg(reply.ErrorMessage);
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
